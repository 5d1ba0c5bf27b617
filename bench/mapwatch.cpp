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
#include "xwatch.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

using xwatch::nowMs;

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

    const xcb_screen_t *screen = nullptr;
    xcb_connection_t *connection = xwatch::watchRootWindow("mapwatch", &screen);
    const xcb_window_t root = screen->root;
    const double started = nowMs();
    const pid_t child = xwatch::startProgram("mapwatch", connection, argv + optind);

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
    rusage usage{};
    xwatch::endProgram(child, &usage);
    xcb_disconnect(connection);
    if (mappedAfter < 0)
        return 1;
    std::printf("%.3f %ld %.3f\n", mappedAfter, usage.ru_maxrss, cpuAtMap);
    return 0;
}
