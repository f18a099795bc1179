# Installation as a desktop program: the game, its shipped data, the desktop
# entry with its icon, the MIME type of saved games, the AppStream file and
# the manual page. The program finds its data at bin/../share/canasta, so any
# prefix works. "cpack -G DEB" builds a Debian package from the same rules.

set(DESKTOP_SOURCE ${CMAKE_SOURCE_DIR}/resources/desktop)
set(DESKTOP_BUILD ${CMAKE_BINARY_DIR}/desktop)
configure_file(${DESKTOP_SOURCE}/canasta.desktop.in ${DESKTOP_BUILD}/${CANASTA_APP_ID}.desktop
               @ONLY)
configure_file(${DESKTOP_SOURCE}/canasta.metainfo.xml.in
               ${DESKTOP_BUILD}/${CANASTA_APP_ID}.metainfo.xml @ONLY)
configure_file(${DESKTOP_SOURCE}/canasta.6.in ${DESKTOP_BUILD}/canasta.6 @ONLY)
# Manual pages are installed compressed; -n keeps the archive the same on every build.
execute_process(COMMAND gzip -9nkf ${DESKTOP_BUILD}/canasta.6)

install(TARGETS canasta canasta-cli RUNTIME DESTINATION bin)
# The share folder exists even while nothing is shipped in it yet.
install(DIRECTORY DESTINATION share/canasta)
if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/resources/share)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/share/ DESTINATION share/canasta)
endif()
install(FILES ${DESKTOP_BUILD}/${CANASTA_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${DESKTOP_SOURCE}/canasta.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME ${CANASTA_APP_ID}.svg)
install(FILES ${DESKTOP_SOURCE}/canasta-mime.xml DESTINATION share/mime/packages
        RENAME ${CANASTA_APP_ID}.xml)
install(FILES ${DESKTOP_BUILD}/${CANASTA_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${DESKTOP_BUILD}/canasta.6.gz DESTINATION share/man/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME canasta)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Canasta developers")
set(CPACK_PACKAGE_CONTACT "The Canasta developers <canasta@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two-handed Canasta card game")
set(CPACK_PACKAGE_DESCRIPTION "Two-handed Canasta against the computer at three levels or \
against a friend over the network, with thirteen rule variants, highscores, sounds and music.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${CANASTA_SITE_ADDRESS})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The card faces come from the system's SVG card decks; Qt draws SVG through
# a plugin that no library dependency names.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "kdegames-card-data-kf5, libqt6svg6, qt6-qpa-plugins")
# The music is MIDI, played with a General MIDI soundfont.
# Qt's own translations give its standard buttons the player's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "timgm6mb-soundfont | fluid-soundfont-gm, qt6-translations-l10n")
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
include(CPack)

# The tests of both: an install into a temporary prefix that is then started,
# and the package's contents (only where dpkg-deb is there to read them).
add_test(NAME Install.IntoAnyPrefixAndStartedFromThere
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/install_test.sh ${CMAKE_BINARY_DIR}
                 ${CMAKE_SOURCE_DIR} ${CANASTA_APP_ID})
find_program(DPKG_DEB dpkg-deb)
if(DPKG_DEB)
  add_test(NAME Install.DebianPackageHoldsTheGame
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/package_test.sh ${CMAKE_BINARY_DIR}
                   ${CMAKE_SOURCE_DIR} ${CANASTA_APP_ID})
endif()
