// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A failure thrown where a click enters the game, under the program's own application object:
// the fatal message and the end of the program, never an exception through Qt's event loop.
#include "gameapplication.h"
#include "gamefixture.h"
#include "gallows.h"

#include <QProcess>
#include <QTimer>

#include <cstdlib>
#include <exception>
#include <limits>
#include <new>
#include <stdexcept>

namespace {

// From the moment this thread's memory is gone, every allocation on it through operator new
// fails as it would under an address-space limit; the other threads (the sound worker) keep
// theirs. The game's own reaction to a want of memory allocates through operator new too (a
// GameError holds a std::string), which is what the tests take away.
thread_local bool t_isMemoryGone = false;

// Whether the toolkit's own allocations go through the program's operator new, as they do
// where the system binds every library's to the program's (ELF); Windows binds each library to
// its own.
bool doesOperatorNewReachTheToolkit()
{
    t_isMemoryGone = true;
    bool isReached = false;
    try {
        QObject probe;
    } catch (const std::bad_alloc &) {
        isReached = true;
    }
    t_isMemoryGone = false;
    return isReached;
}

} // namespace

void *operator new(std::size_t size)
{
    if (t_isMemoryGone)
        throw std::bad_alloc();
    if (void *memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}

using Box = MessageBoxAnswerer::Box;

// What is planted on the click path.
enum class Plant {
    StageBeyondTheLast, // a wrong letter after the tenth: no gallows stage for it
    WrongCountOverflow, // a wrong letter with the count at its 16-bit limit
    OneFailedAllocation, // the next game start cannot get memory, once
    NoMemoryLeft,        // the next game start cannot get memory, nor anything after it
};
Q_DECLARE_METATYPE(Plant)

class ErrorBoundaryTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void failureOnTheClickPathShowsTheFatalBox_data();
    void failureOnTheClickPathShowsTheFatalBox();
    void failureOnTheClickPathEndsTheEventLoopWithStatusOne_data();
    void failureOnTheClickPathEndsTheEventLoopWithStatusOne();
    void uncaughtWantOfMemoryEndsSilentlyWithStatusOne_data();
    void uncaughtWantOfMemoryEndsSilentlyWithStatusOne();

private:
    GameFixture &f() { return *m_fixture; }
    // Plants the failure in a game of the word "a": the click that sets it off is returned.
    static char plant(Plant what, Session &session);
    std::unique_ptr<GameFixture> m_fixture;
};

char ErrorBoundaryTest::plant(Plant what, Session &session)
{
    switch (what) {
    case Plant::StageBeyondTheLast:
        session.module1.WrongCount = LosingStage;
        return 'z';
    case Plant::WrongCountOverflow:
        session.module1.WrongCount = std::numeric_limits<qint16>::max();
        return 'z';
    case Plant::OneFailedAllocation:
        // The win's Yes starts the next game, whose word choice asks the clock first.
        session.timeOfDay = []() -> float { throw std::bad_alloc(); };
        return 'a';
    case Plant::NoMemoryLeft:
        session.timeOfDay = []() -> float {
            t_isMemoryGone = true;
            throw std::bad_alloc();
        };
        return 'a';
    }
    return 0;
}

void ErrorBoundaryTest::init()
{
    QVERIFY(qobject_cast<GameApplication *>(QCoreApplication::instance()));
    m_fixture = std::make_unique<GameFixture>();
    static_cast<GameApplication *>(QCoreApplication::instance())->setGame(m_fixture->game.get());
}

void ErrorBoundaryTest::cleanup()
{
    t_isMemoryGone = false;
    m_fixture.reset();
}

void ErrorBoundaryTest::failureOnTheClickPathShowsTheFatalBox_data()
{
    QTest::addColumn<Plant>("what");
    QTest::addColumn<QString>("message"); // empty: no box can be made, the program just ends

    QTest::newRow("a stage beyond the last") << Plant::StageBeyondTheLast << "There is no gallows stage 11.";
    QTest::newRow("the wrong letters past 32767")
        << Plant::WrongCountOverflow << "Overflow: the count of wrong letters passed 32767.";
    QTest::newRow("no memory for the next game")
        << Plant::OneFailedAllocation << "There is not enough memory for the game to go on.";
    QTest::newRow("no memory even for the box") << Plant::NoMemoryLeft << QString();
}

