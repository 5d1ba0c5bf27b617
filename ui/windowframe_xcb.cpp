// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// X11 window managers frame a window only once it is mapped, but those that follow the
// Extended Window Manager Hints tell a program the frame beforehand when asked: a
// _NET_REQUEST_FRAME_EXTENTS message to the root window, answered by setting the window's
// _NET_FRAME_EXTENTS (left, right, top, bottom). Qt's own connection to the display asks.
#include "windowframe.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

// Long enough for a window manager on a busy machine, short enough that a start-up never
// waits noticeably for one that does not answer.
constexpr qint64 LongestWaitMs = 100;

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> reply(T *answer)
{
    return Reply<T>(answer, &std::free);
}

xcb_atom_t atom(xcb_connection_t *connection, xcb_intern_atom_cookie_t cookie)
{
    const auto answer = reply(xcb_intern_atom_reply(connection, cookie, nullptr));
    return answer ? answer->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The window manager that runs says which hints it answers in the root's _NET_SUPPORTED.
bool isAnswered(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t supported, xcb_atom_t request)
{
    const auto answer = reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, false, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!answer || answer->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(answer.get()));
    const int count = xcb_get_property_value_length(answer.get()) / int(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + count, request) != atoms + count;
}

// The window's _NET_FRAME_EXTENTS in X pixels, or nothing while it has none.
std::optional<QMargins> frameExtents(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t extents)
{
    const auto answer = reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, false, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!answer || answer->format != 32 || xcb_get_property_value_length(answer.get()) != 4 * 4)
        return std::nullopt;
    const auto *value = static_cast<const uint32_t *>(xcb_get_property_value(answer.get()));
    return QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
}

} // namespace

QMargins askFrameBeforeShowing(QWidget &window)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return {};
    xcb_connection_t *connection = x11->connection();

    // The window is made, not shown: the window manager looks at what it will decorate.
    const auto id = xcb_window_t(window.winId());
    const auto supportedCookie = xcb_intern_atom(connection, true, 14, "_NET_SUPPORTED");
    const auto requestCookie = xcb_intern_atom(connection, true, 26, "_NET_REQUEST_FRAME_EXTENTS");
    const auto extentsCookie = xcb_intern_atom(connection, true, 18, "_NET_FRAME_EXTENTS");
    const auto geometry = reply(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    const xcb_atom_t supported = atom(connection, supportedCookie);
    const xcb_atom_t request = atom(connection, requestCookie);
    const xcb_atom_t extents = atom(connection, extentsCookie);
    if (!geometry || supported == XCB_ATOM_NONE || request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE
        || !isAnswered(connection, geometry->root, supported, request))
        return {};

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, false, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);

    // The answer is a property change, whose event Qt's event reader takes; the property is
    // read instead until it is there.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (const std::optional<QMargins> frame = frameExtents(connection, id, extents)) {
            const qreal ratio = window.devicePixelRatioF();
            return {qRound(frame->left() / ratio), qRound(frame->top() / ratio),
                    qRound(frame->right() / ratio), qRound(frame->bottom() / ratio)};
        }
        if (waited.elapsed() >= LongestWaitMs)
            return {};
        QThread::msleep(1);
    }
}
