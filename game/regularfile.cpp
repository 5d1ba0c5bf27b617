// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "regularfile.h"

#include <QFile>

std::optional<QByteArray> readRegularFile(const QString &fileName, qint64 maxBytes)
{
    QFile file;
    if (!openRegularFile(file, fileName).isEmpty() || file.size() > maxBytes)
        return std::nullopt;
    // One byte more than allowed is asked for, so that a file grown since is seen.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > maxBytes)
        return std::nullopt;
    return bytes;
}
