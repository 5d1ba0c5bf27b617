// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameapplication.h"

#include "gameapp.h"
#include "gameerror.h"
#include "outsidetext.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

namespace {

std::terminate_handler g_previousTerminate = nullptr;

// A want of memory where no catch can take it (in a function that may not throw, such as the
// toolkit's own message output, or outside any event) ends the program as one inside an event
// does when not even the fatal message can be made: at once, silently, with status 1, never
// with an abort and a core dump. Any other reason to terminate is a bug, and keeps the usual
// report and abort.
[[noreturn]] void endWithoutMemory()
{
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::bad_alloc &) {
            std::_Exit(1);
        } catch (...) {
        }
    }
    if (g_previousTerminate)
        g_previousTerminate();
    std::abort();
}

} // namespace

GameApplication::GameApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    g_previousTerminate = std::set_terminate(endWithoutMemory);
}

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
