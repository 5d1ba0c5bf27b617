// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct Session;

enum class Outcome { Win, Loss };

// What tells one outcome from the other: its sound, the title of its message and the question
// that tells the word (%1), as source texts to translate in the context "EndGame".
struct OutcomeTexts
{
    const char *cue;
    const char *title;
    const char *prompt;
};

OutcomeTexts outcomeTexts(Outcome outcome);

inline constexpr char FarewellCue[] = "einde.wav";

QString playAgainPrompt(Outcome outcome, const QString &word);
QString farewellMessage();

// The three steps of the end of a game. Each may replace the game window or end the program,
// so whoever calls them does nothing afterwards (docs/click-flow.md).
void EndGame(Session &session, Outcome outcome);
void Replay(Session &session);
void Farewell(Session &session);
