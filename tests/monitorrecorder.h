// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Records what a PulseAudio sink plays, from its monitor, with parec, and measures it: the
// one recorder of the sound tests and the cue latency benchmark.

#include <QByteArrayView>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

namespace monitor {

// The sink's monitor is recorded as the server's own format, so nothing is converted on the way.
constexpr int SampleRate = 44100;
constexpr int RecordedChannels = 2;
constexpr int RecordedFrameBytes = 2 * RecordedChannels;
// A 10 ms block counts as sound above about -46 dBFS: far below any of the cues' bodies, far
// above the exact zeros of a null sink playing nothing.
constexpr int BlockFrames = SampleRate / 100;
constexpr double SoundBlockRms = 0.005;

// How loud a stretch of 16-bit audio is, in parts of full scale.
struct Loudness
{
    double rms = 0;
    double peak = 0;
    double soundSeconds = 0; // the 10 ms blocks that hold sound, added up
    double seconds = 0;
};

inline Loudness measure(QByteArrayView pcm, int channels)
{
    const qsizetype samples = pcm.size() / 2;
    const qsizetype frames = samples / channels;
    Loudness loudness;
    if (frames == 0)
        return loudness;
    double total = 0;
    double block = 0;
    int blockFrames = 0;
    int soundBlocks = 0;
    for (qsizetype frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < channels; ++channel) {
            const qint16 raw = qFromLittleEndian<qint16>(pcm.data() + 2 * (frame * channels + channel));
            const double value = raw / 32768.0;
            total += value * value;
            block += value * value;
            loudness.peak = std::max(loudness.peak, std::abs(value));
        }
        if (++blockFrames == BlockFrames) {
            if (std::sqrt(block / (BlockFrames * channels)) > SoundBlockRms)
                ++soundBlocks;
            block = 0;
            blockFrames = 0;
        }
    }
    loudness.rms = std::sqrt(total / double(frames * channels));
    loudness.soundSeconds = soundBlocks * double(BlockFrames) / SampleRate;
    loudness.seconds = double(frames) / SampleRate;
    return loudness;
}

inline QString describe(const Loudness &loudness)
{
    return QStringLiteral("RMS %1 (%2 dBFS), peak %3 (%4 dBFS), sound in %5 s of %6 s")
        .arg(loudness.rms, 0, 'f', 5)
        .arg(20 * std::log10(std::max(loudness.rms, 1e-9)), 0, 'f', 1)
        .arg(loudness.peak, 0, 'f', 5)
        .arg(20 * std::log10(std::max(loudness.peak, 1e-9)), 0, 'f', 1)
        .arg(loudness.soundSeconds, 0, 'f', 2)
        .arg(loudness.seconds, 0, 'f', 2);
}

// Notes how long the machine holds this program up: a thread asks to wake every 2 ms and
// keeps the longest it was made to wait past that. Where the sound leaves from the program's
// own threads (under Wine, whose sound driver runs inside the program), a hold-up of a few
// tens of milliseconds is heard as a gap however well the program feeds its output, so a
// recording made meanwhile tells nothing of the program's own doing.
class HoldUpWatch
{
public:
    // A hold-up this long can break the sound up.
    static constexpr std::chrono::milliseconds Disturbing{25};

    HoldUpWatch() : m_thread([this] { run(); }) {}
    ~HoldUpWatch()
    {
        m_isDone = true;
        m_thread.join();
    }
    HoldUpWatch(const HoldUpWatch &) = delete;
    HoldUpWatch &operator=(const HoldUpWatch &) = delete;

    void reset() { m_longest = 0; }
    // The longest hold-up since the watch started or was reset.
    std::chrono::milliseconds longest() const { return std::chrono::milliseconds(m_longest.load()); }
    bool wasDisturbed() const { return longest() >= Disturbing; }

private:
    void run()
    {
        using namespace std::chrono;
        constexpr milliseconds Tick{2};
        auto before = steady_clock::now();
        while (!m_isDone) {
            std::this_thread::sleep_for(Tick);
            const auto now = steady_clock::now();
            const long long late = duration_cast<milliseconds>(now - before - Tick).count();
            if (late > m_longest)
                m_longest = late;
            before = now;
        }
    }

