// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "unusualfiles.h"

// Pipes and devices have names of their own on Windows (\\.\pipe\..., CON), which a name in a
// folder never reaches, and a link made by QFile::link is a shortcut file.
namespace UnusualFiles {

bool exist()
{
    return false;
}

bool makeNamedPipe(const QString &)
{
    return false;
}

bool makeSocket(const QString &)
{
    return false;
}

bool linkToDevice(const QString &)
{
    return false;
}

} // namespace UnusualFiles
