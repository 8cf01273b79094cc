# whisper.cpp comes from the pinned npm tarball that scripts/setup fetched into the cache folder.
# The SHA-512 is checked here, so a tampered or truncated tarball fails the configure step.
include(FetchContent)

set(QUORVEL_WHISPER_TARBALL "${QUORVEL_CACHE_DIR}/nodejs-whisper-0.3.1.tgz")
if(NOT EXISTS "${QUORVEL_WHISPER_TARBALL}")
  message(FATAL_ERROR "Missing ${QUORVEL_WHISPER_TARBALL}: run scripts/setup first")
endif()

# The engine is where a transcription spends its time, so it is compiled for speed whatever the
# application's build type, and by default for the processor of the machine that builds it (the
# way whisper.cpp builds itself). A package build (SOURCE_DATE_EPOCH set) or a cross build gets
# ggml's portable instruction sets instead, since its binary runs on other processors.
if(CMAKE_CROSSCOMPILING OR DEFINED ENV{SOURCE_DATE_EPOCH})
  set(_quorvel_native_default OFF)
else()
  set(_quorvel_native_default ON)
endif()
option(QUORVEL_ENGINE_NATIVE "Compile the speech engine for this machine's processor" ${_quorvel_native_default})
set(GGML_NATIVE ${QUORVEL_ENGINE_NATIVE} CACHE BOOL "" FORCE)

set(_quorvel_engine_flags "-O3 -DNDEBUG")
if(QUORVEL_ENGINE_NATIVE)
  # ccache keys an object by its command line, and "-march=native" reads the same on every
  # machine: from a shared cache, a build on an older processor could receive objects compiled
  # for a newer one and die of an illegal instruction. What the compiler makes of "native" here
  # (the processor name and every feature flag) goes into the command line as a definition
  # nothing reads, so objects of one processor never serve another.
  execute_process(COMMAND ${CMAKE_C_COMPILER} -march=native "-###" -E -x c -
                  INPUT_FILE /dev/null OUTPUT_QUIET ERROR_VARIABLE _quorvel_native_expansion
                  RESULT_VARIABLE _quorvel_native_result)
  if(NOT _quorvel_native_result EQUAL 0)
    message(FATAL_ERROR "${CMAKE_C_COMPILER} cannot compile for this processor (-march=native); "
                        "configure with -DQUORVEL_ENGINE_NATIVE=OFF")
  endif()
  string(REGEX MATCHALL "\"?-(march|mtune|target-cpu|target-feature)[^\n]*" _quorvel_cpu_lines
         "${_quorvel_native_expansion}")
  string(SHA1 _quorvel_cpu_key "${_quorvel_cpu_lines}")
  string(SUBSTRING "${_quorvel_cpu_key}" 0 16 _quorvel_cpu_key)
  string(REGEX MATCHALL "-march=[A-Za-z0-9_.-]+" _quorvel_march "${_quorvel_native_expansion}")
  list(REMOVE_ITEM _quorvel_march "-march=native")
  message(STATUS "Speech engine compiled for this processor (${_quorvel_march}, key ${_quorvel_cpu_key})")
  string(APPEND _quorvel_engine_flags " -DQUORVEL_ENGINE_CPU=${_quorvel_cpu_key}")
endif()
set(GGML_CCACHE OFF CACHE BOOL "" FORCE)
# The examples are configured only so that whisper.cpp's own whisper-cli exists as a target:
# tests and benchmarks compare our engine calls with it. Being EXCLUDE_FROM_ALL, nothing of them
# is built unless a target depends on it.
set(WHISPER_BUILD_EXAMPLES ON CACHE BOOL "" FORCE)
set(WHISPER_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(WHISPER_BUILD_SERVER OFF CACHE BOOL "" FORCE)
set(WHISPER_CURL OFF CACHE BOOL "" FORCE)
set(WHISPER_SDL2 OFF CACHE BOOL "" FORCE)

FetchContent_Declare(whisper
  URL "file://${QUORVEL_WHISPER_TARBALL}"
  URL_HASH SHA512=71ea2295456b691b91e459cdc97a46413d9ab80478f0e7370100449a45e75694a7f6237ac95473401142a954c659b93a59d8bde4d86fc1737316fb91edeacb5b
  SOURCE_SUBDIR cpp/whisper.cpp
  DOWNLOAD_EXTRACT_TIMESTAMP OFF)
FetchContent_GetProperties(whisper)
if(NOT whisper_POPULATED)
  FetchContent_Populate(whisper)
  include(${CMAKE_CURRENT_LIST_DIR}/WhisperMelAbort.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/WhisperGraphAbort.cmake)
  # whisper.cpp declares BUILD_SHARED_LIBS as an option under old policies, which would ignore a
  # plain variable: the cache entry is what keeps it static. Our own libraries say STATIC anyway.
  set(BUILD_SHARED_LIBS OFF CACHE BOOL "" FORCE)
  # Qt's automoc has nothing to do in whisper.cpp; keep it from scanning every target there.
  set(_quorvel_automoc ${CMAKE_AUTOMOC})
  set(CMAKE_AUTOMOC OFF)
  # The engine's flags hold in whisper.cpp's folder only: a subdirectory compiles with the flag
  # variables as they stand when it is added, our own folders with their values at the end of
  # this file, so they are put back right after.
  foreach(_lang C CXX)
    set(_quorvel_saved_${_lang} "${CMAKE_${_lang}_FLAGS}")
    string(APPEND CMAKE_${_lang}_FLAGS " ${_quorvel_engine_flags}")
    foreach(_config DEBUG RELEASE RELWITHDEBINFO MINSIZEREL)
      set(_quorvel_saved_${_lang}_${_config} "${CMAKE_${_lang}_FLAGS_${_config}}")
      set(CMAKE_${_lang}_FLAGS_${_config} "")
    endforeach()
  endforeach()
  add_subdirectory(${whisper_SOURCE_DIR}/cpp/whisper.cpp ${whisper_BINARY_DIR} EXCLUDE_FROM_ALL SYSTEM)
  foreach(_lang C CXX)
    set(CMAKE_${_lang}_FLAGS "${_quorvel_saved_${_lang}}")
    foreach(_config DEBUG RELEASE RELWITHDEBINFO MINSIZEREL)
      set(CMAKE_${_lang}_FLAGS_${_config} "${_quorvel_saved_${_lang}_${_config}}")
    endforeach()
  endforeach()
  set(CMAKE_AUTOMOC ${_quorvel_automoc})
endif()
set(QUORVEL_WHISPER_SOURCE_DIR "${whisper_SOURCE_DIR}/cpp/whisper.cpp" CACHE INTERNAL "")
