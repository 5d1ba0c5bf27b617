// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "spokentexts.h"

#include "characters.h"
#include "gallows.h"

#include <QStringList>

namespace {

QString pieces(int wrongCount)
{
    QString text = QStringLiteral("%1 of %2 pieces").arg(wrongCount).arg(LosingStage);
    if (wrongCount >= LosingStage)
        text += QStringLiteral(", the man is hanged");
    return text;
}

} // namespace

QString spokenWord(QStringView weerg)
{
    QStringList letters = characters(weerg);
    for (QString &letter : letters) {
        if (letter == QLatin1Char('.'))
            letter = QStringLiteral("blank");
    }
    const QString count = letters.size() == 1 ? QStringLiteral("1 letter") : QStringLiteral("%1 letters").arg(letters.size());
    return QStringLiteral("Word, %1: %2").arg(count, letters.join(QStringLiteral(", ")));
}

QString spokenGallows(int wrongCount)
{
    return QStringLiteral("Gallows: ") + pieces(wrongCount);
}

QString spokenGuess(const QString &letter, int found, int wrongCount)
{
    if (found > 0)
        return QStringLiteral("%1: %2 in the word").arg(letter).arg(found);
    return QStringLiteral("%1: not in the word, %2").arg(letter, pieces(wrongCount));
}
