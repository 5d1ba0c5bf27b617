// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// How soon the win cue is heard after the winning click, against a `paplay` of the same file
// started at that moment, on the same PulseAudio server, side by side in one run. Run it
// through tests/with-pulseaudio.sh, which gives it a private server with a null sink:
//
//   QT_QPA_PLATFORM=offscreen tests/with-pulseaudio.sh build-bench/bench/bench_cuelatency [ROUNDS]
//
// The null sink's monitor is recorded with parec all the while. Each round, in turn:
// - game: the real game window is clicked to its win (the last letter), and the time runs
//   from the click to the first sample above -40 dBFS on the monitor;
// - paplay: a fresh `paplay applaus.wav` is started, and the time runs from its start;
// - QSoundEffect: a QSoundEffect is given the file and told to play, as the sound control did
//   before it read the cues itself.
// Each time is counted in samples of the recording from the moment of the click or start, so
// each includes the monitor's own delay in handing over what the sink played (a few
// milliseconds, the same on every side). It prints the medians, the median of the per-round
// ratios to paplay, and the median of the per-round differences.
#include "gamefixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Rate = 44100;
constexpr int Channels = 2;
constexpr int FrameBytes = 2 * Channels;
constexpr double Threshold = 0.01; // -40 dBFS
constexpr int WaitForSoundMs = 3000;

class Monitor : public QObject
{
public:
    bool start(const QString &sink)
    {
        connect(&m_parec, &QProcess::readyReadStandardOutput, this, [this] { collect(); });
        m_parec.start(QStringLiteral("parec"),
                      {QStringLiteral("--device=%1.monitor").arg(sink), QStringLiteral("--raw"),
                       QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(Rate),
                       QStringLiteral("--channels=%1").arg(Channels), QStringLiteral("--latency-msec=2")});
        if (!m_parec.waitForStarted(10000))
            return false;
        QElapsedTimer waited;
        waited.start();
        while (m_data.isEmpty() && waited.elapsed() < 10000)
            QTest::qWait(5);
        return !m_data.isEmpty();
    }

    ~Monitor() override
    {
        m_parec.kill();
        m_parec.waitForFinished(5000);
    }

    qsizetype mark()
    {
        collect();
        return m_data.size() / FrameBytes;
    }

    // Frames from `from` to the first one above the threshold, or -1 when none comes in time.
    qint64 framesToSound(qsizetype from)
    {
        QElapsedTimer waited;
        waited.start();
        qsizetype at = from;
        while (waited.elapsed() < WaitForSoundMs) {
            const qsizetype to = mark();
            for (; at < to; ++at) {
                for (int channel = 0; channel < Channels; ++channel) {
                    const qint16 v = qFromLittleEndian<qint16>(m_data.constData() + at * FrameBytes + 2 * channel);
                    if (std::abs(v / 32768.0) > Threshold)
                        return at - from;
                }
            }
            QTest::qWait(1);
        }
        return -1;
    }

    // Waits until the monitor has been silent for `ms`.
    void waitForSilence(int ms)
    {
        QElapsedTimer waited;
        waited.start();
        qsizetype quietFrom = mark();
        while (waited.elapsed() < 10000) {
            QTest::qWait(20);
            const qsizetype to = mark();
            for (qsizetype at = quietFrom; at < to; ++at)
                if (qFromLittleEndian<qint16>(m_data.constData() + at * FrameBytes) != 0)
                    quietFrom = at + 1;
            if (to - quietFrom >= qsizetype(ms) * Rate / 1000)
                return;
        }
    }

private:
    void collect() { m_data += m_parec.readAllStandardOutput(); }

    QProcess m_parec;
    QByteArray m_data;
};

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
    return frames < 0 ? NAN : frames * 1000.0 / Rate;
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
    Monitor monitor;
    if (!monitor.start(sink)) {
        std::fprintf(stderr, "bench_cuelatency: parec records nothing\n");
        return 1;
    }

    // Every box is answered Yes once the cue has been heard: the next game is the next round.
    qint64 gameFrames = -1;
    qsizetype clickMark = 0;
    game.answerer->whileShown = [&](const MessageBoxAnswerer::Box &) { gameFrames = monitor.framesToSound(clickMark); };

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
            const qint64 frames = monitor.framesToSound(from);
            paplay.kill();
            paplay.waitForFinished(5000);
            return frames;
        },
        [&] {
            const qsizetype from = monitor.mark();
            auto effect = std::make_unique<QSoundEffect>();
            effect->setSource(QUrl::fromLocalFile(cue));
            effect->play();
            const qint64 frames = monitor.framesToSound(from);
            effect.reset();
            return frames;
        },
    };
    const char *names[] = {"game (click to sound)", "paplay (start to sound)", "QSoundEffect (play to sound)"};
    std::vector<double> times[3];
    std::vector<double> ratios[2];
    std::vector<double> differences;
    for (int round = 0; round < rounds; ++round) {
        double taken[3];
        for (int turn = 0; turn < 3; ++turn) {
            const int side = (turn + round) % 3; // each side goes first in turn
            taken[side] = ms(sides[side]());
            times[side].push_back(taken[side]);
            monitor.waitForSilence(150);
        }
        ratios[0].push_back(taken[0] / taken[1]);
        ratios[1].push_back(taken[2] / taken[1]);
        differences.push_back(taken[0] - taken[1]);
        std::printf("round %2d: game %6.1f ms, paplay %6.1f ms, QSoundEffect %6.1f ms\n", round + 1, taken[0],
                    taken[1], taken[2]);
    }
    std::printf("\nmedians of %d rounds (including the monitor's own delay, the same on every side):\n", rounds);
    for (int side = 0; side < 3; ++side)
        std::printf("  %-30s %6.1f ms\n", names[side], median(times[side]));
    std::printf("  game / paplay, median of the per-round ratios:         %.2f\n", median(ratios[0]));
    std::printf("  game - paplay, median of the per-round differences:    %+.1f ms\n", median(differences));
    std::printf("  QSoundEffect / paplay, median of the per-round ratios: %.2f\n", median(ratios[1]));
    return 0;
}
