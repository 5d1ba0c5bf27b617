# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows install folder and its two packages, included from packaging/CMakeLists.txt.
# A Windows machine has no Qt and no MinGW, so the folder carries what the programs load:
# Windows finds DLLs beside the program, and Qt its plugins in folders there. There is no
# windeployqt for a cross-build, so the lists are kept here.

install(IMPORTED_RUNTIME_ARTIFACTS Qt6::Core Qt6::Gui Qt6::Widgets RUNTIME DESTINATION .)

# The window system, the native look of the message boxes and the image readers. The classic
# style the frames keep is built into Qt Widgets; the cues play through Windows' own PlaySound.
cmake_path(SET qt_plugins NORMALIZE "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}")
# Of the platforms only the Windows one: the others (offscreen, minimal, Direct2D) are for tests.
foreach(kind_and_files platforms:qwindows.dll styles:*.dll imageformats:*.dll)
    string(REPLACE ":" ";" kind_and_files "${kind_and_files}")
    list(GET kind_and_files 0 kind)
    list(GET kind_and_files 1 files)
    file(GLOB found "${qt_plugins}/${kind}/${files}")
    if(NOT found)
        message(FATAL_ERROR "No Qt plugins ${kind}/${files} in ${qt_plugins}")
    endif()
    install(FILES ${found} DESTINATION "${kind}")
endforeach()

# MinGW's C++ run time, and its stack protector and checked string functions (libssp), which
# the hardened build calls. Found where the compiler finds them when it links.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libssp-0.dll)
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
    endif()
    install(FILES "${path}" DESTINATION .)
endforeach()

# Tobrelo is free software: its licence and the word list's notices travel with it.
install(FILES "${PROJECT_SOURCE_DIR}/COPYING" DESTINATION . RENAME COPYING.txt)
install(DIRECTORY "${PROJECT_SOURCE_DIR}/LICENSES" DESTINATION .)

# tobrelo-<version>-win64.zip holds the folder tobrelo-<version>-win64: unzip and double-click.
# The installer is tobrelo-<version>-win64-setup.exe (the name is set per generator in
# CPackOptions.cmake).
set(CPACK_GENERATOR "ZIP;NSIS")
set(CPACK_SYSTEM_NAME "win64")
set(CPACK_PACKAGE_FILE_NAME "tobrelo-${PROJECT_VERSION}-win64")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "${PROJECT_NAME}")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "${PROJECT_NAME}")
set(CPACK_NSIS_PACKAGE_NAME "${PROJECT_NAME}")
set(CPACK_NSIS_DISPLAY_NAME "${PROJECT_NAME} ${PROJECT_VERSION}")
set(CPACK_NSIS_URL_INFO_ABOUT "https://${TOBRELO_HOME_PAGE}")
set(CPACK_NSIS_CONTACT "${TOBRELO_CONTACT_EMAIL}")
set(CPACK_NSIS_MUI_ICON "${CMAKE_CURRENT_SOURCE_DIR}/tobrelo.ico")
set(CPACK_NSIS_MUI_UNIICON "${CMAKE_CURRENT_SOURCE_DIR}/tobrelo.ico")
set(CPACK_NSIS_INSTALLED_ICON_NAME "tobrelo.exe")
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# Our own installer script: it installs for the current user or for all users.
set(CPACK_MODULE_PATH "${CMAKE_CURRENT_SOURCE_DIR}/windows")
configure_file("${CMAKE_CURRENT_SOURCE_DIR}/windows/CPackOptions.cmake.in"
               "${CMAKE_CURRENT_BINARY_DIR}/CPackOptions.cmake" @ONLY)
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_BINARY_DIR}/CPackOptions.cmake")
