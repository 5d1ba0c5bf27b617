// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What the sound output costs and how soon it is heard, on a private PulseAudio server. Run it
// through tests/with-pulseaudio.sh, which gives it a server with a null sink; with
// TOBRELO_PULSE_SUSPEND_IDLE=1 the server suspends an idle sink after a second:
//
//   TOBRELO_PULSE_SUSPEND_IDLE=1 QT_QPA_PLATFORM=offscreen tests/with-pulseaudio.sh
//       build-bench/bench/bench_cuelatency [ROUNDS]
//
// (one command line).
//
// It prints, in one run:
// - the idle game's wake-ups per second (voluntary context switches of all its threads over
//   10 s, from /proc), before any cue and after one, with the sound server and with none: the
//   game is the real one, run as a child process (tests/soundfaultgame) that waits for a click;
// - the sink's state while the game is idle after a cue (`pactl list sinks short`);
// - the application name of the game's stream while a cue plays (`pactl list sink-inputs`);
// - how soon the win cue is heard after the winning click, against a `paplay` of the same file
//   started at that moment, side by side in one recording of the null sink's monitor. Each
//   round, in turn: the real game window clicked to its win, the time from the click to the
//   first sample above -40 dBFS; and a fresh `paplay applaus.wav`, the time from its start.
//   Each time includes the monitor's own delay (a few milliseconds, the same on both sides).
//   It prints the medians, the median of the per-round ratios and of the differences.
#include "gamefixture.h"
#include "monitorrecorder.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int WaitForSoundMs = 3000;
constexpr int IdleSeconds = 10;

// Voluntary context switches of every thread of `pid`: how often it has gone to sleep and been
// woken.
qint64 wakeUps(qint64 pid)
{
    qint64 total = 0;
    QDirIterator tasks(QStringLiteral("/proc/%1/task").arg(pid), QDir::Dirs | QDir::NoDotAndDotDot);
    while (tasks.hasNext()) {
        QFile status(tasks.next() + QStringLiteral("/status"));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:"))
                total += line.mid(24).trimmed().toLongLong();
    }
    return total;
}

QString pactl(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("pactl"), arguments);
    process.waitForFinished(5000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The real game in a child process, idle between the commands it is sent.
class IdleGame
{
public:
    bool start(const QString &folder, const QProcessEnvironment &environment)
    {
        m_game.setProcessEnvironment(environment);
        m_game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_game.start(QStringLiteral(TOBRELO_FAULT_GAME), {folder});
        return m_game.waitForStarted(10000) && answer("ready");
    }

    ~IdleGame()
    {
        m_game.kill();
        m_game.waitForFinished(5000);
    }

    // Wake-ups per second over IdleSeconds of waiting for a click.
    double idleWakeUpsPerSecond()
    {
        const qint64 before = wakeUps(m_game.processId());
        QThread::sleep(IdleSeconds);
        return double(wakeUps(m_game.processId()) - before) / IdleSeconds;
    }

    // Wins a game, which plays the win cue; `whilePlaying` runs while its box is up.
    bool win(const std::function<void()> &whilePlaying)
    {
        m_game.write("win\n");
        if (!answer("box"))
            return false;
        QThread::msleep(300);
        whilePlaying();
        return answer("ok win");
    }

private:
    bool answer(const QByteArray &start)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 20000) {
            if (m_game.canReadLine()) {
                if (m_game.readLine().startsWith(start))
                    return true;
                continue;
            }
            m_game.waitForReadyRead(50);
        }
        return false;
    }

    QProcess m_game;
};

