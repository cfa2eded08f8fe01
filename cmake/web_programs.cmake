# The simulator reads and writes the real file system under Node, so it takes the native one's
# command line unchanged.
target_link_options(bride-sim PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sENVIRONMENT=node
                    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/cmake/node_environment.js")
set_property(TARGET bride-sim APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/node_environment.js)

# The game in a web page: bride.js, bride.wasm and bride.data (the assets, preloaded) beside the
# page's index.html, at the top of the build folder.
file(GLOB web_app_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/web/*.cpp)
if(TARGET engine_web AND web_app_srcs)
  add_executable(bride-web ${web_app_srcs} ${CMAKE_SOURCE_DIR}/app/desktop/input_queue.cpp)
  target_link_libraries(bride-web PRIVATE game sim_script engine_web engine_headless)
  bride_warnings(bride-web)
  set_target_properties(bride-web PROPERTIES OUTPUT_NAME bride RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  target_link_options(bride-web PRIVATE -sENVIRONMENT=web -lidbfs.js -sFORCE_FILESYSTEM=1
                      "SHELL:--preload-file ${BRIDE_ASSET_DIR}@/assets"
                      "-sEXPORTED_RUNTIME_METHODS=['FS','UTF8ToString','allocateUTF8']")
  configure_file(${CMAKE_SOURCE_DIR}/app/web/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)
endif()
