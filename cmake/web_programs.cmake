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
  # The assets are packaged apart from linking, so that the same files make the same bride.data and
  # loader (cmake/web_data_package.py); the loader goes in front of bride.js, where --preload-file
  # would put it.
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS ${BRIDE_ASSET_DIR}/*)
  set(web_loader ${CMAKE_CURRENT_BINARY_DIR}/bride_data_loader.js)
  # With the asset build's group lists (its stamps), the data is split into packs (the front end's
  # and each stage's, cmake/web_stage_packs.py), which the page loads after its first frame. Which
  # screen opens with which pictures the simulator prints from the game's own tables.
  set(BRIDE_ASSET_GROUPS "" CACHE PATH "The asset build's stamps folder, listing each generator group's files")
  set(web_packs)
  set(web_pack_files)
  set(web_pictures)
  if(BRIDE_ASSET_GROUPS AND EXISTS ${BRIDE_ASSET_GROUPS})
    find_program(BRIDE_NODE node REQUIRED)
    set(web_pictures ${CMAKE_CURRENT_BINARY_DIR}/screen_pictures.txt)
    # Not VERBATIM, so that the shell writes the list into its file; without Node's fetch, which
    # cannot load the program's WebAssembly from a file path.
    add_custom_command(OUTPUT ${web_pictures}
      COMMAND ${BRIDE_NODE} --no-experimental-fetch $<TARGET_FILE:bride-sim> --list-pictures > ${web_pictures}
      DEPENDS bride-sim
      COMMENT "Listing the pictures each screen opens with")
    set(web_packs --stage-packs ${BRIDE_ASSET_GROUPS} ${web_pictures} ${BRIDE_ASSET_DIR})
    foreach(pack front spa makeup dressup mehndi)
      list(APPEND web_pack_files ${CMAKE_BINARY_DIR}/pack-${pack}.data)
    endforeach()
  endif()
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/bride.data ${web_loader} ${web_pack_files}
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/cmake/web_data_package.py
            ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py bride.data ${web_packs} --from-emcc --export-name=Module --no-node
            --preload ${BRIDE_ASSET_DIR}@/assets --js-output=${web_loader}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DEPENDS ${web_assets} ${CMAKE_SOURCE_DIR}/cmake/web_data_package.py ${CMAKE_SOURCE_DIR}/cmake/web_stage_packs.py
            ${web_pictures}
    COMMENT "Packaging the assets for the web page"
    VERBATIM)
  add_custom_target(bride-web-data DEPENDS ${CMAKE_BINARY_DIR}/bride.data ${web_loader})
  add_dependencies(bride-web bride-web-data)
  set_property(TARGET bride-web APPEND PROPERTY LINK_DEPENDS ${web_loader})
  # scripts/web-build.sh writes the page, the manifest and the service worker around these files.
  target_link_options(bride-web PRIVATE -sENVIRONMENT=web -lidbfs.js -sFORCE_FILESYSTEM=1
                      "SHELL:--pre-js ${web_loader}"
                      "-sEXPORTED_RUNTIME_METHODS=['FS','UTF8ToString','allocateUTF8']")
endif()
