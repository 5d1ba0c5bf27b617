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
set(qt_files $<TARGET_FILE_NAME:Qt6::Core> $<TARGET_FILE_NAME:Qt6::Gui> $<TARGET_FILE_NAME:Qt6::Widgets>)
foreach(kind_and_files platforms:qwindows.dll styles:*.dll imageformats:*.dll)
    string(REPLACE ":" ";" kind_and_files "${kind_and_files}")
    list(GET kind_and_files 0 kind)
    list(GET kind_and_files 1 files)
    file(GLOB found "${qt_plugins}/${kind}/${files}")
    if(NOT found)
        message(FATAL_ERROR "No Qt plugins ${kind}/${files} in ${qt_plugins}")
    endif()
    install(FILES ${found} DESTINATION "${kind}")
    foreach(plugin IN LISTS found)
        cmake_path(GET plugin FILENAME name)
        list(APPEND qt_files "${kind}/${name}")
    endforeach()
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
    list(APPEND runtime_files "${path}")
endforeach()

# What the folder carries travels with its licences and notices: Tobrelo's, Qt's, those of each
# library compiled into Qt and MinGW's. THIRD-PARTY.txt and licenses/ are made by notices.py
# from the Qt that build.sh built (its sources' qt_attribution.json files and what its Ninja
# build compiled into the DLLs above) and from the Debian packages the run-time DLLs come from.
# Tobrelo's own texts go to licenses/Tobrelo/: Windows does not tell LICENSES/ from licenses/.
set(TOBRELO_QT_SOURCE_DIR "" CACHE PATH "The Qt source tree the Qt for Windows was built from")
set(TOBRELO_QT_BUILD_DIR "" CACHE PATH "The Ninja build folder of that Qt")
if(NOT IS_DIRECTORY "${TOBRELO_QT_SOURCE_DIR}/src" OR NOT EXISTS "${TOBRELO_QT_BUILD_DIR}/build.ninja")
    message(FATAL_ERROR "The Windows packages carry Qt's notices, read from the Qt sources and build that "
                        "made the Qt libraries: set TOBRELO_QT_SOURCE_DIR and TOBRELO_QT_BUILD_DIR "
                        "(packaging/windows/build.sh does)")
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB project_licences "${PROJECT_SOURCE_DIR}/LICENSES/*")
set(notices_dir "${CMAKE_CURRENT_BINARY_DIR}/notices")
set(notices_args "")
foreach(file IN LISTS qt_files)
    list(APPEND notices_args --qt-file "${file}")
endforeach()
foreach(file IN LISTS runtime_files)
    list(APPEND notices_args --runtime "${file}")
endforeach()
# The installer writes an uninstaller, made of NSIS's own stub, into the folder.
set(CPACK_NSIS_UNINSTALL_NAME "Uninstall")
find_file(TOBRELO_NSIS_STUB lzma_solid-amd64-unicode PATHS /usr/share/nsis/Stubs NO_CMAKE_FIND_ROOT_PATH REQUIRED)
list(APPEND notices_args --uninstaller "${CPACK_NSIS_UNINSTALL_NAME}.exe=${TOBRELO_NSIS_STUB}")
add_custom_command(
    OUTPUT "${notices_dir}/THIRD-PARTY.txt"
    COMMAND "${Python3_EXECUTABLE}" "${CMAKE_CURRENT_SOURCE_DIR}/windows/notices.py" generate
            --out "${notices_dir}"
            --name "${PROJECT_NAME}" --version "${PROJECT_VERSION}"
            --copyright "2026 The Tobrelo developers" --home-page "${TOBRELO_HOME_PAGE}"
            --project-file $<TARGET_FILE_NAME:tobrelo> --project-file $<TARGET_FILE_NAME:tobrelo-words>
            --project-licenses "${PROJECT_SOURCE_DIR}/LICENSES"
            --qt-source "${TOBRELO_QT_SOURCE_DIR}" --qt-build "${TOBRELO_QT_BUILD_DIR}"
            --patches "${CMAKE_CURRENT_SOURCE_DIR}/windows/patches/qtbase"
            ${notices_args}
    DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/windows/notices.py" "${TOBRELO_QT_BUILD_DIR}/build.ninja"
            ${project_licences}
    COMMENT "Writing the notices of everything the Windows folder carries"
    VERBATIM
)
add_custom_target(tobrelo_notices ALL DEPENDS "${notices_dir}/THIRD-PARTY.txt")
install(FILES "${PROJECT_SOURCE_DIR}/COPYING" DESTINATION . RENAME COPYING.txt)
install(FILES "${notices_dir}/THIRD-PARTY.txt" DESTINATION .)
install(DIRECTORY "${notices_dir}/licenses/" DESTINATION licenses)
install(DIRECTORY "${PROJECT_SOURCE_DIR}/LICENSES/" DESTINATION "licenses/${PROJECT_NAME}")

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
# The installer stores each file's time: every staged file is dated SOURCE_DATE_EPOCH first,
# so that two builds of one commit give the same installer (and the zip the same entries).
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_SOURCE_DIR}/windows/cpack-dates.cmake")
