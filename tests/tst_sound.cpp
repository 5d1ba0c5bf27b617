// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefixture.h"
#include "mmcontrol.h"
#include "vorlap.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSoundEffect>
#include <QTest>
#include <QUrl>
#include <QtEndian>

#include <algorithm>
#include <cmath>

using Box = MessageBoxAnswerer::Box;

namespace {

// The sink's monitor is recorded as the server's own format, so nothing is converted on the way.
constexpr int SampleRate = 44100;
constexpr int RecordedChannels = 2;
constexpr int RecordedFrameBytes = 2 * RecordedChannels;
// A 10 ms block counts as sound above about -46 dBFS: far below any of the cues' bodies, far
// above the exact zeros of a null sink playing nothing.
constexpr int BlockFrames = SampleRate / 100;
constexpr double SoundBlockRms = 0.005;
// How long a message box stays up before it is answered: longer than any of the cues.
constexpr int HoldBoxMs = 2500;

// How loud a stretch of 16-bit audio is, in parts of full scale.
struct Loudness
{
    double rms = 0;
    double peak = 0;
    double soundSeconds = 0; // the 10 ms blocks that hold sound, added up
    double seconds = 0;
};

Loudness measure(QByteArrayView pcm, int channels)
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

QString describe(const Loudness &loudness)
{
    return QStringLiteral("RMS %1 (%2 dBFS), peak %3 (%4 dBFS), sound in %5 s of %6 s")
        .arg(loudness.rms, 0, 'f', 5)
        .arg(20 * std::log10(std::max(loudness.rms, 1e-9)), 0, 'f', 1)
        .arg(loudness.peak, 0, 'f', 5)
        .arg(20 * std::log10(std::max(loudness.peak, 1e-9)), 0, 'f', 1)
        .arg(loudness.soundSeconds, 0, 'f', 2)
        .arg(loudness.seconds, 0, 'f', 2);
}

// The samples of a 16-bit PCM mono WAV file: the body of its "data" chunk.
QByteArray wavSamples(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray wav = file.readAll();
    if (!wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return {};
    for (qsizetype at = 12; at + 8 <= wav.size();) {
        const quint32 size = qFromLittleEndian<quint32>(wav.constData() + at + 4);
        if (wav.mid(at, 4) == "data")
            return wav.mid(at + 8, size);
        at += 8 + size + (size & 1);
    }
    return {};
}

QString dataFile(const char *name)
{
    return QStringLiteral(TOBRELO_DATA_DIR "/") + QLatin1StringView(name);
}

// Copies the shipped cues into the current folder, where the game looks for them.
bool copyCues()
{
    for (const char *cue : {"applaus.wav", "af.wav", "einde.wav"})
        if (!QFile::copy(dataFile(cue), QLatin1StringView(cue)))
            return false;
    return true;
}

void writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(name));
    file.write(bytes);
}

// A well-formed WAV file of 32-bit float samples: a format the sound control's device does
// not play, though its header is in order.
QByteArray floatWav()
{
    const quint32 frames = SampleRate / 2;
    QByteArray samples(frames * 4, '\0');
    for (quint32 i = 0; i < frames; ++i)
        qToLittleEndian<float>(float(0.5 * std::sin(i * 0.06)), samples.data() + 4 * i);
    QByteArray wav;
    auto u32 = [&](quint32 value) { wav.append(reinterpret_cast<const char *>(&value), 4); };
    auto u16 = [&](quint16 value) { wav.append(reinterpret_cast<const char *>(&value), 2); };
    wav += "RIFF";
    u32(4 + 8 + 16 + 8 + samples.size());
    wav += "WAVEfmt ";
    u32(16);
    u16(3); // IEEE float
    u16(1);
    u32(SampleRate);
    u32(SampleRate * 4);
    u16(4);
    u16(32);
    wav += "data";
    u32(samples.size());
    return wav + samples;
}

// Records what the null sink plays, from its monitor, for as long as it runs.
class MonitorRecorder : public QObject
{
public:
    ~MonitorRecorder() override { stop(); }

