// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A game start (a new game window: word choice, load, shown and drawn) and a replay (the Yes
// answer at the end of a game: close the files, unload the window, load and show a new one),
// on the real window. Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.
//
// The first game start of the process is measured on its own: it pays for what is done once
// per run (fonts, pictures parsed, styles), which a replay no longer does.
#include "benchratios.h"
#include "endgame.h"
#include "gameapp.h"
#include "vorlap.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Lets the window reach the screen and be drawn once: what the player waits for.
void waitUntilShown(QWidget *window)
{
    QWindow *handle = window->windowHandle();
    while (!handle->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void noExit(int) {}

// The offscreen platform warns at every window that it cannot pass on size hints; that says
// nothing about the game and would bury the figures.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    if (type == QtFatalMsg)
        std::abort();
}

void BM_GameStart(benchmark::State &state)
{
    for (auto _ : state) {
        auto game = std::make_unique<GameApp>(noExit);
        if (!game->start()) {
            state.SkipWithError("the game did not start");
            return;
        }
        waitUntilShown(game->window());
        state.PauseTiming();
        game.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

void BM_Replay(benchmark::State &state)
{
    GameApp game(noExit);
    if (!game.start()) {
        state.SkipWithError("the game did not start");
        return;
    }
    waitUntilShown(game.window());
    for (auto _ : state) {
        Replay(game.session());
        waitUntilShown(game.window());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

// Registered first, so that its one start is the first of the process, and never repeated.
BENCHMARK(BM_GameStart)->Name("BM_FirstGameStart")->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Replay)->Unit(benchmark::kMillisecond);

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    qInstallMessageHandler(quietMessages);
    QApplication application(argc, argv);
    QTemporaryDir folder;
    for (const char *file : {"engwoord.dat", "applaus.wav", "af.wav", "einde.wav"}) {
        const QString name = QString::fromLatin1(file);
        QFile::copy(QStringLiteral(TOBRELO_DATA_DIR "/") + name, folder.filePath(name));
    }
    QDir::setCurrent(folder.path());

    RatioReporter reporter({{"replay / game start", "BM_Replay", "BM_GameStart"},
                            {"replay / first game start", "BM_Replay", "BM_FirstGameStart/iterations:1/repeats:1"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // For scripts: the replay's median (or mean) time in milliseconds.
    if (reporter.seconds("BM_Replay") >= 0)
        std::printf("replay_ms %.3f\n", reporter.seconds("BM_Replay") * 1e3);
    return 0;
}