// The idle game's cost with the environment given, printed.
void measureIdle(const char *setting, const QString &folder, const QProcessEnvironment &environment, bool hasServer)
{
    IdleGame game;
    if (!game.start(folder, environment)) {
        std::printf("  %s: the game did not start\n", setting);
        return;
    }
    QThread::sleep(1); // the first window settles
    const double beforeCue = game.idleWakeUpsPerSecond();
    QString applicationName = QStringLiteral("(no stream)");
    game.win([&] {
        const QRegularExpression name(QStringLiteral("application.name = \"([^\"]*)\""));
        const auto match = name.match(pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")}));
        if (match.hasMatch())
            applicationName = match.captured(1);
    });
    QThread::sleep(3); // the cue plays out, the server's idle timeout passes
    const QString sinks = pactl({QStringLiteral("list"), QStringLiteral("sinks"), QStringLiteral("short")}).trimmed();
    const QString sinkState = sinks.isEmpty() ? QStringLiteral("(none)") : sinks.section(u'\t', -1).trimmed();
    const double afterCue = game.idleWakeUpsPerSecond();
    std::printf("  %-22s idle wake-ups/s before any cue %6.1f, after one %6.1f", setting, beforeCue, afterCue);
    if (hasServer)
        std::printf("; sink while idle: %s; stream while a cue plays: \"%s\"", qPrintable(sinkState),
                    qPrintable(applicationName));
    std::printf("\n");
    std::fflush(stdout);
}

double median(std::vector<double> values)
{
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double ms(qint64 frames)
{
    return frames < 0 ? NAN : frames * 1000.0 / monitor::SampleRate;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    const QString sink = qEnvironmentVariable("TOBRELO_PULSE_SINK");
    if (sink.isEmpty()) {
        std::fprintf(stderr, "bench_cuelatency: run it through tests/with-pulseaudio.sh\n");
        return 2;
    }

    GameFixture game;
    if (!QFile::copy(QStringLiteral(TOBRELO_DATA_DIR "/applaus.wav"), QStringLiteral("applaus.wav"))) {
        std::fprintf(stderr, "bench_cuelatency: cannot copy the cue\n");
        return 1;
    }
    const QString cue = QDir::current().absoluteFilePath(QStringLiteral("applaus.wav"));
    if (!game.start("plum")) {
        std::fprintf(stderr, "bench_cuelatency: the game did not start\n");
        return 1;
    }
    std::printf("The idle game (%d s each):\n", IdleSeconds);
    const QProcessEnvironment withServer = QProcessEnvironment::systemEnvironment();
    QProcessEnvironment withNone = withServer;
    withNone.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent/tobrelo-no-server"));
    const QString folder = QDir::currentPath();
    measureIdle("with a sound server:", folder, withServer, true);
    measureIdle("with none:", folder, withNone, false);

    monitor::MonitorRecorder monitor;
    QString error;
    if (!monitor.start(sink, error, 2)) {
        std::fprintf(stderr, "bench_cuelatency: %s\n", qPrintable(error));
        return 1;
    }

    // Every box is answered Yes once the cue has been heard: the next game is the next round.
    qint64 gameFrames = -1;
    qsizetype clickMark = 0;
    game.answerer->whileShown = [&](const MessageBoxAnswerer::Box &) {
        gameFrames = monitor.framesToSound(clickMark, WaitForSoundMs);
    };

    const std::function<qint64()> sides[] = {
        [&] {
            game.click("plu");
            QTest::qWait(300); // the window has long been up when a game is won
            gameFrames = -1;
            clickMark = monitor.mark();
            game.click("m");
            return gameFrames;
        },
        [&] {
            QProcess paplay;
            const qsizetype from = monitor.mark();
            paplay.start(QStringLiteral("paplay"), {cue});
            const qint64 frames = monitor.framesToSound(from, WaitForSoundMs);
            paplay.kill();
            paplay.waitForFinished(5000);
            return frames;
        },
    };
    const char *names[] = {"game (click to sound)", "paplay (start to sound)"};
    std::vector<double> times[2];
    std::vector<double> ratios;
    std::vector<double> differences;
    std::printf("\nThe win cue against paplay:\n");
    for (int round = 0; round < rounds; ++round) {
        double taken[2];
        for (int turn = 0; turn < 2; ++turn) {
            const int side = (turn + round) % 2; // each side goes first in turn
            taken[side] = ms(sides[side]());
            times[side].push_back(taken[side]);
            monitor.waitForSilence(150);
        }
        ratios.push_back(taken[0] / taken[1]);
        differences.push_back(taken[0] - taken[1]);
        std::printf("round %2d: game %6.1f ms, paplay %6.1f ms\n", round + 1, taken[0], taken[1]);
    }
    std::printf("\nmedians of %d rounds (including the monitor's own delay, the same on both sides):\n", rounds);
    for (int side = 0; side < 2; ++side)
        std::printf("  %-30s %6.1f ms\n", names[side], median(times[side]));
    std::printf("  game / paplay, median of the per-round ratios:      %.2f\n", median(ratios));
    std::printf("  game - paplay, median of the per-round differences: %+.1f ms\n", median(differences));
    return 0;
}
