// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What mapwatch and jumpwatch share: a connection to the X display that hears every window
// mapped, moved or resized on the root window, the program started under it, and its end.
#pragma once

#include <xcb/xcb.h>

#include <sys/resource.h>
#include <sys/wait.h>

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace xwatch {

inline double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Connects to $DISPLAY and listens to the root window's children (SubstructureNotify), so a
// map or a move is heard the moment it happens, with no polling delay. Ends the watcher with
// status 2 when it cannot.
inline xcb_connection_t *watchRootWindow(const char *watcher, const xcb_screen_t **screen)
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "%s: cannot open the display\n", watcher);
        std::exit(2);
    }
    *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const xcb_void_cookie_t selected =
        xcb_change_window_attributes_checked(connection, (*screen)->root, XCB_CW_EVENT_MASK, &mask);
    if (xcb_generic_error_t *error = xcb_request_check(connection, selected)) {
        std::fprintf(stderr, "%s: cannot watch the root window (error %d)\n", watcher, error->error_code);
        std::exit(2);
    }
    return connection;
}

// Starts argv[0] with its arguments; the child does not keep the watcher's connection.
inline pid_t startProgram(const char *watcher, xcb_connection_t *connection, char *argv[])
{
    const pid_t child = fork();
    if (child < 0) {
        std::fprintf(stderr, "%s: fork: %s\n", watcher, std::strerror(errno));
        std::exit(2);
    }
    if (child == 0) {
        close(xcb_get_file_descriptor(connection));
        execvp(argv[0], argv);
        std::fprintf(stderr, "%s: exec %s: %s\n", watcher, argv[0], std::strerror(errno));
        _exit(127);
    }
    return child;
}

// Ends the program with SIGTERM and waits for it; its resource use goes to *usage when given.
inline void endProgram(pid_t child, rusage *usage = nullptr)
{
    kill(child, SIGTERM);
    int status = 0;
    while (wait4(child, &status, 0, usage) < 0 && errno == EINTR) {
    }
}

} // namespace xwatch
