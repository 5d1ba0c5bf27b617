// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What the sound server and the devices do to a running game: each row plays the real game
// (soundfaultgame, a child process) against a private PulseAudio server this test starts,
// stops, kills and restarts, whose sinks it loads and unloads, and whose monitors it records.
// Every row asks the same: the clicks and the end of a game answer at once whatever the
// server does (a hang fails at the row's time limit, nothing fails on timing), a later cue is
// heard once the server is well, and the farewell ends the program with status 0.
#include "monitorrecorder.h"
#include "watchdog.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

#include <sys/prctl.h>

using namespace monitor;

namespace {

const QString MainSink = QStringLiteral("tobrelo_test");
const QString OtherSink = QStringLiteral("tobrelo_other");
// How long a click, a message box answered and a replay may take before the game counts as
// frozen: far beyond what any of them takes.
constexpr int AnswerLimitMs = 10000;

// Children die with this test, however it ends.
void dieWithParent(QProcess &process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

QString run(const QString &program, const QStringList &arguments, bool *ok = nullptr)
{
    QProcess process;
    dieWithParent(process);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(10000);
    if (!finished)
        process.kill();
    if (ok)
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString pactl(const QStringList &arguments, bool *ok = nullptr)
{
    return run(QStringLiteral("pactl"), arguments, ok);
}

// How long the cue in the 16-bit WAV file at `path` holds sound, as the recorder measures it.
double soundSecondsOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray wav = file.readAll();
    int channels = 0;
    QByteArray samples;
    for (qsizetype at = 12; at + 8 <= wav.size();) {
        const quint32 size = qFromLittleEndian<quint32>(wav.constData() + at + 4);
        if (wav.mid(at, 4) == "fmt " && size >= 16 && qFromLittleEndian<quint16>(wav.constData() + at + 22) == 16)
            channels = qFromLittleEndian<quint16>(wav.constData() + at + 10);
        if (wav.mid(at, 4) == "data")
            samples = wav.mid(at + 8, size);
        at += 8 + size + (size & 1);
    }
    return channels > 0 ? measure(samples, channels).soundSeconds : 0;
}

// A null sink's module line, as the server has it loaded.
QString nullSinkArguments(const QString &name)
{
    return QStringLiteral("sink_name=%1 rate=44100 channels=2 format=s16le").arg(name);
}

} // namespace

class SoundFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void gameGoesOnWhateverTheServerDoes_data();
    void gameGoesOnWhateverTheServerDoes();

private:
    bool startServer();
    void signalServer(int signal);
    bool startGame(QString &error);
    bool command(const QByteArray &name, QString &error);
    bool awaitAnswer(const QByteArray &name, QString &error);
    bool cueIsHeard(const QStringList &heardOn, const QStringList &silentOn, QString &error);
    bool step(const QString &name, QString &error);
    int serverWarnings();
    bool limitAddressSpace(qint64 aboveKiB, QString &error);

    QTemporaryDir m_dir;        // the server's private folders, and the game's folder
    QString m_gameFolder;       // where the game reads its cues
    QString m_stallSource;      // for the slow file system: what it mirrors
    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_stallFs;
    std::unique_ptr<QProcess> m_game;
    QByteArray m_gameErrors;    // what the game said on its standard error, passed on as well
    std::unique_ptr<MonitorRecorder> m_listener; // a recording kept across steps
    qsizetype m_listenedFrom = 0;
    QString m_defaultSink;
};

