# The render kernels' tests against their plain rules, built for WebAssembly: the SIMD128 kernels the
# page runs, checked bit for bit where they run, by bin/render_kernel_tests.js under Node (tests/web).
# The build without SIMD128 has no kernels of its own, only their scalar paths. GoogleTest is built
# from the sources Debian installs with libgtest-dev; without them the program is not built and its
# test skips.
set(BRIDE_GTEST_SOURCE /usr/src/googletest/googletest CACHE PATH "GoogleTest's sources, built here for WebAssembly")
if(NOT BRIDE_WASM_SIMD OR NOT EXISTS ${BRIDE_GTEST_SOURCE}/src/gtest-all.cc)
  return()
endif()
add_library(wasm_gtest STATIC ${BRIDE_GTEST_SOURCE}/src/gtest-all.cc ${BRIDE_GTEST_SOURCE}/src/gtest_main.cc)
target_include_directories(wasm_gtest SYSTEM PUBLIC ${BRIDE_GTEST_SOURCE}/include PRIVATE ${BRIDE_GTEST_SOURCE})
set(kernel_tests texel_fetch_test.cpp blend_row_test.cpp)
list(TRANSFORM kernel_tests PREPEND ${CMAKE_SOURCE_DIR}/tests/render/)
add_executable(render_kernel_tests ${kernel_tests})
target_link_libraries(render_kernel_tests PRIVATE wasm_gtest engine)
target_include_directories(render_kernel_tests PRIVATE ${CMAKE_SOURCE_DIR})
target_link_options(render_kernel_tests PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sENVIRONMENT=node)
bride_warnings(render_kernel_tests)
