// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cueoutput.h"
#include "endgame.h"
#include "gamefixture.h"
#include "mmcontrol.h"
#include "monitorrecorder.h"
#include "watchdog.h"
#include "vorlap.h"
#include "wavbuilder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSysInfo>
#include <QTest>
#include <QRandomGenerator>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <numbers>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using Box = MessageBoxAnswerer::Box;
using namespace monitor;

namespace {

// How long a message box stays up before it is answered: longer than any of the cues.
constexpr int HoldBoxMs = 2500;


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


// What the player would hear while one message box was up.
struct HeldBox
{
    QString title;
    QString cueAtShow; // the file the sound control's device had open when the box came up
    bool wasPlayingAtShow = false;
    qsizetype from = 0;
    qsizetype to = 0;
};



// How a hostile cue is put in place of a file.
enum class Hostile {
    None,          // the bytes are written as a file
    Missing,
    NamedPipe,     // with no writer
    NamedPipeHeld, // with a writer that never writes: a plain read would wait for ever
    Folder,
    Device,        // a link to /dev/zero
    HugeSparse,    // a WAV header and 1 GiB of holes
};

// Puts `content` (or the hostile thing) where the game looks for `name`. Returns a descriptor
// to close afterwards (a held pipe's writer), or -1.
int putCue(const QString &name, Hostile kind, const QByteArray &content)
{
    QFile::remove(name);
    switch (kind) {
    case Hostile::None:
    case Hostile::HugeSparse: {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write %s", qPrintable(name));
        file.write(content);
        if (kind == Hostile::HugeSparse && !file.resize(qint64(1) << 30))
            qFatal("cannot grow %s", qPrintable(name));
        return -1;
    }
    case Hostile::Missing:
        return -1;
    case Hostile::Folder:
        if (!QDir().mkdir(name))
            qFatal("cannot make the folder %s", qPrintable(name));
        return -1;
    case Hostile::Device:
        if (!QFile::link(QStringLiteral("/dev/zero"), name))
            qFatal("cannot link %s", qPrintable(name));
        return -1;
    case Hostile::NamedPipe:
    case Hostile::NamedPipeHeld:
#ifdef Q_OS_UNIX
        if (::mkfifo(QFile::encodeName(name).constData(), 0600) != 0)
            qFatal("cannot make the pipe %s", qPrintable(name));
        // Open for reading and writing, which does not wait for the other end.
        return kind == Hostile::NamedPipeHeld ? ::open(QFile::encodeName(name).constData(), O_RDWR | O_NONBLOCK) : -1;
#else
        qFatal("named pipes are made on Unix only");
#endif
    }
    return -1;
}

void closeDescriptor(int fd)
{
#ifdef Q_OS_UNIX
    if (fd >= 0)
        ::close(fd);
#else
    Q_UNUSED(fd);
#endif
}

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(12);
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// Every cue layout the control must play, and every cue it must keep silent.
void addCueTable()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("content");
    // The peak heard on the stereo null sink, from a tone at half of full scale: 0 for a cue
    // that must stay silent. A sound of more than two channels is mixed down with the centre
    // at -3 dB and each side scaled to a sum of 1 (WavFile::downmixWeights()).
    QTest::addColumn<double>("peak");

    using F = WavBuilder::Format;
    using B = WavBuilder;
    constexpr double Seconds = 0.4;
    const int none = int(Hostile::None);
    const WavBuilder pcm16 = WavBuilder::of(F::Pcm, 1, 44100, 16);
    const QByteArray tone = pcm16.tone(Seconds);
    auto plain = [&](const WavBuilder &b) { return b.file(b.tone(Seconds)); };

