// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QFile;

// Opening the files the game reads, which are outside input: only a regular file is opened,
// so that a named pipe, a device or a socket under a file's name can never block the game or
// feed it without end. What differs per system lives in regularfile_posix.cpp and
// regularfile_windows.cpp; CMake picks one.

// Opens `fileName`, a bare name, in the working folder itself for reading into `file`.
// Returns why it could not, in words for a message ("No such file or directory", "it is a
// named pipe, not a regular file"), or an empty text when the file is open.
QString openRegularFile(QFile &file, const QString &fileName);

// The same for a name as the system hands it to a program (a command's argument): its bytes are
// used as they are, so that a name that is not valid UTF-8 still opens on Linux.
QString openRegularFile(QFile &file, const QByteArray &systemName);

// A name as the system hands it over, for a message. On Linux it is decoded as UTF-8, each byte
// that is not part of valid UTF-8 written as "\xff", so that two names that differ only there
// are still told apart; on Windows the name in the system's code page. Not yet escaped: it is
// outside text like any other (outsidetext.h).
QString decodeSystemName(const QByteArray &name);

// The whole of a regular file of at most `maxBytes` bytes, opened as openRegularFile does.
// Anything else, a larger file or one that cannot be read yields nothing, at once.
std::optional<QByteArray> readRegularFile(const QString &fileName, qint64 maxBytes);

// The working folder as the system reports it.
struct WorkingFolder
{
    QString path;        // empty when the system cannot tell
    bool exists = true;  // false when it has been deleted
};
WorkingFolder workingFolder();
