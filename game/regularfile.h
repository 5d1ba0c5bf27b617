// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QFile;

// Opening the files the game reads, which are outside input: only a regular file is opened,
// so that a named pipe, a device or a socket under a file's name can never block the game or
// feed it without end. What differs per system lives in regularfile_posix.cpp and
// regularfile_windows.cpp; CMake picks one.

// Opens `fileName`, a bare name, in the working folder itself for reading into `file`.
// Returns why it could not, in words for a message ("No such file or directory", "it is a
// named pipe, not a regular file"), or an empty text when the file is open.
QString openRegularFile(QFile &file, const QString &fileName);

// The working folder as the system reports it.
struct WorkingFolder
{
    QString path;        // empty when the system cannot tell
    bool exists = true;  // false when it has been deleted
};
WorkingFolder workingFolder();