    QTest::newRow("16-bit mono 44100") << none << plain(pcm16) << 0.5;
    QTest::newRow("odd LIST/INFO before fmt")
        << none << B::riff({B::infoChunk(), B::chunk("fmt ", pcm16.fmtBody()), B::chunk("data", tone)}) << 0.5;
    QTest::newRow("odd chunk between fmt and data")
        << none << B::riff({B::chunk("fmt ", pcm16.fmtBody()), B::chunk("junk", "abc"), B::chunk("data", tone)}) << 0.5;
    const WavBuilder u8 = WavBuilder::of(F::Pcm, 1, 22050, 8);
    QTest::newRow("odd-length data, 8-bit mono 22050, LIST after")
        << none << B::riff({B::chunk("fmt ", u8.fmtBody()), B::chunk("data", u8.tone(Seconds) + 'x'), B::infoChunk()}) << 0.5;
    QTest::newRow("data before fmt")
        << none << B::riff({B::chunk("data", tone), B::chunk("fmt ", pcm16.fmtBody())}) << 0.5;
    QTest::newRow("extensible 16-bit stereo 48000") << none << plain(WavBuilder::of(F::Pcm, 2, 48000, 16, true)) << 0.5;
    QTest::newRow("extensible float stereo 44100") << none << plain(WavBuilder::of(F::Float, 2, 44100, 32, true)) << 0.5;
    QTest::newRow("24-bit stereo 48000") << none << plain(WavBuilder::of(F::Pcm, 2, 48000, 24)) << 0.5;
    QTest::newRow("32-bit mono 22050") << none << plain(WavBuilder::of(F::Pcm, 1, 22050, 32)) << 0.5;
    QTest::newRow("float 32 mono 48000") << none << plain(WavBuilder::of(F::Float, 1, 48000, 32)) << 0.5;
    QTest::newRow("float 64 stereo 22050") << none << plain(WavBuilder::of(F::Float, 2, 22050, 64)) << 0.5;
    QTest::newRow("6 channels 16-bit 44100") << none << plain(WavBuilder::of(F::Pcm, 6, 44100, 16)) << 0.5;
    // The tone in the centre only, every other channel silent: heard through the downmix.
    const auto centreOnly = [&](int channels) {
        const WavBuilder b = WavBuilder::of(F::Pcm, channels, 44100, 16);
        QByteArray samples;
        const QByteArray mono = pcm16.tone(Seconds);
        for (qsizetype at = 0; at + 2 <= mono.size(); at += 2)
            for (int channel = 0; channel < channels; ++channel)
                samples += channel == 2 ? mono.mid(at, 2) : QByteArray(2, '\0');
        return b.file(samples);
    };
    QTest::newRow("5.1, centre only") << none << centreOnly(6) << 0.5 * WavFile::downmixWeights(6, 2).left;
    QTest::newRow("3.0, centre only") << none << centreOnly(3) << 0.5 * WavFile::downmixWeights(3, 2).left;
    const QByteArray whole = pcm16.file(tone);
    QTest::newRow("truncated: plays what is there") << none << whole.left(whole.size() / 2) << 0.5;

    QTest::newRow("header cut short") << none << whole.left(30) << 0.0;
    QTest::newRow("no samples") << none << pcm16.file({}) << 0.0;
    QTest::newRow("mu-law") << none << [] { WavBuilder b = WavBuilder::of(F::Pcm, 1, 8000, 8); b.formatTag = 7; return b.file(b.tone(0.4)); }() << 0.0;
    QTest::newRow("random bytes") << none << randomBytes(20000) << 0.0;
    QTest::newRow("random bytes after a RIFF header") << none << "RIFF\xff\xff\xff\xffWAVE" + randomBytes(20000) << 0.0;
    QTest::newRow("empty") << none << QByteArray() << 0.0;
    QTest::newRow("missing") << int(Hostile::Missing) << QByteArray() << 0.0;
    QTest::newRow("a folder") << int(Hostile::Folder) << QByteArray() << 0.0;
    QTest::newRow("huge sparse file, 1 GiB") << int(Hostile::HugeSparse) << whole << 0.0;
    QTest::newRow("valid, just over 16 MiB") << none
        << pcm16.file(QByteArray(MMControl::MaxCueBytes, '\x10')) << 0.0;
#ifdef Q_OS_UNIX
    QTest::newRow("named pipe") << int(Hostile::NamedPipe) << QByteArray() << 0.0;
    QTest::newRow("named pipe with a writer") << int(Hostile::NamedPipeHeld) << QByteArray() << 0.0;
    QTest::newRow("device") << int(Hostile::Device) << QByteArray() << 0.0;
#endif
}

} // namespace

