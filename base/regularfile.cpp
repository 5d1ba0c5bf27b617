// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "regularfile.h"

#include <QFile>

#include <algorithm>

std::optional<QByteArray> readRegularFile(const QString &fileName, qint64 maxBytes)
{
    QFile file;
    if (!openRegularFile(file, fileName).isEmpty())
        return std::nullopt;
    const qint64 size = file.size();
    if (size > maxBytes)
        return std::nullopt;
    // Memory for what the file holds, not for the most it may hold (std::bad_alloc, when even
    // that is not to be had, is the caller's to catch).
    QByteArray bytes(size, Qt::Uninitialized);
    qint64 got = 0;
    while (got < size) {
        const qint64 read = file.read(bytes.data() + got, size - got);
        if (read < 0)
            return std::nullopt;
        if (read == 0)
            break; // it has shrunk since: what there is
        got += read;
    }
    bytes.truncate(got);
    // A file grown since it was measured is read on, a little at a time, up to the limit.
    char more[4096];
    for (qint64 read; (read = file.read(more, sizeof more)) != 0;) {
        if (read < 0 || bytes.size() + read > maxBytes)
            return std::nullopt;
        bytes.append(more, read);
    }
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}
