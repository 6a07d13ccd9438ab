# cmake --install build --prefix P: the game to P/games, its data to
# P/share/vorlanta, and what a Linux desktop reads: a desktop entry, hicolor
# icons drawn from dist/vorlanta.svg, AppStream metainfo and a manual page.
# scripts/package builds a Debian package from the same install (CPack).
include(GNUInstallDirs)

set(VORLANTA_APP_ID org.example.vorlanta)
set(VORLANTA_MAINTAINER "The Vorlanta developers <games@vorlanta.example.org>")
set(VORLANTA_ICON_SIZES 48 64 128 256 512)
set(DIST_OUT ${CMAKE_BINARY_DIR}/dist)
file(MAKE_DIRECTORY ${DIST_OUT})

# Metainfo and the Debian changelog carry the version and its date.
configure_file(${CMAKE_SOURCE_DIR}/dist/metainfo.xml.in ${DIST_OUT}/${VORLANTA_APP_ID}.metainfo.xml @ONLY)
execute_process(COMMAND date -u -R -d "${VORLANTA_RELEASE_DATE}" OUTPUT_VARIABLE VORLANTA_RELEASE_DATE_RFC
                OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(${CMAKE_SOURCE_DIR}/dist/changelog.in ${DIST_OUT}/changelog @ONLY)

# Compressed the way Debian wants: gzip -9, no name or time inside.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(gzipped)
foreach(file vorlanta.6:${CMAKE_SOURCE_DIR}/dist/vorlanta.6 changelog:${DIST_OUT}/changelog)
  string(REPLACE ":" ";" pair ${file})
  list(GET pair 0 name)
  list(GET pair 1 source)
  add_custom_command(OUTPUT ${DIST_OUT}/${name}.gz
    COMMAND ${GZIP_PROGRAM} -9n -c ${source} > ${DIST_OUT}/${name}.gz
    DEPENDS ${source})
  list(APPEND gzipped ${DIST_OUT}/${name}.gz)
endforeach()

# The icon at each size, rendered from our own drawing.
find_program(RSVG_CONVERT rsvg-convert)
set(icons)
if(RSVG_CONVERT)
  foreach(size ${VORLANTA_ICON_SIZES})
    set(png ${DIST_OUT}/icons/${size}x${size}/${VORLANTA_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${DIST_OUT}/icons/${size}x${size}
      COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${CMAKE_SOURCE_DIR}/dist/vorlanta.svg
      DEPENDS ${CMAKE_SOURCE_DIR}/dist/vorlanta.svg VERBATIM)
    list(APPEND icons ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
else()
  message(WARNING "rsvg-convert not found (Debian: librsvg2-bin): the install has no PNG icons")
endif()
add_custom_target(desktop_files ALL DEPENDS ${gzipped} ${icons})

install(TARGETS vorlanta RUNTIME DESTINATION games)
install(DIRECTORY ${VORLANTA_NAVMESH_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vorlanta/navmesh
        FILES_MATCHING PATTERN "*.navmesh")
install(CODE "set(VORLANTA_SOURCE_DIR \"${CMAKE_SOURCE_DIR}\")
  set(VORLANTA_DIST_OUT \"${DIST_OUT}\")
  set(VORLANTA_APP_ID ${VORLANTA_APP_ID})
  set(VORLANTA_DATADIR ${CMAKE_INSTALL_DATADIR})")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/install_desktop_entry.cmake)
install(FILES ${CMAKE_SOURCE_DIR}/dist/vorlanta.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${VORLANTA_APP_ID}.svg)
install(FILES ${DIST_OUT}/${VORLANTA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${DIST_OUT}/vorlanta.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/dist/copyright ${DIST_OUT}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vorlanta)

# The Debian package: cpack -G DEB in the build folder (scripts/package).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorlanta)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${VORLANTA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "driving game in a small open city")
set(CPACK_PACKAGE_DESCRIPTION "Walk the streets or drive the police car, pick up money and gold parts,
upgrade and tune the car in the garage, buy houses and meet the townsfolk.
Every text is in English and Russian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://vorlanta.example.org/)
# The libraries the binary links, as dpkg-shlibdeps finds them; the font is
# read from a file and OpenGL is opened at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS libgl1-mesa-dri)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
