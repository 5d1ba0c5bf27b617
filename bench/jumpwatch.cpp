// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// jumpwatch [-w WATCH_MS] [-i SHOT_EVERY_MS] [-o SHOT_FOLDER] PROGRAM [ARGUMENTS...]
//
// Starts PROGRAM on the X display of $DISPLAY and watches the first top-level window it maps
// (under a window manager: the frame the manager maps around it) for WATCH_MS after the map:
// every move or resize, from the root window's ConfigureNotify events, so without polling
// delay. Prints one line:
//   MAP_X MAP_Y FINAL_X FINAL_Y MOVES LAST_MOVE_MS
// the frame's place when mapped and when the watch ends, how many times it moved after the
// map, and when the last move came (0 when it never moved). A window that is placed right at
// once has MOVES 0. With -o it also writes the middle of the screen (the window's size and 60
// pixels more each way) as a PPM picture every SHOT_EVERY_MS (default 5) from the map on,
// named by the milliseconds since the map, to be looked at; they are written once the watch
// ends.
// Then it ends the program with SIGTERM.
#include "xwatch.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using xwatch::nowMs;

[[noreturn]] void usage()
{
    std::fprintf(stderr, "usage: jumpwatch [-w WATCH_MS] [-i SHOT_EVERY_MS] [-o SHOT_FOLDER] PROGRAM [ARGUMENTS...]\n");
    std::exit(2);
}

using Event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

using Image = std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)>;

// A part of the screen, kept as it came until the watch ends, so that no writing slows the
// watch: on a busy machine a picture of the whole screen takes longer than the moves last.
struct Area
{
    int16_t x = 0, y = 0;
    uint16_t width = 0, height = 0;
};

Image grabScreen(xcb_connection_t *connection, xcb_window_t root, Area area)
{
    const auto cookie = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, area.x, area.y,
                                      area.width, area.height, ~0u);
    return Image(xcb_get_image_reply(connection, cookie, nullptr), &std::free);
}

// A binary PPM; Xvfb's 24-bit visual gives 32 bits a pixel, BGRX.
void writeScreen(const Image &image, Area area, const std::string &path)
{
    if (!image || image->depth != 24)
        return;
    const uint8_t *data = xcb_get_image_data(image.get());
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return;
    std::fprintf(file, "P6\n%d %d\n255\n", area.width, area.height);
    const int pixels = area.width * area.height;
    std::string rgb(size_t(pixels) * 3, '\0');
    for (int i = 0; i < pixels; ++i) {
        rgb[size_t(i) * 3] = char(data[i * 4 + 2]);
        rgb[size_t(i) * 3 + 1] = char(data[i * 4 + 1]);
        rgb[size_t(i) * 3 + 2] = char(data[i * 4]);
    }
    std::fwrite(rgb.data(), 1, rgb.size(), file);
    std::fclose(file);
}

} // namespace

int main(int argc, char *argv[])
{
    int watchMs = 500;
    int shotEveryMs = 5;
    const char *shots = nullptr;
    int opt = 0;
    while ((opt = getopt(argc, argv, "+w:i:o:")) != -1) {
        if (opt == 'w')
            watchMs = std::atoi(optarg);
        else if (opt == 'i')
            shotEveryMs = std::max(1, std::atoi(optarg));
        else if (opt == 'o')
            shots = optarg;
        else
            usage();
    }
    if (optind >= argc)
        usage();

    const xcb_screen_t *screen = nullptr;
    xcb_connection_t *connection = xwatch::watchRootWindow("jumpwatch", &screen);
    const xcb_window_t root = screen->root;
    const pid_t child = xwatch::startProgram("jumpwatch", connection, argv + optind);

    const int fd = xcb_get_file_descriptor(connection);
    xcb_window_t watched = XCB_WINDOW_NONE;
    int mapX = 0, mapY = 0, x = 0, y = 0, moves = 0;
    double mappedAt = -1, lastMove = 0, nextShot = 0;
    const double started = nowMs();
    bool isDone = false;
    std::vector<std::pair<double, Image>> pictures;
    Area area;
    while (!isDone) {
        while (Event event{xcb_poll_for_event(connection), &std::free}) {
            const int type = event->response_type & 0x7f;
            if (type == XCB_MAP_NOTIFY && watched == XCB_WINDOW_NONE) {
                const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
                if (map->event != root || map->override_redirect)
                    continue;
                watched = map->window;
                mappedAt = nowMs();
                std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
                    xcb_get_geometry_reply(connection, xcb_get_geometry(connection, watched), nullptr), &std::free);
                if (geometry) {
                    mapX = x = geometry->x;
                    mapY = y = geometry->y;
                    // The middle of the screen, as large as the window and 60 pixels more each
                    // way: the same part of the screen in every start, to be compared.
                    const int width = std::min<int>(screen->width_in_pixels, geometry->width + 120);
                    const int height = std::min<int>(screen->height_in_pixels, geometry->height + 120);
                    area = {int16_t((screen->width_in_pixels - width) / 2), int16_t((screen->height_in_pixels - height) / 2),
                            uint16_t(width), uint16_t(height)};
                }
            } else if (type == XCB_CONFIGURE_NOTIFY && watched != XCB_WINDOW_NONE) {
                const auto *configure = reinterpret_cast<const xcb_configure_notify_event_t *>(event.get());
                if (configure->window != watched || (configure->x == x && configure->y == y))
                    continue;
                x = configure->x;
                y = configure->y;
                ++moves;
                lastMove = nowMs() - mappedAt;
            }
        }
        if (xcb_connection_has_error(connection)) {
            std::fprintf(stderr, "jumpwatch: lost the display\n");
            break;
        }
        const double now = nowMs();
        if (mappedAt < 0) {
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) {
                std::fprintf(stderr, "jumpwatch: %s ended before it showed a window\n", argv[optind]);
                return 1;
            }
            if (now - started > 20000) {
                std::fprintf(stderr, "jumpwatch: no window within 20 s\n");
                break;
            }
        } else {
            const double since = now - mappedAt;
            if (shots && since >= nextShot) {
                pictures.emplace_back(since, grabScreen(connection, root, area));
                nextShot = since + shotEveryMs;
            }
            isDone = since >= watchMs;
        }
        pollfd wait{fd, POLLIN, 0};
        poll(&wait, 1, 1);
    }

    for (const auto &[since, image] : pictures) {
        char name[64];
        std::snprintf(name, sizeof name, "/%06.1f.ppm", since);
        writeScreen(image, area, std::string(shots) + name);
    }
    xwatch::endProgram(child);
    xcb_disconnect(connection);
    if (mappedAt < 0)
        return 1;
    std::printf("%d %d %d %d %d %.1f\n", mapX, mapY, x, y, moves, lastMove);
    return 0;
}