    std::atomic<bool> m_isDone{false};
    std::atomic<long long> m_longest{0};
    std::thread m_thread; // last: it runs on the members above
};

// Records what the null sink plays, from its monitor, for as long as it runs.
class MonitorRecorder : public QObject
{
public:
    ~MonitorRecorder() override { stop(); }

    // `latencyMs` is the recording's own buffer: small to time a sound's start closely.
    bool start(const QString &sink, QString &error, int latencyMs = 20)
    {
        // Under Wine a Windows program cannot read a Unix program's output: there the launcher
        // (packaging/windows/wine-run.sh) records the monitor itself, into a file that grows.
        if (const QString path = qEnvironmentVariable("TOBRELO_PULSE_RECORDING"); !path.isEmpty())
            return follow(path, error);
        connect(&m_parec, &QProcess::readyReadStandardOutput, this, &MonitorRecorder::collect);
        m_parec.start(QStringLiteral("parec"),
                      {QStringLiteral("--device=%1.monitor").arg(sink), QStringLiteral("--raw"),
                       QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(SampleRate),
                       QStringLiteral("--channels=%1").arg(RecordedChannels),
                       QStringLiteral("--latency-msec=%1").arg(latencyMs)});
        if (!m_parec.waitForStarted(10000)) {
            error = QStringLiteral("parec did not start: ") + m_parec.errorString();
            return false;
        }
        // The monitor sends a steady stream even of silence, so its first bytes say the
        // recording runs.
        QElapsedTimer waited;
        waited.start();
        while (m_data.isEmpty() && m_parec.state() == QProcess::Running && waited.elapsed() < 10000)
            QTest::qWait(10);
        if (m_data.isEmpty()) {
            error = QStringLiteral("parec recorded nothing: ")
                    + QString::fromLocal8Bit(m_parec.readAllStandardError());
            return false;
        }
        return true;
    }

    // Where the recording has got to, as a position in it.
    qsizetype mark()
    {
        collect();
        return m_data.size() - m_data.size() % RecordedFrameBytes;
    }

