# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Run by cpack (CPACK_PRE_BUILD_SCRIPTS) once the files are staged and before each package is
# made: every staged file and folder is dated SOURCE_DATE_EPOCH, for the installer stores each
# file's time and gives it to the installed file. Without SOURCE_DATE_EPOCH (build.sh always sets
# it) the dates stay the build's.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    return()
endif()
if(NOT IS_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}")
    message(FATAL_ERROR "cpack-dates.cmake: no staged files in \"${CPACK_TEMPORARY_DIRECTORY}\"")
endif()
execute_process(
    COMMAND find "${CPACK_TEMPORARY_DIRECTORY}" -exec touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" {} +
    COMMAND_ERROR_IS_FATAL ANY)
