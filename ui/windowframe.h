// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>

class QWidget;

// The frame the window manager will put around `window`, asked before the window is first
// shown, so that the window can be centred by its frame from its first appearance instead of
// moving into place once it is framed. Null where nobody can tell in a moment: no window
// manager, one that does not answer within 100 ms, a window system where programs do not
// place their windows (Wayland), or one where Qt knows the frame anyway (Windows).
// Under X11 (windowframe_xcb.cpp) it sends _NET_REQUEST_FRAME_EXTENTS and reads the window's
// _NET_FRAME_EXTENTS; elsewhere (windowframe_other.cpp) it answers nothing.
QMargins askFrameBeforeShowing(QWidget &window);
