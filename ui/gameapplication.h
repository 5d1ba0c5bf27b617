// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QPointer>

class GameApp;

// The program's application object. Every event passes through notify(): a click, a change
// event, a menu command, a timer, a paint. That makes it the one boundary that no exception
// crosses, since none may cross Qt's event loop: a GameError thrown while an event is handled
// goes to the game's fatal message, and so does a want of memory (std::bad_alloc), which ends
// the program silently when not even the message can be made. A want of memory that no catch
// can take (thrown where the toolkit may not throw) ends the program silently with status 1
// too, rather than with an abort.
class GameApplication : public QApplication
{
    Q_OBJECT

public:
    GameApplication(int &argc, char **argv);

    // The running game, which takes the failures. Until there is one, a failure ends the
    // program at once with status 1.
    void setGame(GameApp *game);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    QPointer<GameApp> m_game;
};
