// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The whole of a file, read without ever waiting on it: only a regular file of at most
// `maxBytes` bytes is read. A named pipe, a folder, a device or a socket, a larger file or
// one that cannot be opened yields nothing at once, and nothing else is opened on the way
// (a device is never opened, so opening it cannot start anything). A relative name is
// opened in the working folder itself, so a folder deleted while the program runs yields
// nothing rather than a file of another folder.
//
// The one piece of the sound code that differs per platform: regularfile_posix.cpp and
// regularfile_windows.cpp.
std::optional<QByteArray> readRegularFile(const QString &fileName, qint64 maxBytes);
