// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "spokentexts.h"

#include "characters.h"
#include "gallows.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString pieces(int wrongCount)
{
    if (wrongCount >= LosingStage) {
        //: Spoken by a screen reader: how much of the gallows stands when the game is lost; %n
        //: is the number of pieces shown, %1 the number of pieces in all (10).
        return QCoreApplication::translate("SpokenTexts", "%n of %1 pieces, the man is hanged", nullptr, wrongCount)
            .arg(LosingStage);
    }
    //: Spoken by a screen reader: how much of the gallows stands; %n is the number of pieces
    //: shown, %1 the number of pieces in all (10). English says "1 of 10 pieces".
    return QCoreApplication::translate("SpokenTexts", "%n of %1 pieces", nullptr, wrongCount).arg(LosingStage);
}

} // namespace

QString spokenWord(QStringView weerg)
{
    QStringList letters = characters(weerg);
    for (QString &letter : letters) {
        if (letter == QLatin1Char('.')) {
            //: Spoken by a screen reader for a letter of the word that is not uncovered yet.
            letter = QCoreApplication::translate("SpokenTexts", "blank");
        }
    }
    //: Spoken by a screen reader for the masked word; %n is its number of letters, %1 the
    //: letters one by one, with the word for "blank" where a letter is not uncovered yet.
    return QCoreApplication::translate("SpokenTexts", "Word, %n letter(s): %1", nullptr, int(letters.size()))
        .arg(letters.join(QStringLiteral(", ")));
}

QString spokenGallows(int wrongCount)
{
    //: Spoken by a screen reader for the gallows picture; %1 says how much of it stands
    //: ("3 of 10 pieces").
    return QCoreApplication::translate("SpokenTexts", "Gallows: %1").arg(pieces(wrongCount));
}

QString spokenGuess(const QString &letter, int found, int wrongCount)
{
    if (found > 0) {
        //: Spoken by a screen reader after a letter that is in the word; %1 is the letter, %n
        //: how often the word holds it.
        return QCoreApplication::translate("SpokenTexts", "%1: %n in the word", nullptr, found).arg(letter);
    }
    //: Spoken by a screen reader after a letter that is not in the word; %1 is the letter, %2
    //: how much of the gallows stands now ("4 of 10 pieces").
    return QCoreApplication::translate("SpokenTexts", "%1: not in the word, %2").arg(letter, pieces(wrongCount));
}
