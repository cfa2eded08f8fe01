# make install PREFIX=DIR: the programs in DIR/bin, the assets in DIR/share/indian-bride (where the
# programs look, from their own place), a menu entry with the bride's icon, and the manual page.
install(TARGETS bride-sim RUNTIME DESTINATION bin)
if(TARGET bride)
  install(TARGETS bride RUNTIME DESTINATION bin)
endif()
install(DIRECTORY ${BRIDE_ASSET_DIR}/ DESTINATION share/indian-bride)
install(FILES ${BRIDE_ASSET_DIR}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME indian-bride.png)
install(FILES ${CMAKE_SOURCE_DIR}/dist/bride.6 DESTINATION share/man/man6)
# The menu entry names the installed program by its full path, known only when installing.
install(CODE "
  set(BRIDE_BIN \"\${CMAKE_INSTALL_PREFIX}/bin\")
  configure_file(${CMAKE_SOURCE_DIR}/dist/indian-bride.desktop.in
                 \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/indian-bride.desktop\" @ONLY)
  message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/indian-bride.desktop\")")
