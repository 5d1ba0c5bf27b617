// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "endgame.h"

#include "gamehost.h"
#include "maker.h"
#include "outsidetext.h"
#include "randomsource.h"
#include "session.h"

OutcomeTexts outcomeTexts(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Win:
        return {"applaus.wav", "Congratulations!", "You have guessed the word, it was "};
    case Outcome::Loss:
        break;
    }
    return {"af.wav", "You lose!", "You lose, the word was "};
}

QString playAgainPrompt(Outcome outcome, const QString &word)
{
    // The word is outside text: its control characters are shown as escapes, and its
    // direction cannot turn the message around it.
    return QString::fromUtf8(outcomeTexts(outcome).lead) + outsideText(word)
           + QStringLiteral("\nDo you want to play again?");
}

QString farewellMessage()
{
    return QStringLiteral("Thanks for playing,\nAny comments: e-mail: %1\nhomepage: %2")
        .arg(QLatin1StringView(ContactEmail), QLatin1StringView(HomePage));
}

void EndGame(Session &session, Outcome outcome)
{
    const OutcomeTexts texts = outcomeTexts(outcome);
    session.host.playCue(QString::fromUtf8(texts.cue));
    const QString prompt = playAgainPrompt(outcome, session.host.secretWord());
    if (session.host.askYesNo(QString::fromUtf8(texts.title), prompt))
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
    session.host.tell(QStringLiteral("See you"), farewellMessage());
    session.host.endProgram();
}
