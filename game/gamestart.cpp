// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamestart.h"

#include "characters.h"
#include "gameerror.h"
#include "module1.h"
#include "plural.h"
#include "randomsource.h"
#include "session.h"
#include "wordlist.h"

#include <QCoreApplication>

namespace {

[[noreturn]] void failTooLong(const QString &word, qint64 length)
{
    throw GameError(QCoreApplication::translate("GameStart", "The word \"%1\" chosen from the word list has %n character(s); "
                                                             "a word may have at most %2.",
                                                nullptr, countForText(length))
                        .arg(forMessage(word))
                        .arg(TextCells::Last));
}

} // namespace

QString chooseGameWord(Session &session)
{
    RandomSource random;
    random.seed(session.timeOfDay());
    // The one draw of the game start. Nothing it yields depends on the file, so it is made
    // before the reading, which then keeps only the word it lands on.
    const float r = random.next();
    const Word word = chooseWord(session.channels, r, TextCells::Last);
    if (word.length > TextCells::Last)
        failTooLong(word.text, word.length);
    return word.text;
}

void startWord(Module1 &state, const QString &raad)
{
    const QStringList letters = characters(raad);
    if (letters.size() > TextCells::Last)
        failTooLong(raad, letters.size());
    for (int i = 1; i <= int(letters.size()); ++i) {
        state.Letters(i) = letters[i - 1];
        state.Shown(i) = QStringLiteral(".");
    }
}
