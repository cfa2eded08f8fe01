# make install PREFIX=DIR: the programs in DIR/bin, the assets in DIR/share/indian-bride (where the
# programs look, from their own place), a menu entry with the bride's icon in every theme size, the
# software centre's metainfo, the manual page, and the licence and README. Nothing installed names
# the prefix, so the installed tree can move.
install(TARGETS bride-sim RUNTIME DESTINATION bin)
if(TARGET bride)
  install(TARGETS bride RUNTIME DESTINATION bin)
endif()
install(DIRECTORY ${BRIDE_ASSET_DIR}/ DESTINATION share/indian-bride)
if(TARGET desktop_icons)
  install(DIRECTORY ${BRIDE_ICON_THEME_DIR}/ DESTINATION share/icons/hicolor)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/dist/indian-bride.desktop DESTINATION share/applications)

# The manual page and the metainfo carry the project's version.
set(BRIDE_METAINFO_ID io.github.indian_bride.IndianBride)
configure_file(${CMAKE_SOURCE_DIR}/dist/bride.6.in ${CMAKE_BINARY_DIR}/dist/bride.6 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/indian-bride.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/dist/${BRIDE_METAINFO_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/bride.6 DESTINATION share/man/man6)
install(FILES ${CMAKE_BINARY_DIR}/dist/${BRIDE_METAINFO_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/README.md DESTINATION share/doc/indian-bride)
