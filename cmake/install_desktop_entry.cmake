# Run by cmake --install (and CPack): the desktop entry names the game by
# where it is installed, which only the install step knows.
set(VORLANTA_EXEC ${CMAKE_INSTALL_PREFIX}/games/vorlanta)
set(entry ${VORLANTA_DIST_OUT}/desktop/${VORLANTA_APP_ID}.desktop)
configure_file(${VORLANTA_SOURCE_DIR}/dist/vorlanta.desktop.in ${entry} @ONLY)
file(INSTALL ${entry} DESTINATION ${CMAKE_INSTALL_PREFIX}/${VORLANTA_DATADIR}/applications)