void ErrorBoundaryTest::failureOnTheClickPathShowsTheFatalBox()
{
    QFETCH(Plant, what);
    QFETCH(QString, message);
    if (what == Plant::NoMemoryLeft && !doesOperatorNewReachTheToolkit())
        QSKIP("the toolkit does not allocate through this program's operator new here");

    QVERIFY(f().start("a"));
    const char letter = plant(what, f().game->session());
    // A win is answered Yes, for the next game; every other box gets its default.
    f().answerer->script({QMessageBox::Yes});
    f().click(QByteArray(1, letter));
    t_isMemoryGone = false;

    QList<Box> fatal;
    for (const Box &box : std::as_const(f().answerer->boxes)) {
        if (box.icon == QMessageBox::Critical)
            fatal << box;
    }
    if (message.isEmpty()) {
        QCOMPARE(fatal.size(), 0);
        QCOMPARE(f().exits, QList<int>());
        QCOMPARE(f().abandoned, QList<int>({1}));
        return;
    }
    QCOMPARE(fatal.size(), 1);
    QCOMPARE(fatal[0].title, QStringLiteral("Tobrelo"));
    QCOMPARE(fatal[0].text, message);
    QCOMPARE(fatal[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The fatal box is the last thing the player sees, and the program ends with status 1.
    QCOMPARE(f().answerer->boxes.last().icon, QMessageBox::Critical);
    QCOMPARE(f().exits, QList<int>({1}));
    QCOMPARE(f().abandoned, QList<int>());
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
}

void ErrorBoundaryTest::failureOnTheClickPathEndsTheEventLoopWithStatusOne_data()
{
    QTest::addColumn<Plant>("what");
    QTest::newRow("a stage beyond the last") << Plant::StageBeyondTheLast;
    QTest::newRow("no memory for the next game") << Plant::OneFailedAllocation;
}

// The real end of the program: its event loop, asked to end by the fatal message, gives 1.
void ErrorBoundaryTest::failureOnTheClickPathEndsTheEventLoopWithStatusOne()
{
    QFETCH(Plant, what);
    m_fixture.reset();
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    QVERIFY(writeWordList("1\na\n"));
    MessageBoxAnswerer answerer;
    answerer.script({QMessageBox::Yes});
    GameApp game; // ends the program the real way
    static_cast<GameApplication *>(QCoreApplication::instance())->setGame(&game);
    QVERIFY(game.start());
    const char letter = plant(what, game.session());
    const QByteArray button = "Command" + QByteArray::number(letter - 'a' + 1);
    QTimer::singleShot(0, game.window(), [&] {
        QTest::mouseClick(game.window()->findChild<QPushButton *>(button), Qt::LeftButton);
    });
    QObject deadline; // its timer dies with the test
    QTimer::singleShot(10000, &deadline, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 1);
    QCOMPARE(answerer.boxes.last().icon, QMessageBox::Critical);
    QDir::setCurrent(QDir::tempPath());
}

void ErrorBoundaryTest::uncaughtWantOfMemoryEndsSilentlyWithStatusOne_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("isCrash");
    QTest::newRow("std::bad_alloc") << "bad_alloc" << false;
    QTest::newRow("any other exception is a bug, and aborts") << "runtime_error" << true;
}

// Where no catch can take a failure (a function that may not throw, as the toolkit's message
// output, in which a want of memory was seen under an address-space limit), the program ends:
// for a want of memory with status 1 and not a word, never with an abort and a core dump.
void ErrorBoundaryTest::uncaughtWantOfMemoryEndsSilentlyWithStatusOne()
{
    QFETCH(QString, what);
    QFETCH(bool, isCrash);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TOBRELO_TERMINATE_WITH"), what);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    if (isCrash) {
        // abort() ends a program with a signal, or on Windows with status 3.
        QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() == 3,
                 qPrintable(QStringLiteral("status %1").arg(child.exitCode())));
        return;
    }
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 1);
    // Nothing of the failure is said (the toolkit may have its own warnings about the machine).
    const QByteArray said = child.readAllStandardError();
    QVERIFY2(!said.contains("terminate") && !said.contains("bad_alloc"), said.constData());
}

int main(int argc, char *argv[])
{
    GameApplication application(argc, argv);
    // The child of uncaughtWantOfMemoryEndsSilentlyWithStatusOne: terminates, as a function that
    // may not throw does when something is thrown inside it.
    if (const QByteArray what = qgetenv("TOBRELO_TERMINATE_WITH"); !what.isEmpty()) {
        try {
            if (what == "bad_alloc")
                throw std::bad_alloc();
            throw std::runtime_error("planted");
        } catch (...) {
            std::terminate();
        }
    }
    ErrorBoundaryTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_errorboundary.moc"
