# Installed layout: the programs in bin/, everything they read from their
# working folder in share/tarvella/, which the desktop entries make that folder.
include(GNUInstallDirs)

set(TARVELLA_SHARE_DIR ${CMAKE_INSTALL_FULL_DATADIR}/tarvella)

install(TARGETS Tarvella TarvellaEditor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/media/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tarvella)

foreach(entry tarvella tarvella-editor)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/${entry}.desktop.in
                 ${PROJECT_BINARY_DIR}/packaging/${entry}.desktop @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/${entry}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/tarvella.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/tarvella-editor.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps)

set(CPACK_PACKAGE_NAME tarvella)
set(CPACK_PACKAGE_VENDOR "Tarvella developers")
set(CPACK_PACKAGE_CONTACT "Tarvella developers <tarvella@example.org>" CACHE STRING "Package maintainer")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "classroom quiz game on naval-battle boards, with its question editor")
set(CPACK_PACKAGE_DESCRIPTION "Tarvella is a quiz game for two players or teams at one computer:\
 every ship cell of two 10x10 naval-battle boards hides a multiple-choice question.\
 TarvellaEditor is the window in which a teacher writes the 40 questions of a bank.")
# The desktop entries name absolute folders, so the package keeps the build's prefix
# (configure with -DCMAKE_INSTALL_PREFIX=/usr for a Debian package).
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt picks the fonts at run time, so no shared library names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libsdl2-mixer-2.0-0") # the game loads it on its first sound
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
