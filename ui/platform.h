// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

class QSize;
class QString;

// What the game does differently per platform. Each platform has its own small source file
// (platform_unix.cpp, platform_windows.cpp); CMake picks the one that is built.

// Makes the faces the windows name ("Times New Roman", "Comic Sans MS") resolve on this
// platform.
void registerFontSubstitutes();

// The picture `source` (the resource path of a drawing in ui/pictures, such as
// ":/pictures/figure.svg") stretched over `pixels` device pixels, for a screen whose device
// pixel ratio is `ratio`. A null image when the picture cannot be drawn.
QImage drawPicture(const QString &source, const QSize &pixels, qreal ratio);
