// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The real game, driven line by line from standard input, for tst_soundfaults, which runs it
// as a child process so that its end and its exit status are real:
//
//   soundfaultgame FOLDER
//
// plays in FOLDER (its word list holds the one word "plum"; its cues are whatever lies there).
// It prints "ready" once the first game is up, then answers each command:
//   win   the winning letters clicked, "Congratulations!" answered Yes: "ok win MS"
//   slow win  the same, its box held up for SlowHoldBoxMs, as a player who reads slowly
//   lose  ten wrong letters clicked, "You lose!" answered Yes:          "ok lose MS"
//   quit  the winning letters, No, then OK to the farewell:             "ok quit MS",
//         and the program ends as the game ends it, with the game's exit status.
// Each message box, as it comes up, prints "box MS" (MS: from the command to the box) and is
// held up for HoldBoxMs, as a player reads it, so that its cue is heard before the next game's
// window replaces the control that plays it.
#include "gameapplication.h"
#include "gamefixture.h"

#include <QElapsedTimer>
#include <QSocketNotifier>

#include <cstdio>
#include <cstdlib>

constexpr int HoldBoxMs = 1500;
constexpr int SlowHoldBoxMs = 6000;

#include <unistd.h>

int main(int argc, char *argv[])
{
    // The program's own application object, so that a failure on the click path (a want of
    // memory under an address-space limit) ends the game as it ends the program.
    GameApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundfaultgame FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    int status = -1;
    {
        GameFixture game;
        application.setGame(game.game.get());
        if (!QDir::setCurrent(folder) || !game.game->start()) {
            std::fprintf(stderr, "soundfaultgame: the game did not start in %s\n", argv[1]);
            return 2;
        }
        // The answerer looks for a box every few milliseconds: it runs only while a command
        // does, so that the game waiting for one is as idle as the game itself.
        game.answerer.reset();
        std::printf("ready\n");
        std::fflush(stdout);

        QByteArray input;
        QSocketNotifier notifier(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
            char buffer[256];
            const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (got <= 0) {
                notifier.setEnabled(false);
                QCoreApplication::exit(3);
                return;
            }
            input.append(buffer, got);
            QElapsedTimer timer;
            for (qsizetype end; (end = input.indexOf('\n')) >= 0;) {
                const QByteArray command = input.left(end).trimmed();
                input.remove(0, end + 1);
                timer.start();
                game.answerer = std::make_unique<MessageBoxAnswerer>();
                const int holdMs = command == "slow win" ? SlowHoldBoxMs : HoldBoxMs;
                game.answerer->whileShown = [&, holdMs](const MessageBoxAnswerer::Box &) {
                    std::printf("box %lld\n", timer.elapsed());
                    std::fflush(stdout);
                    QTest::qWait(holdMs);
                };
                if (command == "win" || command == "slow win") {
                    game.answerer->script({QMessageBox::Yes});
                    game.click("plum");
                } else if (command == "lose") {
                    game.answerer->script({QMessageBox::Yes});
                    game.click("abcdefghij");
                } else if (command == "quit") {
                    game.answerer->script({QMessageBox::No, QMessageBox::Ok});
                    game.click("plum");
                } else {
                    game.answerer.reset();
                    std::printf("unknown %s\n", command.constData());
                    std::fflush(stdout);
                    continue;
                }
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                game.answerer.reset();
                std::printf("ok %s %lld\n", command.constData(), timer.elapsed());
                std::fflush(stdout);
                if (!game.abandoned.isEmpty())
                    std::_Exit(game.abandoned.first());
                if (!game.exits.isEmpty()) {
                    status = game.exits.first();
                    QCoreApplication::exit(status);
                    return;
                }
            }
        });
        QApplication::exec();
    }
    return status;
}