    // Waits up to `ms` for a 10 ms block with sound after `from`, and says whether one came.
    bool waitForSound(qsizetype from, int ms)
    {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            const qsizetype to = mark();
            const qsizetype blockBytes = BlockFrames * RecordedFrameBytes;
            for (qsizetype at = from; at + blockBytes <= to; at += blockBytes)
                if (between(at, at + blockBytes).soundSeconds > 0)
                    return true;
            if (waited.elapsed() > ms)
                return false;
            QTest::qWait(10);
        }
    }

    // Waits until the recording has been exactly silent for `ms`, so that what an earlier
    // cue left in the sink has come through.
    bool waitForSilence(int ms)
    {
        QElapsedTimer waited;
        waited.start();
        qsizetype quietFrom = mark();
        while (waited.elapsed() < 10000) {
            QTest::qWait(10);
            const qsizetype to = mark();
            for (qsizetype at = quietFrom; at < to; at += 2)
                if (qFromLittleEndian<qint16>(m_data.constData() + at) != 0)
                    quietFrom = at - at % RecordedFrameBytes + RecordedFrameBytes;
            if (to - quietFrom >= qsizetype(ms) * SampleRate / 1000 * RecordedFrameBytes)
                return true;
        }
        return false;
    }

    // The longest run of exact silence between the first and the last sample above -40 dBFS
    // in [from, to), in frames: a tone that came through whole has none.
    qsizetype longestGap(qsizetype from, qsizetype to) const
    {
        auto value = [&](qsizetype frame) {
            return qFromLittleEndian<qint16>(m_data.constData() + frame * RecordedFrameBytes) / 32768.0;
        };
        from /= RecordedFrameBytes;
        to /= RecordedFrameBytes;
        while (from < to && std::abs(value(from)) < 0.01)
            ++from;
        while (to > from && std::abs(value(to - 1)) < 0.01)
            --to;
        qsizetype longest = 0;
        qsizetype run = 0;
        for (qsizetype frame = from; frame < to; ++frame) {
            run = value(frame) == 0 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return longest;
    }

    // Frames from `from` (a mark) to the first sample above -40 dBFS, waiting up to `ms` for
    // it; -1 when none comes.
    qint64 framesToSound(qsizetype from, int ms)
    {
        QElapsedTimer waited;
        waited.start();
        qsizetype at = from / RecordedFrameBytes;
        for (;;) {
            const qsizetype to = mark() / RecordedFrameBytes;
            for (; at < to; ++at)
                for (int channel = 0; channel < RecordedChannels; ++channel)
                    if (std::abs(qFromLittleEndian<qint16>(m_data.constData() + at * RecordedFrameBytes + 2 * channel)) > 327)
                        return at - from / RecordedFrameBytes;
            if (waited.elapsed() > ms)
                return -1;
            QTest::qWait(1);
        }
    }

    // The largest change between two successive samples of a channel in [from, to), in parts
    // of full scale: a sound cut off mid-wave shows as one far larger than the wave's own.
    // `at` is where it lies, as a mark.
    double largestStep(qsizetype from, qsizetype to, qsizetype *at = nullptr) const
    {
        auto value = [&](qsizetype frame, int channel) {
            return qFromLittleEndian<qint16>(m_data.constData() + frame * RecordedFrameBytes + 2 * channel) / 32768.0;
        };
        double largest = 0;
        for (qsizetype frame = from / RecordedFrameBytes + 1; frame < to / RecordedFrameBytes; ++frame)
            for (int channel = 0; channel < RecordedChannels; ++channel)
                if (const double step = std::abs(value(frame, channel) - value(frame - 1, channel)); step > largest) {
                    largest = step;
                    if (at)
                        *at = frame * RecordedFrameBytes;
                }
        return largest;
    }

    // The mark just past the last sample that is not exact silence in [from, to); `from` when
    // all of it is silent.
    qsizetype endOfSound(qsizetype from, qsizetype to) const
    {
        for (qsizetype at = to - to % RecordedFrameBytes; at > from; at -= RecordedFrameBytes)
            for (int channel = 0; channel < RecordedChannels; ++channel)
                if (qFromLittleEndian<qint16>(m_data.constData() + at - RecordedFrameBytes + 2 * channel) != 0)
                    return at;
        return from;
    }

    bool isRunning() const { return m_recording.isOpen() || m_parec.state() == QProcess::Running; }

    Loudness between(qsizetype from, qsizetype to) const
    {
        return measure(QByteArrayView(m_data).sliced(from, to - from), RecordedChannels);
    }

    void stop()
    {
        m_recording.close();
        if (m_parec.state() == QProcess::NotRunning)
            return;
        m_parec.terminate();
        if (!m_parec.waitForFinished(5000))
            m_parec.kill();
        m_parec.waitForFinished(5000);
    }

private:
    bool follow(const QString &path, QString &error)
    {
        m_recording.setFileName(path);
        if (!m_recording.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            error = QStringLiteral("cannot read the recording %1: %2").arg(path, m_recording.errorString());
            return false;
        }
        const qint64 size = m_recording.size();
        m_recording.seek(size - size % RecordedFrameBytes);
        QElapsedTimer waited;
        waited.start();
        while (m_data.isEmpty() && waited.elapsed() < 10000) {
            QTest::qWait(10);
            collect();
        }
        if (m_data.isEmpty()) {
            error = QStringLiteral("the recording %1 does not grow").arg(path);
            return false;
        }
        return true;
    }

    void collect()
    {
        m_data += m_recording.isOpen() ? m_recording.readAll() : m_parec.readAllStandardOutput();
    }

    QFile m_recording; // the launcher's recording, under Wine
    QProcess m_parec;
    QByteArray m_data;
};

} // namespace monitor
