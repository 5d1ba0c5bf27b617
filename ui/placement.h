// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>

// What the window manager has put around a window, from the frame's and the window's own
// geometry: nothing until it has framed the window (under X11 only once it is mapped), and
// nothing without a window manager.
constexpr QMargins frameAround(QRect frame, QRect client)
{
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// Where a window's frame goes so that the whole frame, title bar included, is centred in
// `area` (the screen's available geometry): the frame's top left, which is what
// QWidget::move takes. `client` is the window without its frame, `frame` what the window
// manager adds around it.
constexpr QPoint centredFramePosition(QSize client, QMargins frame, QRect area)
{
    const QSize outer = client.grownBy(frame);
    return area.topLeft()
           + QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2);
}

// Whether a frame the window manager told can be taken: no side below zero, and the frame
// taking at most half of the area each way, so that the window inside it starts on the screen
// whatever the window's size. The window manager is outside input: a top of 3,000 on a screen
// 1,024 pixels high, or 0x7FFFFFFF, which would wrap, would put the window off the screen.
// Counted in 64 bits, so that no answer can overflow the sum.
constexpr bool isBelievableFrame(QMargins frame, QRect area)
{
    return frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0
           && 2 * (qint64(frame.left()) + frame.right()) <= area.width()
           && 2 * (qint64(frame.top()) + frame.bottom()) <= area.height();
}

// Where the frame's top left goes: centred, or, for a window larger than the area (a small
// screen, a large scale factor), at the area's top or left edge, so that its title bar and
// menu stay on the screen.
constexpr QPoint placedFramePosition(QSize client, QMargins frame, QRect area)
{
    const QPoint centred = centredFramePosition(client, frame, area);
    return {std::max(centred.x(), area.left()), std::max(centred.y(), area.top())};
}

// Where the window itself goes, inside its frame, when it is placed so: the frame taken only
// when it is believable, else the window placed as if it had none.
constexpr QPoint placedClientPosition(QSize client, QMargins frame, QRect area)
{
    if (!isBelievableFrame(frame, area))
        return placedFramePosition(client, QMargins(), area);
    return placedFramePosition(client, frame, area) + QPoint(frame.left(), frame.top());
}