    bool start(const QString &sink, QString &error)
    {
        connect(&m_parec, &QProcess::readyReadStandardOutput, this, &MonitorRecorder::collect);
        m_parec.start(QStringLiteral("parec"),
                      {QStringLiteral("--device=%1.monitor").arg(sink), QStringLiteral("--raw"),
                       QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(SampleRate),
                       QStringLiteral("--channels=%1").arg(RecordedChannels),
                       QStringLiteral("--latency-msec=20")});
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

    Loudness between(qsizetype from, qsizetype to) const
    {
        return measure(QByteArrayView(m_data).sliced(from, to - from), RecordedChannels);
    }

    void stop()
    {
        if (m_parec.state() == QProcess::NotRunning)
            return;
        m_parec.terminate();
        if (!m_parec.waitForFinished(5000))
            m_parec.kill();
        m_parec.waitForFinished(5000);
    }

private:
    void collect() { m_data += m_parec.readAllStandardOutput(); }

    QProcess m_parec;
    QByteArray m_data;
};

// What the player would hear while one message box was up.
struct HeldBox
{
    QString title;
    QString cueAtShow; // the file the sound control's device had open when the box came up
    bool wasPlayingAtShow = false;
    qsizetype from = 0;
    qsizetype to = 0;
};

// Writes down, for every opening of a device on the sound control, what the control had
// been told by then.
class OpenSpy : public QObject
{
public:
    explicit OpenSpy(MMControl &control) : m_control(control) { control.installEventFilter(this); }

    QStringList opens;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_control && event->type() == QEvent::ChildAdded)
            opens << m_control.FileName() + QLatin1Char(' ') + m_control.Command();
        return false;
    }

private:
    MMControl &m_control;
};

} // namespace

class SoundTest : public QObject
{
    Q_OBJECT

private slots:
    void playCueMakesTheThreeSettingsInOrder_data();
    void playCueMakesTheThreeSettingsInOrder();
    void secondOpenReplacesTheDevice();
    void controlIsAHiddenChildOfTheWindowAndDiesWithIt();
    void unplayableCueNeitherThrowsNorStopsTheGame_data();
    void unplayableCueNeitherThrowsNorStopsTheGame();

    void cueComesOutOfTheSpeakersWhileTheBoxIsUp_data();
    void cueComesOutOfTheSpeakersWhileTheBoxIsUp();
    void speakersStaySilentWithoutACue();

};

// Only a machine that cannot have PulseAudio at all skips the speaker tests; with-pulseaudio.sh
// says so. A server that does not start has already failed the run there.
#define REQUIRE_PULSE_SINK(sink)                                                                    \
    if (const QString missing = qEnvironmentVariable("TOBRELO_PULSE_MISSING"); !missing.isEmpty())  \
        QSKIP(qPrintable(QStringLiteral("no PulseAudio here: ") + missing));                        \
    const QString sink = qEnvironmentVariable("TOBRELO_PULSE_SINK");                                \
    QVERIFY2(!sink.isEmpty(), "no PulseAudio server to play to: run this test through tests/with-pulseaudio.sh")

void SoundTest::playCueMakesTheThreeSettingsInOrder_data()
{
    QTest::addColumn<QString>("cue");
    QTest::newRow("win") << "applaus.wav";
    QTest::newRow("loss") << "af.wav";
    QTest::newRow("farewell") << "einde.wav";
}

void SoundTest::playCueMakesTheThreeSettingsInOrder()
{
    QFETCH(QString, cue);
    GameFixture game;
    QVERIFY(copyCues());
    QWidget parent;
    MMControl control(&parent);
    OpenSpy spy(control);

    PlayCue(control, cue);

    // The device was opened once, on the file already named, by the command "open" ...
    QCOMPARE(spy.opens, QStringList({cue + " open"}));
    QVERIFY(control.device());
    QCOMPARE(control.device()->source(), QUrl::fromLocalFile(QDir::current().absoluteFilePath(cue)));
    // ... and then told to play, which is the last command the control holds.
    QCOMPARE(control.Command(), QStringLiteral("play"));
    QCOMPARE(control.FileName(), cue);
    QCOMPARE(control.device()->loopsRemaining(), 1);
}

void SoundTest::secondOpenReplacesTheDevice()
{
    GameFixture game;
    QVERIFY(copyCues());
    QWidget parent;
    MMControl control(&parent);
    OpenSpy spy(control);

    PlayCue(control, QStringLiteral("applaus.wav"));
    const QPointer<const QSoundEffect> first = control.device();
    QVERIFY(first);
    PlayCue(control, QStringLiteral("einde.wav"));

    QCOMPARE(spy.opens, QStringList({"applaus.wav open", "einde.wav open"}));
    QVERIFY2(!first, "the first cue's device outlived the second open");
    QVERIFY(control.device());
    QCOMPARE(control.device()->source().fileName(), QStringLiteral("einde.wav"));
    QCOMPARE(control.device()->loopsRemaining(), 1);
    QCOMPARE(control.findChildren<QSoundEffect *>().size(), 1);
}

