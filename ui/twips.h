// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

// Places and sizes are given in twips, 1/1440 inch: at 96 logical dots per inch that is
// 15 twips to a device-independent pixel. Edges are rounded, not sizes, so that controls
// that meet or overlap in twips still do in pixels.
constexpr int twipsToPixels(int twips)
{
    return (twips + 7) / 15;
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(QPoint(twipsToPixels(left), twipsToPixels(top)),
                 QPoint(twipsToPixels(left + width) - 1, twipsToPixels(top + height) - 1));
}

// A control's place in its window or frame, as the window's tables give it.
struct Place
{
    const char *control;
    int left;
    int top;
    int width;
    int height;

    constexpr QRect rect() const { return twipsRect(left, top, width, height); }
};
