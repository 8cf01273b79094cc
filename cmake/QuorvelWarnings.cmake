# One place for the compiler settings of our own code; third-party code never links this.
add_library(quorvel_options INTERFACE)
target_compile_features(quorvel_options INTERFACE cxx_std_20)
target_compile_options(quorvel_options INTERFACE -Wall -Wextra -Wpedantic
    # A class deleted through a base pointer without a virtual destructor leaks or corrupts.
    -Wnon-virtual-dtor
    # An override with the wrong signature silently hides the base function instead.
    -Woverloaded-virtual
    # Format strings that are not literals, or that do not match their arguments.
    -Wformat=2
    # An inner variable that hides an outer one of the same function makes the code below it
    # read the wrong one.
    -Wshadow=local
    # Records are built with designated initialisers that name only the fields that matter.
    -Wno-missing-field-initializers)
target_compile_definitions(quorvel_options INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
if(QUORVEL_WERROR)
  target_compile_options(quorvel_options INTERFACE -Werror)
endif()

# The sanitizer build instruments our code only. whisper.cpp and ggml never link these options:
# they keep their release flags, since the tests transcribe with them and instrumented matrix code
# would multiply the suite's time for code that is not ours. The build type stays the normal one,
# so the engine's objects are the normal build's and come from the compiler cache; our code gets
# its assertions, and Qt's inline ones in the containers, back by -U. -O1 keeps the stack traces
# exact while the instrumented tests still run at a usable speed; -g1 is all a trace needs.
if(QUORVEL_SANITIZE)
  set(_quorvel_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all
      -fno-omit-frame-pointer)
  target_compile_options(quorvel_options INTERFACE ${_quorvel_sanitizers} -O1 -g1
      -UNDEBUG -UQT_NO_DEBUG)
  target_link_options(quorvel_options INTERFACE ${_quorvel_sanitizers})
  # Linked into every target that takes our options; a library's copy is never pulled out of it,
  # each program has its own.
  target_sources(quorvel_options INTERFACE ${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp)
endif()

# quorvel_library(NAME FOLDER LINKS...) : one static library per layer folder, sources globbed so
# that adding a file never touches the build description.
function(quorvel_library name)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER _srcs EXCLUDE REGEX "/main\\.cpp$")
  set(_cpp ${_srcs})
  list(FILTER _cpp INCLUDE REGEX "\\.cpp$")
  if(_cpp)
    add_library(${name} STATIC ${_srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE quorvel_options ${ARG_PRIVATE})
  else()
    # A layer with no code yet still takes its place in the chain.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC})
  endif()
endfunction()
