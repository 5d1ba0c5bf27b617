// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Writes `bytes` as a word list, by default engwoord.dat in the working folder, where a game
// start reads it, in place of any list there. With `sparseTo`, the file then grows to that
// size with zeros that take no room on the disk. False when the file cannot be written whole.
[[nodiscard]] inline bool writeWordList(const QByteArray &bytes,
                                        const QString &path = QStringLiteral("engwoord.dat"),
                                        qint64 sparseTo = 0)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    if (sparseTo > 0 && !file.resize(sparseTo))
        return false;
    return file.flush();
}
