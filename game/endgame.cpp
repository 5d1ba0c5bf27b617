// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "endgame.h"

#include "gamehost.h"
#include "maker.h"
#include "outsidetext.h"
#include "randomsource.h"
#include "session.h"

#include <QCoreApplication>

OutcomeTexts outcomeTexts(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Win:
        return {"applaus.wav", QT_TRANSLATE_NOOP("EndGame", "Congratulations!"),
                QT_TRANSLATE_NOOP("EndGame", "You have guessed the word, it was %1\nDo you want to play again?")};
    case Outcome::Loss:
        break;
    }
    return {"af.wav", QT_TRANSLATE_NOOP("EndGame", "You lose!"),
            QT_TRANSLATE_NOOP("EndGame", "You lose, the word was %1\nDo you want to play again?")};
}

QString playAgainPrompt(Outcome outcome, const QString &word)
{
    // The word is outside text: its control characters are shown as escapes, and its
    // direction cannot turn the message around it.
    return QCoreApplication::translate("EndGame", outcomeTexts(outcome).prompt).arg(outsideText(word));
}

QString farewellMessage()
{
    //: The farewell message; %1 is the maker's e-mail address, %2 the maker's home page.
    return QCoreApplication::translate("EndGame", "Thanks for playing,\nAny comments: e-mail: %1\nhomepage: %2")
        .arg(QLatin1StringView(ContactEmail), QLatin1StringView(HomePage));
}

void EndGame(Session &session, Outcome outcome)
{
    const OutcomeTexts texts = outcomeTexts(outcome);
    session.host.playCue(QString::fromUtf8(texts.cue));
    const QString prompt = playAgainPrompt(outcome, session.host.secretWord());
    if (session.host.askYesNo(QCoreApplication::translate("EndGame", texts.title), prompt))
        Replay(session);
    else
        Farewell(session);
}

void Replay(Session &session)
{
    session.channels.closeAll();
    session.module1.WrongCount = 0;
    session.host.reloadWindow();
}

void Farewell(Session &session)
{
    session.host.playCue(QString::fromLatin1(FarewellCue));
    //: The title of the farewell message.
    session.host.tell(QCoreApplication::translate("EndGame", "See you"), farewellMessage());
    session.host.endProgram();
}