void SoundTest::controlIsAHiddenChildOfTheWindowAndDiesWithIt()
{
    GameFixture game;
    QVERIFY(copyCues());
    QVERIFY(game.start("plum"));
    QPointer<Vorlap> window = game.window();
    MMControl &control = window->soundControl();
    QCOMPARE(window->findChild<MMControl *>(QStringLiteral("MMControl1")), &control);
    QVERIFY(window->isVisible());
    QVERIFY(control.isHidden());
    QVERIFY(!control.isVisible());
    QCOMPARE(control.window(), window.data());

    PlayCue(control, QStringLiteral("applaus.wav"));
    const QPointer<MMControl> alive = &control;
    const QPointer<const QSoundEffect> device = control.device();
    QVERIFY(device);
    delete window.data();
    QVERIFY(!window);
    QVERIFY2(!alive, "the sound control outlived its window");
    QVERIFY2(!device, "the sound device outlived its window");
}

void SoundTest::unplayableCueNeitherThrowsNorStopsTheGame_data()
{
    QTest::addColumn<bool>("isWritten");
    QTest::addColumn<QByteArray>("content");

    QByteArray cue;
    {
        QFile file(dataFile("applaus.wav"));
        if (file.open(QIODevice::ReadOnly))
            cue = file.readAll();
    }
    QTest::newRow("missing") << false << QByteArray();
    QTest::newRow("empty") << true << QByteArray();
    QTest::newRow("text") << true << QByteArray("This is not a sound.\r\n");
    QTest::newRow("header cut short") << true << cue.left(30);
    QTest::newRow("no data chunk") << true << cue.left(36);
    QTest::newRow("samples cut short") << true << cue.left(cue.size() / 2);
    QTest::newRow("float samples") << true << floatWav();
}

// Whatever lies in place of the win cue, the game goes on: to its message box, a replay in a
// new window, a lost game whose cue loads and plays, the farewell on the same control, the end
// of the program, and the windows going away.
void SoundTest::unplayableCueNeitherThrowsNorStopsTheGame()
{
    QFETCH(bool, isWritten);
    QFETCH(QByteArray, content);
    GameFixture game;
    QVERIFY(copyCues());
    QVERIFY(QFile::remove(QStringLiteral("applaus.wav")));
    if (isWritten)
        writeFile(QStringLiteral("applaus.wav"), content);
    QVERIFY(game.start("plum"));

    QStringList cuesAtBoxes;
    bool isBadCueSilent = false;
    QSoundEffect::Status lossCueStatus = QSoundEffect::Null;
    game.answerer->whileShown = [&](const Box &box) {
        const QSoundEffect *device = game.window()->soundControl().device();
        cuesAtBoxes << (device ? device->source().fileName() : QStringLiteral("none"));
        if (device && box.title == QStringLiteral("Congratulations!")) {
            QTRY_VERIFY_WITH_TIMEOUT(!device->isPlaying(), 10000);
            isBadCueSilent = true;
        }
        if (device && box.title == QStringLiteral("You lose!")) {
            QTRY_VERIFY_WITH_TIMEOUT(device->status() != QSoundEffect::Loading, 10000);
            lossCueStatus = device->status();
        }
    };
    game.answerer->script({QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok});
    QVERIFY_THROWS_NO_EXCEPTION(game.click("plum"));
    QCOMPARE(game.answerer->boxes.size(), 1);
    QCOMPARE(game.answerer->boxes[0].title, QStringLiteral("Congratulations!"));
    QVERIFY_THROWS_NO_EXCEPTION(game.click("abcdefghij"));
    QCOMPARE(game.answerer->boxes.size(), 3);
    QCOMPARE(game.answerer->boxes[1].title, QStringLiteral("You lose!"));
    QCOMPARE(game.answerer->boxes[2].title, QStringLiteral("See you"));
    // The control refuses a file that cannot be played to its end; one that merely cannot be
    // decoded reaches the device, which gives up on it.
    QCOMPARE(cuesAtBoxes.size(), 3);
    QVERIFY(cuesAtBoxes[0].isEmpty() || cuesAtBoxes[0] == QStringLiteral("applaus.wav"));
    QVERIFY(isBadCueSilent);
    QCOMPARE(cuesAtBoxes.mid(1), QStringList({"af.wav", "einde.wav"}));
    QCOMPARE(game.exits, QList<int>({0}));
    if (!qEnvironmentVariableIsEmpty("TOBRELO_PULSE_SINK"))
        QCOMPARE(lossCueStatus, QSoundEffect::Ready);

    // The windows, and the devices of their sound controls, must go away without waiting.
    QPointer<Vorlap> window = game.window();
    game.game.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
}

