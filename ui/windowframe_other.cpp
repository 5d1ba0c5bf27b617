// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowframe.h"

QMargins askFrameBeforeShowing(QWidget &)
{
    return {};
}
