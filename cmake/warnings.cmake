# Our own targets build with warnings as errors; third-party headers come in as system includes.
function(bride_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                         -Wold-style-cast -Wcast-align
                         -Wimplicit-fallthrough -Werror)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports impossible overlaps inside std::string copies at -O3.
    target_compile_options(${target} PRIVATE -Wno-restrict)
  else()
    # Clang (the WebAssembly build) flags every node's init(args) for hiding Node::init(); the
    # factories call the one they mean, so the hiding is intended.
    target_compile_options(${target} PRIVATE -Wno-overloaded-virtual)
  endif()
endfunction()

# A library made of every source file below one folder, rooted includes ("engine/core/node.h").
function(bride_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/backends/")
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  bride_warnings(${name})
endfunction()