class SoundTest : public QObject
{
    Q_OBJECT

private slots:
    void playCueMakesTheThreeSettingsInOrder_data();
    void playCueMakesTheThreeSettingsInOrder();
    void cueIsReadWhenItIsPlayed();
    void cueOfADeletedWorkingFolderIsNotLookedUpElsewhere();
    void controlIsAHiddenChildOfTheWindowAndDiesWithIt();
    void cueTakesOnlyWhatItCanPlay_data();
    void cueTakesOnlyWhatItCanPlay();
    void hostileCueNeitherBlocksNorStopsTheGame_data();
    void hostileCueNeitherBlocksNorStopsTheGame();

    void cuePlaysOrStaysSilent_data();
    void cuePlaysOrStaysSilent();
    void cueIsWholeAfterManyGames();
    void cueComesOutOfTheSpeakersWhileTheBoxIsUp_data();
    void cueComesOutOfTheSpeakersWhileTheBoxIsUp();
    void speakersStaySilentWithoutACue();
    // Last: one of its rows ends the sound output for good, as the program's end does.
    void cueStoppedWhileHeardFadesOut_data();
    void cueStoppedWhileHeardFadesOut();

private:
    // One recording for the whole cue table: parec takes a second or more to start.
    MonitorRecorder *sharedRecorder(const QString &sink, QString &error)
    {
        if (!m_recorder) {
            m_recorder = std::make_unique<MonitorRecorder>();
            if (!m_recorder->start(sink, error))
                m_recorder.reset();
        }
        return m_recorder.get();
    }

    std::unique_ptr<MonitorRecorder> m_recorder;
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
    QFile file(cue);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::optional<WavFile> expected = WavFile::parse(file.readAll());
    QVERIFY(expected);

    // Naming the file and "open" read nothing; "play" has the file named read and played.
    control.setFileName(cue);
    QVERIFY(!control.cue());
    control.setCommand(QStringLiteral("open"));
    QVERIFY(!control.cue());
    QVERIFY(!control.isPlaying());

    PlayCue(control, cue);
    QCOMPARE(control.Command(), QStringLiteral("play"));
    QCOMPARE(control.FileName(), cue);
    QVERIFY(control.cue());
    QCOMPARE(control.cue()->frameCount(), expected->frameCount());
    if (!qEnvironmentVariableIsEmpty("TOBRELO_PULSE_SINK"))
        QVERIFY(control.isPlaying());
}

// The file is read at every "open", in the working folder as it is then: a cue changed on
// disk during a game is the one played, a cue gone plays nothing, and a new "open" stops the
// cue before it.
void SoundTest::cueIsReadWhenItIsPlayed()
{
    GameFixture game;
    QVERIFY(copyCues());
    QWidget parent;
    MMControl control(&parent);
    PlayCue(control, QStringLiteral("applaus.wav"));
    QVERIFY(control.cue());
    const qint64 shipped = control.cue()->frameCount();

    const WavBuilder b = WavBuilder::of(WavBuilder::Format::Pcm, 1, 22050, 16);
    putCue(QStringLiteral("applaus.wav"), Hostile::None, b.file(b.tone(0.5)));
    PlayCue(control, QStringLiteral("applaus.wav"));
    QVERIFY(control.cue());
    QCOMPARE(control.cue()->frameCount(), qint64(11025));
    QVERIFY(shipped != 11025);

    QVERIFY(QFile::remove(QStringLiteral("applaus.wav")));
    PlayCue(control, QStringLiteral("applaus.wav"));
    QVERIFY(!control.cue());
    QVERIFY(!control.isPlaying());
}

