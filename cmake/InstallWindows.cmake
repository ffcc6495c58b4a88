# The Windows layout, the same as on Linux under its prefix: the programs,
# their DLLs and Qt's plugins in bin\, the working folder's shipped files in
# share\tarvella\, Qt's Russian texts in translations\. Packed by CPack as an
# NSIS installer for all users and as a portable .zip.

foreach(program Tarvella TarvellaEditor)
  set_target_properties(${program} PROPERTIES WIN32_EXECUTABLE ON)
endforeach()
target_sources(Tarvella PRIVATE ${PROJECT_SOURCE_DIR}/packaging/windows/tarvella.rc)
target_sources(TarvellaEditor PRIVATE ${PROJECT_SOURCE_DIR}/packaging/windows/tarvella-editor.rc)

# Version information in every program and in the installer, from the
# project's one version.
set(TARVELLA_WINDOWS_PRODUCT "Тарвелла")
set(TARVELLA_WINDOWS_COMPANY "Разработчики «Тарвеллы»")
set(TARVELLA_WINDOWS_COPYRIGHT "© 2026 Разработчики «Тарвеллы»")
function(tarvella_version_resource target file description)
  set(TARVELLA_WINDOWS_FILE ${file})
  set(TARVELLA_WINDOWS_DESCRIPTION "${description}")
  set(rc ${PROJECT_BINARY_DIR}/version/${file}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/version.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
endfunction()
tarvella_version_resource(Tarvella Tarvella "Тарвелла: викторина на двух полях морского боя")
tarvella_version_resource(TarvellaEditor TarvellaEditor "Редактор вопросов Тарвеллы")
if(TARGET sbconvert)
  tarvella_version_resource(sbconvert tarvella-sbconvert "Преобразователь таблиц и банков вопросов Тарвеллы")
endif()

set(programs Tarvella TarvellaEditor)
if(TARGET sbconvert)
  list(APPEND programs sbconvert)
endif()
install(TARGETS ${programs} RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/media/ DESTINATION share/tarvella)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION share/doc/tarvella)
# The programs' fonts, which Windows lacks, loaded by each program at start
# (Liberation Sans; DejaVu Sans for the marks it lacks), with their licences.
find_path(TARVELLA_LIBERATION_DIR LiberationSans-Regular.ttf
  PATHS /usr/share/fonts/truetype/liberation NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_path(TARVELLA_DEJAVU_DIR DejaVuSans.ttf
  PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
install(FILES
  ${TARVELLA_LIBERATION_DIR}/LiberationSans-Regular.ttf ${TARVELLA_LIBERATION_DIR}/LiberationSans-Bold.ttf
  ${TARVELLA_LIBERATION_DIR}/LiberationSans-Italic.ttf ${TARVELLA_LIBERATION_DIR}/LiberationSans-BoldItalic.ttf
  ${TARVELLA_DEJAVU_DIR}/DejaVuSans.ttf
  DESTINATION share/fonts)
install(FILES /usr/share/doc/fonts-liberation/copyright DESTINATION share/doc/tarvella RENAME fonts-liberation.copyright)
install(FILES /usr/share/doc/fonts-dejavu-core/copyright DESTINATION share/doc/tarvella RENAME fonts-dejavu.copyright)

# Qt finds its plugins and translations from qt.conf beside the programs.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/windows/qt.conf DESTINATION bin)
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_bin ${qt_core_dll} DIRECTORY)
get_filename_component(qt_prefix ${qt_bin} DIRECTORY)
set(qt_plugins
  ${qt_prefix}/plugins/platforms/qwindows.dll
  ${qt_prefix}/plugins/styles/qwindowsvistastyle.dll
  ${qt_prefix}/plugins/imageformats/qjpeg.dll)
foreach(plugin IN LISTS qt_plugins)
  get_filename_component(kind ${plugin} DIRECTORY)
  get_filename_component(kind ${kind} NAME)
  install(FILES ${plugin} DESTINATION bin/${kind})
endforeach()
# Qt's own texts in Russian, from the build machine's Qt of the same version.
find_file(QT_RUSSIAN_TRANSLATION qtbase_ru.qm PATHS /usr/share/qt6/translations NO_CMAKE_FIND_ROOT_PATH REQUIRED)
install(FILES ${QT_RUSSIAN_TRANSLATION} DESTINATION translations)

# Every DLL the programs, the plugins and the sound layer load, found by what
# they import: Qt, libzip and zlib, SDL2 and its mixer (loaded on the first
# cue, so no program imports it), and the MinGW runtime.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-libgcc-file-name
                OUTPUT_VARIABLE libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(mingw_runtime ${libgcc} DIRECTORY)
find_file(SDL2_MIXER_DLL SDL2_mixer.dll PATHS ${TARVELLA_WIN64_PREFIX}/bin ${qt_bin} REQUIRED)
install(FILES ${SDL2_MIXER_DLL} DESTINATION bin)
set(dll_folders ${qt_bin} ${TARVELLA_WIN64_PREFIX}/bin ${mingw_runtime})
foreach(root IN LISTS CMAKE_FIND_ROOT_PATH)
  list(APPEND dll_folders ${root}/lib ${root}/bin)
endforeach()
install(CODE "
  set(OBJDUMP \"${CMAKE_OBJDUMP}\")
  set(FILES $<TARGET_FILE:Tarvella> $<TARGET_FILE:TarvellaEditor> $<$<TARGET_EXISTS:sbconvert>:$<TARGET_FILE:sbconvert>> ${SDL2_MIXER_DLL} ${qt_plugins})
  set(FOLDERS ${dll_folders})
  set(DESTINATION \"\${CMAKE_INSTALL_PREFIX}/bin\")
  include(${PROJECT_SOURCE_DIR}/cmake/WindowsDlls.cmake)
")
# The programs, DLLs and plugins shipped without their debug sections and
# symbols (the build's bin\ and the cache keep them whole, to read a crash
# report's addresses with). A fixed time in their headers: every packing of
# one build gives the same files.
install(CODE "
  file(GLOB_RECURSE binaries \"\${CMAKE_INSTALL_PREFIX}/bin/*.dll\" \"\${CMAKE_INSTALL_PREFIX}/bin/*.exe\")
  foreach(binary IN LISTS binaries)
    execute_process(COMMAND \"${CMAKE_COMMAND}\" -E env SOURCE_DATE_EPOCH=0
                            \"${CMAKE_STRIP}\" --strip-unneeded \"\${binary}\" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
")

set(CPACK_PACKAGE_NAME Tarvella)
set(CPACK_PACKAGE_VENDOR "Tarvella developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Тарвелла: викторина на двух полях морского боя и редактор вопросов к ней")
set(CPACK_PACKAGE_FILE_NAME "Tarvella-${PROJECT_VERSION}-win64")
# A Latin folder, which every code page can name (a shortcut keeps its
# target's path in the system's code page too); the names people see are Russian.
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Tarvella")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Tarvella)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/packaging/copyright)
set(CPACK_GENERATOR NSIS ZIP)

# For all users under Program Files, in the language of Windows (Russian on a
# Russian PC); the script and its names are UTF-8.
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME "Тарвелла")
set(CPACK_NSIS_DISPLAY_NAME "Тарвелла ${PROJECT_VERSION}")
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS "INPUTCHARSET UTF8")
# A 64-bit installer (the programs run on 64-bit Windows only), with its
# version information and its checks for running programs.
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/installer.nsh.in ${PROJECT_BINARY_DIR}/installer.nsh @ONLY)
set(CPACK_NSIS_DEFINES "Target amd64-unicode
  !include /CHARSET=UTF8 \\\"${PROJECT_BINARY_DIR}/installer.nsh\\\"")
set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS "Call TarvellaRemoveEarlier")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/packaging/icons/tarvella.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/packaging/icons/tarvella.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\Tarvella.exe")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_MENU_LINKS
  "bin/Tarvella.exe" "Тарвелла"
  "bin/TarvellaEditor.exe" "Редактор вопросов Тарвелла")
# A bank opens in the editor; the uninstaller takes back only what the
# installer made: the programs' folder, the menu entries and the file type,
# never the teachers' own folders.
set(bank_type "Tarvella.Bank")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
  !insertmacro MUI_STARTMENU_GETFOLDER Application $R9
  Delete \\\"$SMPROGRAMS\\\\$R9\\\\Удалить Тарвеллу.lnk\\\"
  Rename \\\"$SMPROGRAMS\\\\$R9\\\\Uninstall.lnk\\\" \\\"$SMPROGRAMS\\\\$R9\\\\Удалить Тарвеллу.lnk\\\"
  WriteRegStr HKCR \\\".sb\\\" \\\"\\\" \\\"${bank_type}\\\"
  WriteRegStr HKCR \\\"${bank_type}\\\" \\\"\\\" \\\"Банк вопросов Тарвеллы\\\"
  WriteRegStr HKCR \\\"${bank_type}\\\\DefaultIcon\\\" \\\"\\\" \\\"$INSTDIR\\\\bin\\\\TarvellaEditor.exe,0\\\"
  WriteRegStr HKCR \\\"${bank_type}\\\\shell\\\\open\\\\command\\\" \\\"\\\" '\\\"$INSTDIR\\\\bin\\\\TarvellaEditor.exe\\\" \\\"%1\\\"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  StrCpy $R5 $INSTDIR
  Call un.TarvellaProgramsClosed
  !insertmacro MUI_STARTMENU_GETFOLDER Application $R9
  Delete \\\"$SMPROGRAMS\\\\$R9\\\\Удалить Тарвеллу.lnk\\\"
  ReadRegStr $R8 HKCR \\\".sb\\\" \\\"\\\"
  StrCmp $R8 \\\"${bank_type}\\\" 0 +2
    DeleteRegKey HKCR \\\".sb\\\"
  DeleteRegKey HKCR \\\"${bank_type}\\\"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
")
include(CPack)
# The Windows Installer package's description, for tools/win64/make_msi.sh.
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/tarvella.wxs.in ${PROJECT_BINARY_DIR}/tarvella.wxs @ONLY)
