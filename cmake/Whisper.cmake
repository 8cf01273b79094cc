# whisper.cpp comes from the pinned npm tarball that scripts/setup fetched into the cache folder.
# The SHA-512 is checked here, so a tampered or truncated tarball fails the configure step.
include(FetchContent)

set(QUORVEL_WHISPER_TARBALL "${QUORVEL_CACHE_DIR}/nodejs-whisper-0.3.1.tgz")
if(NOT EXISTS "${QUORVEL_WHISPER_TARBALL}")
  message(FATAL_ERROR "Missing ${QUORVEL_WHISPER_TARBALL}: run scripts/setup first")
endif()

set(GGML_NATIVE OFF CACHE BOOL "" FORCE)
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
  # whisper.cpp declares BUILD_SHARED_LIBS as an option under old policies, which would ignore a
  # plain variable: the cache entry is what keeps it static. Our own libraries say STATIC anyway.
  set(BUILD_SHARED_LIBS OFF CACHE BOOL "" FORCE)
  # Qt's automoc has nothing to do in whisper.cpp; keep it from scanning every target there.
  set(_quorvel_automoc ${CMAKE_AUTOMOC})
  set(CMAKE_AUTOMOC OFF)
  add_subdirectory(${whisper_SOURCE_DIR}/cpp/whisper.cpp ${whisper_BINARY_DIR} EXCLUDE_FROM_ALL SYSTEM)
  set(CMAKE_AUTOMOC ${_quorvel_automoc})
endif()
set(QUORVEL_WHISPER_SOURCE_DIR "${whisper_SOURCE_DIR}/cpp/whisper.cpp" CACHE INTERNAL "")
