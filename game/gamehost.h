// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;

// What the end of a game needs from the windows and the sound: GameApp (ui/gameapp.h)
// implements it, and tests drive the whole flow through it with scripted answers.
class GameHost
{
public:
    virtual ~GameHost() = default;

    virtual void playCue(const QString &fileName) = 0;
    // A modal question with Yes and No, Yes the default button, no icon; true for Yes.
    virtual bool askYesNo(const QString &title, const QString &prompt) = 0;
    // A modal message with an OK button and no icon.
    virtual void tell(const QString &title, const QString &message) = 0;
    // The secret word of the running game, as the game window holds it.
    virtual QString secretWord() const = 0;
    // Unloads the game window and shows a new one, whose game start runs before it is shown.
    virtual void reloadWindow() = 0;
    // Ends the program at once; nothing of the game runs after it.
    virtual void endProgram() = 0;
};
