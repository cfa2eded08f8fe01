# The WebAssembly build (configured with Emscripten): the libraries the engine links come from a
# prefix that scripts/wasm-libs.sh builds from Debian's source packages, under the names the native
# build gets from pkg-config, so the rest of the build is the same.
set(BRIDE_WASM_LIBS "" CACHE PATH "Prefix holding zlib, libpng, FreeType and tinyxml2 built for wasm")
if(NOT BRIDE_WASM_LIBS OR NOT EXISTS ${BRIDE_WASM_LIBS}/lib/libpng.a)
  message(FATAL_ERROR "BRIDE_WASM_LIBS must name a prefix made by scripts/wasm-libs.sh")
endif()

function(bride_wasm_library target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  list(TRANSFORM ARGN PREPEND ${BRIDE_WASM_LIBS}/lib/)
  target_link_libraries(${target} INTERFACE ${ARGN})
  target_include_directories(${target} SYSTEM INTERFACE ${BRIDE_WASM_LIBS}/include
                             ${BRIDE_WASM_LIBS}/include/freetype2)
endfunction()
bride_wasm_library(PkgConfig::PNG libpng.a libz.a)
bride_wasm_library(PkgConfig::ZLIB libz.a)
bride_wasm_library(PkgConfig::FREETYPE libfreetype.a libz.a)
bride_wasm_library(PkgConfig::TINYXML2 libtinyxml2.a)
bride_wasm_library(nlohmann_json::nlohmann_json)
# One thread: the page's main thread runs everything.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# The SSE2 kernels run on WebAssembly's SIMD128 unchanged, bit for bit. A build for browsers without
# SIMD128 (Safari before 16.4) takes the kernels' scalar paths, which draw the same pixels. Damaged
# asset files are caught as exceptions, which Emscripten leaves off unless asked. The SIMD128 build
# throws them with WebAssembly's own exception handling: JavaScript exceptions would route every call
# that may unwind through a JavaScript wrapper (invoke_*), the frame's calls among them. The build
# for older browsers keeps JavaScript's, which every browser runs; the page picks it where either
# feature is missing.
option(BRIDE_WASM_SIMD "Build for WebAssembly's SIMD128 and exception handling" ON)
if(BRIDE_WASM_SIMD)
  add_compile_options(-msimd128 -msse2 -fwasm-exceptions)
  add_link_options(-fwasm-exceptions)
else()
  add_compile_options(-fexceptions)
  add_link_options(-fexceptions)
endif()
add_link_options(-sALLOW_MEMORY_GROWTH=1)
# Debian's Emscripten runs its JavaScript tools with the system's Node, which may be one that does not
# search Debian's own module folder (where acorn, which the optimiser needs, lives).
if(EXISTS /usr/share/nodejs)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
endif()
