// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Names in a folder that are not regular files, for the tests of what the game refuses to
// open. POSIX systems have them (unusualfiles_posix.cpp); on Windows a name in a folder is a
// file or a folder (unusualfiles_windows.cpp), and each of these makes nothing.
namespace UnusualFiles {

bool exist();
bool makeNamedPipe(const QString &path);
bool makeSocket(const QString &path);
// A symbolic link to /dev/zero: a device behind an innocent name.
bool linkToDevice(const QString &path);

} // namespace UnusualFiles
