// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// mapwatch [-s SETTLE_MS] [-t TIMEOUT_MS] PROGRAM [ARGUMENTS...]
//
// Starts PROGRAM on the X display of $DISPLAY and prints one line: the milliseconds from the
// fork to the first top-level window of the display being mapped, the program's peak
// resident memory in KiB, and the processor time (all its threads) it had used when its window
// was mapped, in milliseconds. On a busy machine the last one varies far less than the first. After the map it lets the program run SETTLE_MS more (so that its
// first frame is drawn and counted in the memory), then ends it with SIGTERM.
//
// It listens for the map itself (SubstructureNotify on the root window), so the figure has no
// polling delay in it. Without a window manager a window is mapped the moment it asks to be.
#include <xcb/xcb.h>

#include <sys/resource.h>
#include <sys/wait.h>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

[[noreturn]] void usage()
{
    std::fprintf(stderr, "usage: mapwatch [-s SETTLE_MS] [-t TIMEOUT_MS] PROGRAM [ARGUMENTS...]\n");
    std::exit(2);
}

} // namespace

int main(int argc, char *argv[])
{
    int settleMs = 300;
    int timeoutMs = 20000;
    int opt = 0;
    while ((opt = getopt(argc, argv, "+s:t:")) != -1) {
        if (opt == 's')
            settleMs = std::atoi(optarg);
        else if (opt == 't')
            timeoutMs = std::atoi(optarg);
        else
            usage();
    }
    if (optind >= argc)
        usage();

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "mapwatch: cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t selected = xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask);
    if (xcb_generic_error_t *error = xcb_request_check(connection, selected)) {
        std::fprintf(stderr, "mapwatch: cannot watch the root window (error %d)\n", error->error_code);
        return 2;
    }

    const double started = nowMs();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("mapwatch: fork");
        return 2;
    }
    if (child == 0) {
        close(xcb_get_file_descriptor(connection));
        execvp(argv[optind], argv + optind);
        std::perror("mapwatch: exec");
        _exit(127);
    }

    clockid_t childClock{};
    const bool hasChildClock = clock_getcpuclockid(child, &childClock) == 0;
    double mappedAfter = -1;
    double cpuAtMap = -1;
    const int fd = xcb_get_file_descriptor(connection);
    while (mappedAfter < 0) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_poll_for_event(connection), &std::free);
        if (event) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
                if (map->event == root && !map->override_redirect) {
                    mappedAfter = nowMs() - started;
                    timespec used{};
                    if (hasChildClock && clock_gettime(childClock, &used) == 0)
                        cpuAtMap = used.tv_sec * 1e3 + used.tv_nsec / 1e6;
                }
            }
            continue;
        }
        if (xcb_connection_has_error(connection)) {
            std::fprintf(stderr, "mapwatch: lost the display\n");
            break;
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "mapwatch: %s ended before it showed a window\n", argv[optind]);
            return 1;
        }
        const int left = timeoutMs - static_cast<int>(nowMs() - started);
        if (left <= 0) {
            std::fprintf(stderr, "mapwatch: no window within %d ms\n", timeoutMs);
            break;
        }
        pollfd wait{fd, POLLIN, 0};
        poll(&wait, 1, std::min(left, 50));
    }

    if (settleMs > 0)
        usleep(static_cast<useconds_t>(settleMs) * 1000);
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    xcb_disconnect(connection);
    if (mappedAfter < 0)
        return 1;
    std::printf("%.3f %ld %.3f\n", mappedAfter, usage.ru_maxrss, cpuAtMap);
    return 0;
}
