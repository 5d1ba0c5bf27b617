// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "regularfile.h"

#include <QFile>
#include <QFileInfo>

// Named pipes live in their own namespace on Windows (\\.\pipe\), never in a folder, and a
// device name is not a regular file to QFileInfo: a regular file can be opened and read
// without waiting.
std::optional<QByteArray> readRegularFile(const QString &fileName, qint64 maxBytes)
{
    const QFileInfo info(fileName);
    if (!info.isFile() || info.size() > maxBytes)
        return std::nullopt;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > maxBytes)
        return std::nullopt;
    return bytes;
}
