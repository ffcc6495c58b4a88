# Installed layout: the programs in bin/, the files they read from their
# working folder in share/tarvella/, where each program finds them from its
# own place (../share/tarvella) and copies them into the user's own folder.
# The desktop entries start the programs directly; tarvella-start only
# forwards the shortcuts copied from earlier packages' entries.
include(GNUInstallDirs)

set(TARVELLA_START_DIR ${CMAKE_INSTALL_FULL_LIBEXECDIR}/tarvella)
file(RELATIVE_PATH TARVELLA_START_TO_BINDIR ${TARVELLA_START_DIR} ${CMAKE_INSTALL_FULL_BINDIR})
configure_file(${PROJECT_SOURCE_DIR}/packaging/tarvella-start.in
               ${PROJECT_BINARY_DIR}/packaging/tarvella-start @ONLY)
install(PROGRAMS ${PROJECT_BINARY_DIR}/packaging/tarvella-start DESTINATION ${TARVELLA_START_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/org.example.tarvella.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(TARGETS Tarvella TarvellaEditor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The table converter, built under its installed name tarvella-sbconvert.
if(TARGET sbconvert)
  install(TARGETS sbconvert RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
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

# What Debian asks of every package: a manual page per program, the copyright
# and the changelog, the compressed ones gzipped without a time stamp.
set(TARVELLA_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/tarvella)
set(gzipped)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/packaging/gz)
foreach(source man/Tarvella.1 man/TarvellaEditor.1 man/tarvella-sbconvert.1 changelog)
  get_filename_component(name ${source} NAME)
  set(output ${PROJECT_BINARY_DIR}/packaging/gz/${name}.gz)
  add_custom_command(OUTPUT ${output}
                     COMMAND sh -c "gzip -9n <\"$1\" >\"$2\"" gzip ${PROJECT_SOURCE_DIR}/packaging/${source} ${output}
                     DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${source}
                     VERBATIM)
  list(APPEND gzipped ${output})
endforeach()
add_custom_target(tarvella_package_docs ALL DEPENDS ${gzipped})
list(FILTER gzipped INCLUDE REGEX "\\.1\\.gz$")
install(FILES ${gzipped} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/packaging/gz/changelog.gz DESTINATION ${TARVELLA_DOC_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${TARVELLA_DOC_DIR})

set(CPACK_PACKAGE_NAME tarvella)
set(CPACK_PACKAGE_VENDOR "Tarvella developers")
set(CPACK_PACKAGE_CONTACT "Tarvella developers <tarvella@example.org>" CACHE STRING "Package maintainer")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "classroom quiz game on naval-battle boards, with its question editor")
# Lines of the extended description stay within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION "Tarvella is a quiz game for two players or teams at one computer: every
ship cell of two 10x10 naval-battle boards hides a multiple-choice question.
TarvellaEditor is the window in which a teacher writes the 40 questions of a
bank; tarvella-sbconvert turns a spreadsheet of questions into a bank.")
# The desktop entries name absolute folders, so the package keeps the build's prefix
# (configure with -DCMAKE_INSTALL_PREFIX=/usr for a Debian package).
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# Not games: the programs live in /usr/bin, and they are made for school lessons.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Qt picks the fonts at run time, so no shared library names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")
string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libsdl2-mixer-2.0-0") # the game loads it on its first sound
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
