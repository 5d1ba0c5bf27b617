// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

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