// A working folder deleted while the game runs holds no cue; the cue of the same name in the
// folder above is not taken for it.
void SoundTest::cueOfADeletedWorkingFolderIsNotLookedUpElsewhere()
{
    GameFixture game;
    QVERIFY(copyCues());
    QVERIFY(QDir().mkdir(QStringLiteral("gone")));
    QVERIFY(QFile::copy(QStringLiteral("applaus.wav"), QStringLiteral("gone/applaus.wav")));
    const QString parent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QStringLiteral("gone")));
    QWidget window;
    MMControl control(&window);
    PlayCue(control, QStringLiteral("applaus.wav"));
    QVERIFY(control.cue());

    QVERIFY(QFile::remove(parent + QStringLiteral("/gone/applaus.wav")));
    if (!QDir(parent).rmdir(QStringLiteral("gone"))) {
        QVERIFY(QDir::setCurrent(parent));
        if (QSysInfo::kernelType() == QLatin1String("winnt"))
            QSKIP("Windows does not delete a folder that is a program's working folder");
        QFAIL("the working folder could not be deleted");
    }
    QVERIFY(QFile::exists(parent + QStringLiteral("/applaus.wav")));
    PlayCue(control, QStringLiteral("applaus.wav"));
    QVERIFY(!control.cue());
    QVERIFY(QDir::setCurrent(parent));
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
    const bool hasSound = !qEnvironmentVariableIsEmpty("TOBRELO_PULSE_SINK");
    QVERIFY(control.cue());
    if (hasSound) {
        QVERIFY(control.isPlaying());
        QVERIFY(CueOutput::instance().isPlaying(&control));
    }
    {
        Watchdog watchdog("deleting a window whose cue plays", std::chrono::seconds(10));
        delete window.data();
    }
    QVERIFY(!window);
    QVERIFY2(!alive, "the sound control outlived its window");
    // Its cue ends with it.
    QVERIFY(!CueOutput::instance().isPlaying(&control));
}

void SoundTest::cueTakesOnlyWhatItCanPlay_data()
{
    addCueTable();
}

// Without listening: "open" returns at once with the cue taken or refused, and the control
// can be released at once.
void SoundTest::cueTakesOnlyWhatItCanPlay()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, content);
    QFETCH(double, peak);
    const bool plays = peak > 0;
    GameFixture game;
    const int held = putCue(QStringLiteral("applaus.wav"), Hostile(kind), content);
    {
        Watchdog watchdog("playing and releasing a hostile cue", std::chrono::seconds(10));
        QElapsedTimer timer;
        timer.start();
        auto control = std::make_unique<MMControl>();
        PlayCue(*control, QStringLiteral("applaus.wav"));
        QCOMPARE(bool(control->cue()), plays);
        control.reset();
        qInfo("played and released in %lld ms", timer.elapsed());
        // Far beyond what any cue takes; the huge file once took minutes.
        QVERIFY(timer.elapsed() < 3000);
    }
    closeDescriptor(held);
}

void SoundTest::hostileCueNeitherBlocksNorStopsTheGame_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("plays"); // what there is of it
    QByteArray cue;
    {
        QFile file(dataFile("applaus.wav"));
        if (file.open(QIODevice::ReadOnly))
            cue = file.readAll();
    }
    const int none = int(Hostile::None);
    QTest::newRow("missing") << int(Hostile::Missing) << QByteArray() << false;
    QTest::newRow("empty") << none << QByteArray() << false;
    QTest::newRow("text") << none << QByteArray("This is not a sound.\r\n") << false;
    QTest::newRow("header cut short") << none << cue.left(30) << false;
    QTest::newRow("samples cut short") << none << cue.left(cue.size() / 2) << true;
    QTest::newRow("random bytes") << none << randomBytes(5000) << false;
    QTest::newRow("a folder") << int(Hostile::Folder) << QByteArray() << false;
    QTest::newRow("huge sparse file") << int(Hostile::HugeSparse) << cue.left(44) << false;
#ifdef Q_OS_UNIX
    QTest::newRow("named pipe") << int(Hostile::NamedPipe) << QByteArray() << false;
    QTest::newRow("named pipe with a writer") << int(Hostile::NamedPipeHeld) << QByteArray() << false;
    QTest::newRow("device") << int(Hostile::Device) << QByteArray() << false;
#endif
}