void SoundFaultsTest::initTestCase()
{
    for (const char *tool : {"pulseaudio", "pactl", "parec"})
        if (QStandardPaths::findExecutable(QLatin1StringView(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed (Debian: pulseaudio, pulseaudio-utils)").arg(QLatin1StringView(tool))));
    QVERIFY(m_dir.isValid());
    // Everything this test starts, the game included, talks to the private server only.
    for (const char *sub : {"home", "runtime", "config", "state", "cues", "stall-source", "stall"})
        QVERIFY(QDir(m_dir.path()).mkpath(QLatin1StringView(sub)));
    QFile::setPermissions(m_dir.filePath(QStringLiteral("runtime")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("home"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.filePath(QStringLiteral("runtime"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
    qputenv("PULSE_RUNTIME_PATH", QFile::encodeName(m_dir.filePath(QStringLiteral("runtime/pulse"))));
    qputenv("PULSE_STATE_PATH", QFile::encodeName(m_dir.filePath(QStringLiteral("state"))));
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(m_dir.filePath(QStringLiteral("native"))));
    qputenv("PULSE_COOKIE", QFile::encodeName(m_dir.filePath(QStringLiteral("cookie"))));
    QFile config(m_dir.filePath(QStringLiteral("client.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("autospawn = no\n");
    config.close();
    qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(config.fileName()));
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("QT_QPA_PLATFORM", "offscreen");

    // The game's folder: the word list and the shipped cues.
    for (const QString &folder : {m_dir.filePath(QStringLiteral("cues")), m_dir.filePath(QStringLiteral("stall-source"))}) {
        QFile list(folder + QStringLiteral("/engwoord.dat"));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("1\r\n\"plum\"\r\n");
        list.close();
        for (const char *cue : {"applaus.wav", "af.wav", "einde.wav"})
            QVERIFY(QFile::copy(QStringLiteral(TOBRELO_DATA_DIR "/") + QLatin1StringView(cue),
                                folder + QLatin1Char('/') + QLatin1StringView(cue)));
    }
    m_stallSource = m_dir.filePath(QStringLiteral("stall-source"));
}

void SoundFaultsTest::cleanup()
{
    m_listener.reset();
    if (m_game) {
        m_game->kill();
        m_game->waitForFinished(5000);
        m_game.reset();
    }
    if (m_server) {
        signalServer(SIGCONT);
        m_server->kill();
        m_server->waitForFinished(5000);
        m_server.reset();
    }
    if (m_stallFs) {
        QFile flowing(m_stallSource + QStringLiteral("/.flowing"));
        flowing.open(QIODevice::WriteOnly);
        run(QStringLiteral("fusermount"), {QStringLiteral("-u"), QStringLiteral("-z"), m_dir.filePath(QStringLiteral("stall"))});
        m_stallFs->terminate();
        if (!m_stallFs->waitForFinished(5000))
            m_stallFs->kill();
        m_stallFs.reset();
    }
    QFile::remove(m_stallSource + QStringLiteral("/.flowing"));
}

bool SoundFaultsTest::startServer()
{
    m_server = std::make_unique<QProcess>();
    dieWithParent(*m_server);
    m_server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server->start(QStringLiteral("pulseaudio"),
                    {QStringLiteral("--daemonize=no"), QStringLiteral("--system=false"),
                     QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                     QStringLiteral("--disallow-exit"), QStringLiteral("-n"), QStringLiteral("--log-target=stderr"),
                     QStringLiteral("--log-level=error"),
                     QStringLiteral("--load=module-null-sink ") + nullSinkArguments(MainSink),
                     QStringLiteral("--load=module-native-protocol-unix socket=%1 auth-anonymous=1")
                         .arg(m_dir.filePath(QStringLiteral("native")))});
    if (!m_server->waitForStarted(10000))
        return false;
    for (int tries = 0; tries < 100; ++tries) {
        bool ok = false;
        pactl({QStringLiteral("info")}, &ok);
        if (ok) {
            pactl({QStringLiteral("set-default-sink"), MainSink}, &ok);
            m_defaultSink = MainSink;
            return ok;
        }
        if (m_server->state() != QProcess::Running)
            return false;
        QTest::qWait(100);
    }
    return false;
}

void SoundFaultsTest::signalServer(int signal)
{
    if (m_server && m_server->state() == QProcess::Running)
        ::kill(pid_t(m_server->processId()), signal);
}

bool SoundFaultsTest::startGame(QString &error)
{
    m_game = std::make_unique<QProcess>();
    dieWithParent(*m_game);
    // Its warnings are read (and passed on as they come).
    m_gameErrors.clear();
    connect(m_game.get(), &QProcess::readyReadStandardError, this, [this] { serverWarnings(); });
    m_game->start(QStringLiteral(TOBRELO_FAULT_GAME), {m_gameFolder});
    if (!m_game->waitForStarted(10000)) {
        error = QStringLiteral("the game did not start: ") + m_game->errorString();
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    while (!m_game->canReadLine() && waited.elapsed() < 20000 && m_game->state() == QProcess::Running)
        m_game->waitForReadyRead(100);
    if (m_game->readLine().trimmed() != "ready") {
        error = QStringLiteral("the game's first window did not come up");
        return false;
    }
    return true;
}

// How often the game has said that it found no sound server, so far.
int SoundFaultsTest::serverWarnings()
{
    if (m_game) {
        const QByteArray said = m_game->readAllStandardError();
        std::fwrite(said.constData(), 1, size_t(said.size()), stderr);
        m_gameErrors += said;
    }
    return int(m_gameErrors.count("No sound server to play the cues to"));
}

// Limits the game's address space to what it has mapped now and `aboveKiB` more.
bool SoundFaultsTest::limitAddressSpace(qint64 aboveKiB, QString &error)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(m_game->processId()));
    qint64 sizeKiB = 0;
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmSize:"))
                sizeKiB = line.mid(7).trimmed().split(' ').first().toLongLong();
    if (sizeKiB == 0) {
        error = QStringLiteral("the game's size could not be read");
        return false;
    }
    qInfo("the game maps %lld kB; limited to %lld kB", sizeKiB, sizeKiB + aboveKiB);
    bool ok = false;
    run(QStringLiteral("prlimit"), {QStringLiteral("--pid=%1").arg(m_game->processId()),
                                    QStringLiteral("--as=%1:unlimited").arg((sizeKiB + aboveKiB) * 1024)}, &ok);
    error = QStringLiteral("prlimit failed");
    return ok;
}

// Sends one command to the game and waits for its answer, within AnswerLimitMs.
bool SoundFaultsTest::command(const QByteArray &name, QString &error)
{
    if (!m_game || m_game->state() != QProcess::Running) {
        error = QStringLiteral("the game is not running");
        return false;
    }
    m_game->write(name + '\n');
    return awaitAnswer(name, error);
}

// The game's answer to `name`, past the lines its message boxes print.
bool SoundFaultsTest::awaitAnswer(const QByteArray &name, QString &error)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        while (!m_game->canReadLine() && waited.elapsed() < AnswerLimitMs && m_game->state() == QProcess::Running)
            m_game->waitForReadyRead(20);
        if (!m_game->canReadLine()) {
            error = QStringLiteral("\"%1\" got no answer: the game is frozen or gone").arg(QLatin1StringView(name));
            return false;
        }
        const QByteArray answer = m_game->readLine().trimmed();
        qInfo("%s: %s", name.constData(), answer.constData());
        if (answer.startsWith("box "))
            continue;
        if (!answer.startsWith("ok " + name)) {
            error = QStringLiteral("\"%1\" was answered %2").arg(QLatin1StringView(name), QString::fromLatin1(answer));
            return false;
        }
        return true;
    }
}

// Wins a game and listens: the cue on every sink of `heardOn`, none on `silentOn`. A cue that
// does not come is asked for once more ("a later cue").
bool SoundFaultsTest::cueIsHeard(const QStringList &heardOn, const QStringList &silentOn, QString &error)
{
    std::vector<std::unique_ptr<MonitorRecorder>> recorders;
    for (const QString &sink : heardOn + silentOn) {
        recorders.push_back(std::make_unique<MonitorRecorder>());
        if (!recorders.back()->start(sink, error))
            return false;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::vector<qsizetype> marks;
        for (auto &recorder : recorders)
            marks.push_back(recorder->mark());
        if (!command("win", error))
            return false;
        bool allHeard = true;
        for (int i = 0; i < heardOn.size(); ++i)
            allHeard = allHeard && recorders[i]->waitForSound(marks[i], 3000);
        if (!allHeard)
            continue;
        for (int i = heardOn.size(); i < int(recorders.size()); ++i)
            if (recorders[i]->between(marks[i], recorders[i]->mark()).soundSeconds > 0) {
                error = QStringLiteral("the cue went to %1 too").arg(silentOn[i - heardOn.size()]);
                return false;
            }
        if (attempt > 0)
            qInfo("heard at the second cue");
        return true;
    }
    error = QStringLiteral("no cue was heard on %1").arg(heardOn.join(u','));
    return false;
}

bool SoundFaultsTest::step(const QString &name, QString &error)
{
    bool ok = true;
    auto moduleOf = [](const QString &sink) {
        for (const QString &line : pactl({QStringLiteral("list"), QStringLiteral("modules"), QStringLiteral("short")}).split(u'\n'))
            if (line.contains(QStringLiteral("sink_name=") + sink + QLatin1Char(' ')))
                return line.section(u'\t', 0, 0);
        return QString();
    };
    auto sinkInputs = [] {
        QStringList ids;
        for (const QString &line : pactl({QStringLiteral("list"), QStringLiteral("sink-inputs"), QStringLiteral("short")}).split(u'\n'))
            if (!line.trimmed().isEmpty())
                ids << line.section(u'\t', 0, 0);
        return ids;
    };
    if (name == QLatin1String("server")) {
        ok = startServer();
        error = QStringLiteral("the server did not start");
    } else if (name == QLatin1String("game")) {
        ok = startGame(error);
    } else if (name == QLatin1String("win") || name == QLatin1String("lose")) {
        ok = command(name.toLatin1(), error);
    } else if (name == QLatin1String("sound")) {
        ok = cueIsHeard({m_defaultSink}, {}, error);
    } else if (name == QLatin1String("sound on the other sink only")) {
        ok = cueIsHeard({OtherSink}, {MainSink}, error);
    } else if (name == QLatin1String("playing")) {
        // A cue from the game playing, its box up: its stream is there.
        m_game->write("win\n");
        QElapsedTimer waited;
        waited.start();
        while (sinkInputs().isEmpty() && waited.elapsed() < 3000)
            QTest::qWait(20);
        if (sinkInputs().isEmpty()) {
            error = QStringLiteral("no stream of the game's cue");
            return false;
        }
    } else if (name == QLatin1String("kill streams")) {
        for (const QString &id : sinkInputs())
            pactl({QStringLiteral("kill-sink-input"), id});
    } else if (name == QLatin1String("answered")) {
        ok = awaitAnswer("win", error);
    } else if (name == QLatin1String("slow win")) {
        // Answered later, by "slow win answered".
        m_game->write("slow win\n");
    } else if (name == QLatin1String("slow win answered")) {
        ok = awaitAnswer("slow win", error);
    } else if (name.startsWith(QLatin1String("warned "))) {
        // The game's warnings that no sound server is there, in all: one per absence.
        const int expected = name.mid(7).toInt();
        QElapsedTimer waited;
        waited.start();
        while (serverWarnings() < expected && waited.elapsed() < 3000)
            QTest::qWait(50);
        QTest::qWait(200);
        const int warned = serverWarnings();
        ok = warned == expected;
        error = QStringLiteral("the game warned %1 times of no sound server, not %2").arg(warned).arg(expected);
    } else if (name == QLatin1String("suspend sink") || name == QLatin1String("resume sink")) {
        pactl({QStringLiteral("suspend-sink"), m_defaultSink, name == QLatin1String("suspend sink") ? QStringLiteral("1") : QStringLiteral("0")}, &ok);
        error = QStringLiteral("the sink could not be suspended or resumed");
    } else if (name == QLatin1String("listen")) {
        m_listener = std::make_unique<MonitorRecorder>();
        if (!m_listener->start(m_defaultSink, error))
            return false;
        m_listenedFrom = m_listener->mark();
    } else if (name == QLatin1String("whole win cue heard")) {
        // Since "listen": the win cue, all of it, however late it started.
        if (!m_listener || !m_listener->waitForSound(m_listenedFrom, 5000)) {
            error = QStringLiteral("no cue was heard");
            return false;
        }
        QTest::qWait(3000);
        const Loudness heard = m_listener->between(m_listenedFrom, m_listener->mark());
        const double whole = soundSecondsOf(m_gameFolder + QStringLiteral("/applaus.wav"));
        qInfo("heard %s; the cue holds %.2f s of sound", qPrintable(describe(heard)), whole);
        ok = whole > 1 && heard.soundSeconds >= 0.95 * whole;
        error = QStringLiteral("%1 s of the cue's %2 s heard: it was cut off").arg(heard.soundSeconds).arg(whole);
    } else if (name == QLatin1String("unload sink")) {
        pactl({QStringLiteral("unload-module"), moduleOf(MainSink)}, &ok);
        error = QStringLiteral("the sink could not be unloaded");
    } else if (name == QLatin1String("load sink")) {
        pactl(QStringList{QStringLiteral("load-module"), QStringLiteral("module-null-sink")} + nullSinkArguments(MainSink).split(u' '), &ok);
        pactl({QStringLiteral("set-default-sink"), MainSink});
        m_defaultSink = MainSink;
        error = QStringLiteral("the sink could not be loaded");
    } else if (name == QLatin1String("other sink")) {
        pactl(QStringList{QStringLiteral("load-module"), QStringLiteral("module-null-sink")} + nullSinkArguments(OtherSink).split(u' '), &ok);
        error = QStringLiteral("the other sink could not be loaded");
    } else if (name == QLatin1String("default other")) {
        pactl({QStringLiteral("set-default-sink"), OtherSink}, &ok);
        m_defaultSink = OtherSink;
        error = QStringLiteral("the other sink could not be made the default");
    } else if (name == QLatin1String("remove the stream's sink")) {
        pactl({QStringLiteral("unload-module"), moduleOf(MainSink)}, &ok);
        m_defaultSink = OtherSink;
        error = QStringLiteral("the sink could not be unloaded");
    } else if (name == QLatin1String("stop server")) {
        signalServer(SIGSTOP);
    } else if (name == QLatin1String("resume server")) {
        signalServer(SIGCONT);
    } else if (name == QLatin1String("kill server")) {
        m_server->kill();
        m_server->waitForFinished(5000);
        m_server.reset();
    } else if (name == QLatin1String("wait 5 s")) {
        QTest::qWait(5000);
    } else if (name == QLatin1String("wait 1 s")) {
        QTest::qWait(1000);
    } else if (name == QLatin1String("idle")) {
        QElapsedTimer waited;
        waited.start();
        while (!sinkInputs().isEmpty() && waited.elapsed() < 8000)
            QTest::qWait(50);
    } else if (name == QLatin1String("slow file system")) {
        // The cues on a FUSE file system whose reads stall until they are let flow.
        if (QStandardPaths::findExecutable(QStringLiteral("fusermount")).isEmpty()) {
            error = QStringLiteral("SKIP: no FUSE here (Debian: fuse3, python3-fusepy)");
            return false;
        }
        m_stallFs = std::make_unique<QProcess>();
        dieWithParent(*m_stallFs);
        m_stallFs->setProcessChannelMode(QProcess::ForwardedChannels);
        m_stallFs->start(QStringLiteral(TOBRELO_TESTS_DIR "/stallfs.py"), {m_stallSource, m_dir.filePath(QStringLiteral("stall"))});
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(m_dir.filePath(QStringLiteral("stall/engwoord.dat"))) && waited.elapsed() < 10000
               && m_stallFs->state() != QProcess::NotRunning)
            QTest::qWait(50);
        if (!QFile::exists(m_dir.filePath(QStringLiteral("stall/engwoord.dat")))) {
            error = QStringLiteral("SKIP: the FUSE file system could not be mounted here");
            return false;
        }
        m_gameFolder = m_dir.filePath(QStringLiteral("stall"));
        QFile flowing(m_stallSource + QStringLiteral("/.flowing"));
        ok = flowing.open(QIODevice::WriteOnly);
    } else if (name == QLatin1String("stall")) {
        ok = QFile::remove(m_stallSource + QStringLiteral("/.flowing"));
    } else if (name == QLatin1String("flow")) {
        QFile flowing(m_stallSource + QStringLiteral("/.flowing"));
        ok = flowing.open(QIODevice::WriteOnly);
    } else if (name == QLatin1String("limit address space")) {
        // Just above what the game has mapped now: a cue read into 16 MiB reserved up front
        // would not fit.
        ok = limitAddressSpace(12 * 1024, error);
    } else if (name == QLatin1String("limit address space by 140000 kB")) {
        // Where the first cue's worker once took all but a megabyte (its 64 MiB malloc arena,
        // its 8 MiB stack, libpulse's 64 MiB pool), and the box that came with it aborted the
        // game.
        ok = limitAddressSpace(140000, error);    } else if (name == QLatin1String("lift the limit")) {
        run(QStringLiteral("prlimit"), {QStringLiteral("--pid=%1").arg(m_game->processId()), QStringLiteral("--as=unlimited:unlimited")}, &ok);
        error = QStringLiteral("prlimit failed");
    } else if (name == QLatin1String("quit") || name == QLatin1String("quit and let the reads flow")) {
        if (!command("quit", error))
            return false;
        // A thread of the game held in a read of FUSE keeps the kernel from ending the process
        // until the read returns, whatever the program does; the game has done its part once
        // it has answered.
        if (name != QLatin1String("quit")) {
            QTest::qWait(1000);
            QFile flowing(m_stallSource + QStringLiteral("/.flowing"));
            flowing.open(QIODevice::WriteOnly);
        }
        if (!m_game->waitForFinished(AnswerLimitMs)) {
            error = QStringLiteral("the game did not end after the farewell");
            return false;
        }
        ok = m_game->exitStatus() == QProcess::NormalExit && m_game->exitCode() == 0;
        error = QStringLiteral("the game ended with status %1 (%2)").arg(m_game->exitCode())
                    .arg(m_game->exitStatus() == QProcess::NormalExit ? "exit" : "crash");
    } else {
        error = QStringLiteral("no such step");
        return false;
    }
    return ok;
}

void SoundFaultsTest::gameGoesOnWhateverTheServerDoes_data()
{
    QTest::addColumn<QStringList>("steps");
    auto row = [](const char *name, const char *steps) {
        QTest::newRow(name) << QString::fromLatin1(steps).split(QStringLiteral(", "));
    };
    // Before any cue and between cues: an output kept open from the first window on was killed here.
    row("stream killed while idle, before any cue", "server, game, wait 1 s, kill streams, win, sound, quit");
    row("stream killed while idle", "server, game, sound, idle, kill streams, win, sound, quit");
    row("stream killed while playing", "server, game, playing, kill streams, answered, lose, sound, quit");
    row("sink unloaded and loaded again", "server, game, sound, idle, unload sink, win, load sink, sound, quit");
    row("stream's device removed, another sink left",
        "server, other sink, game, playing, remove the stream's sink, answered, win, sound, load sink, sound, quit");
    row("default output changed", "server, other sink, game, sound, idle, default other, sound on the other sink only, quit");
    row("default output changed before any cue", "server, other sink, game, wait 1 s, default other, sound on the other sink only, quit");
    row("server stopped and resumed", "server, game, sound, idle, stop server, win, lose, resume server, sound, quit");
    row("server stopped at the farewell", "server, game, sound, idle, stop server, quit, resume server");
    row("server stopped at the start", "server, stop server, game, win, resume server, sound, quit");
    row("server killed and started again", "server, game, sound, idle, kill server, server, sound, quit");
    row("server killed while playing", "server, game, playing, kill server, answered, win, server, sound, quit");
    row("server away longer than a reconnect", "server, game, sound, kill server, win, wait 5 s, lose, server, sound, quit");
    row("no server at all", "game, win, lose, server, sound, quit");
    row("no server at the farewell", "game, win, quit");
    row("cue file on a stalled file system",
        "slow file system, server, game, sound, idle, stall, win, lose, quit and let the reads flow");
    row("server restarted while a cue is being read",
        "slow file system, server, game, sound, idle, stall, win, kill server, server, flow, sound, quit");
    // The limit comes before the first cue (which makes the worker) as well as after it.
    row("address space limited", "server, game, limit address space, win, lose, lift the limit, sound, idle, "
                                 "limit address space, win, lose, lift the limit, sound, quit");
    row("address space limited to what the first cue once took",
        "server, game, limit address space by 140000 kB, win, lose, win, lift the limit, sound, quit");
    // A device that starts late plays the cue whole: its time counts from its start.
    row("sink suspended while the cue starts",
        "server, game, sound, idle, listen, suspend sink, slow win, wait 1 s, wait 1 s, resume sink, "
        "whole win cue heard, slow win answered, quit");
    // The next absence is said again once the server has taken a cue, even one cut short.
    row("server gone again after a cue stopped by Yes",
        "server, game, sound, kill server, win, warned 1, server, win, kill server, win, warned 2, quit");
}

void SoundFaultsTest::gameGoesOnWhateverTheServerDoes()
{
    QFETCH(QStringList, steps);
    m_gameFolder = m_dir.filePath(QStringLiteral("cues"));
    m_defaultSink = MainSink;
    // A frozen step is caught by its own limit; this ends the run if something else hangs.
    Watchdog watchdog("a row of the fault table", std::chrono::seconds(120));
    for (const QString &name : std::as_const(steps)) {
        QString error;
        if (!step(name, error)) {
            if (error.startsWith(QLatin1String("SKIP: ")))
                QSKIP(qPrintable(error.mid(6)));
            QFAIL(qPrintable(QStringLiteral("at \"%1\": %2").arg(name, error)));
        }
    }
}

QTEST_GUILESS_MAIN(SoundFaultsTest)
#include "tst_soundfaults.moc"
