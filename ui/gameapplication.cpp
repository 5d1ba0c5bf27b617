// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameapplication.h"

#include "gameapp.h"
#include "gameerror.h"
#include "outsidetext.h"

#include <cstdio>
#include <cstdlib>
#include <new>

GameApplication::GameApplication(int &argc, char **argv) : QApplication(argc, argv) {}

void GameApplication::setGame(GameApp *game)
{
    m_game = game;
}

bool GameApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const GameError &error) {
        if (!m_game) {
            std::fprintf(stderr, "tobrelo: %s\n", qUtf8Printable(forTerminal(error.message())));
            std::_Exit(1);
        }
        m_game->fail(error);
    } catch (const std::bad_alloc &) {
        if (!m_game)
            std::_Exit(1);
        m_game->failForWantOfMemory();
    }
    // The event is taken as handled: nothing of the game runs after its fatal message.
    return true;
}