// Whatever lies in place of the win and the loss cue, the game goes on: to its message box, a
// replay in a new window, a lost game, the farewell on the same control, the end of the
// program, and the windows going away; and none of it waits on the cue.
void SoundTest::hostileCueNeitherBlocksNorStopsTheGame()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, content);
    QFETCH(bool, plays);
    GameFixture game;
    QVERIFY(copyCues());
    const int heldWin = putCue(QStringLiteral("applaus.wav"), Hostile(kind), content);
    const QString loss = QStringLiteral("af.wav");
    const int heldLoss = putCue(loss, Hostile(kind), content);
    QVERIFY(game.start("plum"));

    QStringList cuesAtBoxes;
    game.answerer->whileShown = [&](const Box &) {
        const MMControl &control = game.window()->soundControl();
        cuesAtBoxes << (control.cue() ? control.FileName() : QStringLiteral("none"));
    };
    game.answerer->script({QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok});
    {
        Watchdog watchdog("a game with hostile cues", std::chrono::seconds(30));
        QVERIFY_THROWS_NO_EXCEPTION(game.click("plum"));
        QCOMPARE(game.answerer->boxes.size(), 1);
        QCOMPARE(game.answerer->boxes[0].title, QStringLiteral("Congratulations!"));
        QVERIFY_THROWS_NO_EXCEPTION(game.click("abcdefghij"));
        QCOMPARE(game.answerer->boxes.size(), 3);
        QCOMPARE(game.answerer->boxes[1].title, QStringLiteral("You lose!"));
        QCOMPARE(game.answerer->boxes[2].title, QStringLiteral("See you"));
        QCOMPARE(game.exits, QList<int>({0}));

        // The windows, and the audio outputs of their sound controls, go away without waiting.
        QPointer<Vorlap> window = game.window();
        game.game.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
    }
    // Only a cue cut short is played (what there is of it); the farewell plays.
    const QString cut = plays ? QStringLiteral("applaus.wav") : QStringLiteral("none");
    QCOMPARE(cuesAtBoxes, QStringList({cut, cut == QLatin1String("none") ? cut : loss, "einde.wav"}));
    closeDescriptor(heldWin);
    closeDescriptor(heldLoss);
}

void SoundTest::cuePlaysOrStaysSilent_data()
{
    addCueTable();
}

// Each cue of the table, played in a game window, either comes out of the speakers at its own
// level or leaves them silent; and after it, the loss cue of the next game plays.
void SoundTest::cuePlaysOrStaysSilent()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, content);
    QFETCH(double, peak);
    const bool plays = peak > 0;
    REQUIRE_PULSE_SINK(sink);
    GameFixture game;
    QVERIFY(copyCues());
    const int held = putCue(QStringLiteral("applaus.wav"), Hostile(kind), content);
    QVERIFY(game.start("plum"));
    QString error;
    MonitorRecorder *shared = sharedRecorder(sink, error);
    QVERIFY2(shared, qPrintable(error));
    MonitorRecorder &recorder = *shared;
    MMControl &control = game.window()->soundControl();
    QVERIFY2(recorder.waitForSilence(150), "the sink never fell silent");

    const qsizetype from = recorder.mark();
    {
        Watchdog watchdog("playing a cue", std::chrono::seconds(10));
        PlayCue(control, QStringLiteral("applaus.wav"));
    }
    const bool heard = recorder.waitForSound(from, plays ? 1500 : 600);
    QTest::qWait(plays ? 400 : 0);
    const Loudness loudness = recorder.between(from, recorder.mark());
    qInfo("%s", qPrintable(describe(loudness)));
    QCOMPARE(heard, plays);
    if (plays) {
        // Samples misread come out as noise or clipping, channels dropped as silence.
        QVERIFY2(loudness.peak > 0.8 * peak && loudness.peak < 1.2 * peak, qPrintable(describe(loudness)));
        QVERIFY2(loudness.soundSeconds > 0.1, qPrintable(describe(loudness)));
    } else {
        QCOMPARE(loudness.peak, 0.0);
    }

    // The next game: the window replaced, its loss cue heard.
    {
        Watchdog watchdog("a replay after a cue", std::chrono::seconds(10));
        Replay(game.game->session());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QTest::qWait(200);
    const qsizetype next = recorder.mark();
    PlayCue(game.window()->soundControl(), QStringLiteral("af.wav"));
    QVERIFY2(recorder.waitForSound(next, 1500), "the next game's cue was not heard");
    closeDescriptor(held);
}