void SoundTest::cueComesOutOfTheSpeakersWhileTheBoxIsUp_data()
{
    QTest::addColumn<QByteArray>("letters");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("cue");
    QTest::newRow("win") << QByteArray("plum") << "Congratulations!" << "applaus.wav";
    QTest::newRow("loss") << QByteArray("abcdefghij") << "You lose!" << "af.wav";
}

// Plays a whole game to its end in the real window, holding each message box up until its
// cue is over, and listens to the speakers all the while. After the outcome's box comes the
// farewell, whose cue is the second one opened on the same control.
void SoundTest::cueComesOutOfTheSpeakersWhileTheBoxIsUp()
{
    QFETCH(QByteArray, letters);
    QFETCH(QString, title);
    QFETCH(QString, cue);
    REQUIRE_PULSE_SINK(sink);

    GameFixture game;
    QVERIFY(copyCues());
    QVERIFY(game.start("plum"));
    MonitorRecorder recorder;
    QString error;
    QVERIFY2(recorder.start(sink, error), qPrintable(error));
    const MMControl &control = game.window()->soundControl();

    QList<HeldBox> held;
    game.answerer->whileShown = [&](const Box &box) {
        HeldBox seen;
        seen.title = box.title;
        seen.from = recorder.mark();
        if (const QSoundEffect *device = control.device()) {
            seen.cueAtShow = device->source().fileName();
            seen.wasPlayingAtShow = device->isPlaying();
        }
        QTest::qWait(HoldBoxMs);
        seen.to = recorder.mark();
        held << seen;
    };
    game.answerer->script({QMessageBox::No, QMessageBox::Ok});
    game.click(letters);
    recorder.stop();

    QCOMPARE(game.exits, QList<int>({0}));
    QCOMPARE(held.size(), 2);
    QCOMPARE(held[0].title, title);
    QCOMPARE(held[1].title, QStringLiteral("See you"));

    const struct
    {
        const HeldBox &box;
        QString cue;
    } expected[] = {{held[0], cue}, {held[1], QStringLiteral("einde.wav")}};
    for (const auto &[box, expectedCue] : expected) {
        // The cue was started and left playing: the box came up before it had ended.
        QCOMPARE(box.cueAtShow, expectedCue);
        QVERIFY2(box.wasPlayingAtShow, qPrintable(box.title + ": the cue was not playing when the box came up"));

        const Loudness heard = recorder.between(box.from, box.to);
        const Loudness file = measure(wavSamples(dataFile(expectedCue.toLatin1().constData())), 1);
        qInfo("%s: %s while its box was up; the file: %s", qPrintable(expectedCue),
              qPrintable(describe(heard)), qPrintable(describe(file)));
        QVERIFY2(file.seconds > 1.5, "the shipped cue could not be read");
        // Most of the cue came through, at its own level, between the box coming up and its
        // answer: a stray click or a cue cut off at once would not pass.
        QVERIFY2(heard.soundSeconds >= 0.6 * file.soundSeconds, qPrintable(describe(heard)));
        QVERIFY2(heard.peak >= 0.5 * file.peak && heard.peak <= 1.1 * file.peak, qPrintable(describe(heard)));
        QVERIFY2(heard.rms >= 0.25 * file.rms, qPrintable(describe(heard)));
    }
}

// The same window and recording with no cue: what the checks above compare against.
void SoundTest::speakersStaySilentWithoutACue()
{
    REQUIRE_PULSE_SINK(sink);
    GameFixture game;
    QVERIFY(copyCues());
    QVERIFY(game.start("plum"));
    MonitorRecorder recorder;
    QString error;
    QVERIFY2(recorder.start(sink, error), qPrintable(error));

    const qsizetype from = recorder.mark();
    game.click("abz");
    QTest::qWait(HoldBoxMs);
    const qsizetype to = recorder.mark();
    recorder.stop();

    const Loudness heard = recorder.between(from, to);
    qInfo("no cue: %s", qPrintable(describe(heard)));
    QVERIFY2(heard.seconds >= 1.0, "the recording did not run while the game was played");
    QVERIFY(game.answerer->boxes.isEmpty());
    QCOMPARE(heard.soundSeconds, 0.0);
    QVERIFY2(heard.peak < 0.01, qPrintable(describe(heard)));
    QVERIFY2(heard.rms < 0.001, qPrintable(describe(heard)));
}

QTEST_MAIN(SoundTest)
#include "tst_sound.moc"
