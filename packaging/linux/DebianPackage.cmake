# The Debian package (tools/package-deb): the program, the launcher that starts
# it in the user's own data folder, the timer's udev rule, a desktop entry and
# the icon. The launcher finds the program relative to itself, so the layout
# below is the one it expects.
install(TARGETS resultscenter RUNTIME DESTINATION libexec/resultscenter)
install(PROGRAMS ${CMAKE_CURRENT_LIST_DIR}/results-center DESTINATION bin)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/results-center.desktop DESTINATION share/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/../70-sports-timer.rules DESTINATION lib/udev/rules.d)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/../icons/results-center.svg
        DESTINATION share/icons/hicolor/scalable/apps)
foreach(size 48 256)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/../icons/results-center-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME results-center.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME results-center)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Start lists of athletes, Get Memory from the timer over USB, results histories, ranking, profiles, score entry and printed reports. Start it from the desktop menu or as results-center; it keeps its files in ~/Results Center.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${RC_PUBLISHER} <results-center@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries come from dpkg-shlibdeps; Qt's window-system plugins and the
# canvas's fixed-pitch face are loaded at run time, so no linker sees them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-league-mono")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_LIST_DIR}/postinst ${CMAKE_CURRENT_LIST_DIR}/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