// The output is opened again after every cue that was cut off; forty games on, a cue still
// comes through whole, with no gap (a buffer that shrank with every opening once chopped the
// cues to pieces after twenty games).
void SoundTest::cueIsWholeAfterManyGames()
{
    REQUIRE_PULSE_SINK(sink);
    GameFixture game;
    const WavBuilder b = WavBuilder::of(WavBuilder::Format::Pcm, 1, 44100, 16);
    putCue(QStringLiteral("applaus.wav"), Hostile::None, b.file(b.tone(0.6)));
    for (int round = 0; round < 40; ++round) {
        MMControl cutOff;
        PlayCue(cutOff, QStringLiteral("applaus.wav"));
        QTest::qWait(5);
    }
    MonitorRecorder recorder;
    QString error;
    QVERIFY2(recorder.start(sink, error), qPrintable(error));
    QWidget window;
    MMControl control(&window);
    // A gap heard while the machine held the program up tells nothing (see HoldUpWatch): the
    // cue is heard again, up to three times.
    constexpr int Hearings = 3;
    HoldUpWatch watch;
    for (int hearing = 1;; ++hearing) {
        QVERIFY2(recorder.waitForSilence(150), "the sink never fell silent");
        watch.reset();
        const qsizetype from = recorder.mark();
        PlayCue(control, QStringLiteral("applaus.wav"));
        QVERIFY(recorder.waitForSound(from, 1500));
        QTest::qWait(900);
        const qsizetype to = recorder.mark();
        const Loudness heard = recorder.between(from, to);
        const qsizetype gap = recorder.longestGap(from, to);
        qInfo("hearing %d: %s, longest gap %lld frames, the program held up for %lld ms at most", hearing,
              qPrintable(describe(heard)), qint64(gap), qint64(watch.longest().count()));
        if (gap >= 10 && watch.wasDisturbed()) {
            if (hearing < Hearings)
                continue;
            QSKIP("the machine held the program up in every hearing");
        }
        QVERIFY2(gap < 10, "the tone came through with gaps");
        QVERIFY2(heard.soundSeconds >= 0.55 && heard.soundSeconds <= 0.65, qPrintable(describe(heard)));
        break;
    }
    recorder.stop();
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
        if (control.cue())
            seen.cueAtShow = control.FileName();
        seen.wasPlayingAtShow = control.isPlaying();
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

// How a cue being heard is stopped.
enum class Stop {
    Yes,         // its game won, "Congratulations!" answered Yes: the next game's window replaces it
    ControlGone, // its control destroyed
    ProgramEnds, // the sound output closed, as at the end of the program (the farewell's OK)
};

void SoundTest::cueStoppedWhileHeardFadesOut_data()
{
    QTest::addColumn<int>("stop");
    QTest::addColumn<int>("format");
    using F = WavBuilder::Format;
    QTest::newRow("16-bit, Yes before the win cue ended") << int(Stop::Yes) << int(F::Pcm);
    QTest::newRow("float, its control gone") << int(Stop::ControlGone) << int(F::Float);
    QTest::newRow("16-bit, the program ends") << int(Stop::ProgramEnds) << int(F::Pcm);
}

// A cue stopped while it is heard fades out: the recording of the speakers holds no step
// between two samples larger than the wave's own and the fade's, where a cue broken off
// mid-wave steps straight from its level to silence (a click); and the cue does end, long
// before its own end.
void SoundTest::cueStoppedWhileHeardFadesOut()
{
    QFETCH(int, stop);
    QFETCH(int, format);
    REQUIRE_PULSE_SINK(sink);

    // A low tone riding on a steady level, so that it is nowhere near silence when it is
    // stopped: 0.3 +- 0.15 of full scale at 150 Hz, 3 s, rising from silence over 20 ms.
    const WavBuilder b = WavBuilder::of(WavBuilder::Format(format), 1, 44100, format == int(WavBuilder::Format::Pcm) ? 16 : 32);
    constexpr double Level = 0.3, Swing = 0.15, Frequency = 150, RiseSeconds = 0.02;
    QByteArray samples;
    for (int frame = 0; frame < 3 * 44100; ++frame) {
        const double t = frame / 44100.0;
        b.appendSample(samples, std::min(1.0, t / RiseSeconds) * (Level + Swing * std::sin(2 * std::numbers::pi * Frequency * t)));
    }
    // The wave's own largest step, and what a linear fade of at least 5 ms from its peak
    // adds; a cut mid-wave steps by at least Level - Swing.
    const double waveStep = Swing * 2 * std::numbers::pi * Frequency / 44100;
    const double allowed = 1.5 * (waveStep + (Level + Swing) / (0.005 * 44100));
    QVERIFY(allowed < (Level - Swing) / 10);

    GameFixture game;
    QVERIFY(copyCues());
    putCue(QStringLiteral("applaus.wav"), Hostile::None, b.file(samples));
    QString error;
    MonitorRecorder *shared = sharedRecorder(sink, error);
    QVERIFY2(shared, qPrintable(error));
    MonitorRecorder &recorder = *shared;
    QVERIFY2(recorder.waitForSilence(150), "the sink never fell silent");

    HoldUpWatch watch;
    const qsizetype from = recorder.mark();
    qsizetype heardFrom = 0;
    qsizetype stoppedAt = 0;
    // Stops the cue once it has been heard for a while, mid-wave. Only what follows its start
    // is looked at: the monitor does not record a stream's first milliseconds faithfully (the
    // server takes back what it had already mixed to bring a new stream in at once).
    auto hearThenStop = [&] {
        if (!recorder.waitForSound(from, 2000))
            return false;
        QTest::qWait(100);
        heardFrom = recorder.mark();
        QTest::qWait(300);
        stoppedAt = recorder.mark();
        return true;
    };
    bool wasHeard = false;
    if (Stop(stop) == Stop::Yes) {
        QVERIFY(game.start("plum"));
        game.answerer->whileShown = [&](const Box &) { wasHeard = hearThenStop(); };
        game.answerer->script({QMessageBox::Yes});
        game.click("plum");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(game.answerer->boxes.size(), 1);
    } else {
        auto control = std::make_unique<MMControl>();
        PlayCue(*control, QStringLiteral("applaus.wav"));
        wasHeard = hearThenStop();
        if (Stop(stop) == Stop::ControlGone) {
            control.reset();
        } else {
            Watchdog watchdog("closing the sound output", std::chrono::seconds(5));
            QElapsedTimer closing;
            closing.start();
            CueOutput::instance().close();
            qInfo("the output closed in %lld ms", closing.elapsed());
            QVERIFY2(closing.elapsed() < 1000, "closing the output waited");
        }
    }
    QVERIFY2(wasHeard, "the cue was never heard");
    QTest::qWait(700);
    const qsizetype to = recorder.mark();

    // Where the stop shows: the end of the sound and the 80 ms that lead into it, which hold
    // the fade and where it joins the cue (the Linux output takes over 20 ms past what the
    // device holds and fades over the next 10 ms; the Windows one fades on from its last
    // block). That the cue comes through whole before is cueIsWholeAfterManyGames' to show.
    const qsizetype end = recorder.endOfSound(heardFrom, to);
    const qsizetype window = 80 * SampleRate / 1000 * RecordedFrameBytes;
    qsizetype stepAt = 0;
    const double step = recorder.largestStep(std::max(heardFrom, end - window), to, &stepAt);
    qsizetype anyStepAt = 0;
    const double anyStep = recorder.largestStep(heardFrom, to, &anyStepAt);
    const auto ms = [](qsizetype bytes) { return double(bytes / RecordedFrameBytes) * 1000 / SampleRate; };
    qInfo("largest step at the end %.5f (allowed %.5f) at %.1f ms, the stop at %.1f ms, the sound ended at %.1f ms; "
          "largest step while heard %.5f at %.1f ms; the program held up for %lld ms at most",
          step, allowed, ms(stepAt - from), ms(stoppedAt - from), ms(end - from), anyStep, ms(anyStepAt - from),
          qint64(watch.longest().count()));
    // A step heard while the machine held the program up tells nothing (see HoldUpWatch).
    if (step > allowed && watch.wasDisturbed())
        QSKIP(qPrintable(QStringLiteral("a step of %1 at %2 ms, heard while the machine held the program up for %3 ms")
                             .arg(step).arg(ms(stepAt - from)).arg(watch.longest().count())));
    QVERIFY2(step <= allowed, qPrintable(QStringLiteral("a step of %1 at %2 ms: a click").arg(step).arg(ms(stepAt - from))));
    // It ended soon after the stop, and was not simply played to its end.
    QVERIFY2(end > stoppedAt - 50 * RecordedFrameBytes * SampleRate / 1000, "the cue ended before it was stopped");
    QVERIFY2(ms(end - stoppedAt) < 400, "the cue went on long after it was stopped");
}

QTEST_MAIN(SoundTest)
#include "tst_sound.moc"
