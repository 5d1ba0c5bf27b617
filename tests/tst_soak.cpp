// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cueoutput.h"
#include "gamefixture.h"
#include "zabout.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <atomic>
#include <cstdio>

using Box = MessageBoxAnswerer::Box;

// Qt calls these hooks from every QObject's constructor and destructor (the hook table tools
// such as debuggers and inspectors use). Counting there sees every live object, also those
// with no parent that no widget tree would show.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace {

enum HookIndex { HookDataVersion = 0, HookDataSize = 1, AddQObject = 3, RemoveQObject = 4 };
using ObjectHook = void (*)(QObject *);

std::atomic<long> liveObjects{0};
ObjectHook previousAdd = nullptr;
ObjectHook previousRemove = nullptr;

void objectAdded(QObject *object)
{
    ++liveObjects;
    if (previousAdd)
        previousAdd(object);
}

void objectRemoved(QObject *object)
{
    --liveObjects;
    if (previousRemove)
        previousRemove(object);
}

// Before main, so that the count covers every object of the process.
const bool isCountingObjects = [] {
    if (qtHookData[HookDataVersion] < 1 || qtHookData[HookDataSize] <= RemoveQObject)
        return false;
    previousAdd = reinterpret_cast<ObjectHook>(qtHookData[AddQObject]);
    previousRemove = reinterpret_cast<ObjectHook>(qtHookData[RemoveQObject]);
    qtHookData[AddQObject] = reinterpret_cast<quintptr>(&objectAdded);
    qtHookData[RemoveQObject] = reinterpret_cast<quintptr>(&objectRemoved);
    return true;
}();

// AddressSanitizer holds freed memory back and keeps records of its own, so the process grows
// under it whatever the game does (from about 100 MB to 470 MB over this run): memory is then
// only printed. Without it the process stays flat after the first games.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool isUnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool isUnderAddressSanitizer = true;
#else
constexpr bool isUnderAddressSanitizer = false;
#endif
#else
constexpr bool isUnderAddressSanitizer = false;
#endif

struct Footprint
{
    qint64 peakKiB = 0;     // VmHWM
    qint64 residentKiB = 0; // VmRSS
    int descriptors = 0;
    long objects = 0;
    int widgets = 0;
};

qint64 statusKiB(const QByteArray &status, const char *field)
{
    const QRegularExpression line(QStringLiteral("^%1:\\s+(\\d+) kB$").arg(QLatin1StringView(field)),
                                  QRegularExpression::MultilineOption);
    return line.match(QString::fromLatin1(status)).captured(1).toLongLong();
}

Footprint footprint()
{
    // A cue still on its way holds its connection to the sound server: counted only once the
    // sound output is idle again (a cue stopped by a replay lets go of it at once).
    QElapsedTimer waited;
    waited.start();
    while (!CueOutput::instance().isIdle() && waited.elapsed() < 5000)
        QTest::qWait(5);

    QFile file(QStringLiteral("/proc/self/status"));
    file.open(QIODevice::ReadOnly);
    const QByteArray status = file.readAll();
    file.close();
    Footprint now;
    now.peakKiB = statusKiB(status, "VmHWM");
    now.residentKiB = statusKiB(status, "VmRSS");
    now.descriptors = int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
    now.objects = liveObjects;
    now.widgets = int(QApplication::allWidgets().size());
    return now;
}

void print(const char *when, const Footprint &f)
{
    std::printf("soak: %-18s peak memory (VmHWM) %lld KiB, resident %lld KiB, open descriptors %d, "
                "live QObjects %ld, widgets %d\n",
                when, qlonglong(f.peakKiB), qlonglong(f.residentKiB), f.descriptors, f.objects,
                f.widgets);
    std::fflush(stdout);
}

QByteArray distinctLetters(const QString &word)
{
    QByteArray letters;
    for (QChar c : word)
        if (!letters.contains(char(c.unicode())))
            letters += char(c.unicode());
    return letters;
}

QByteArray lettersNotIn(const QString &word, int count)
{
    QByteArray letters;
    for (char c = 'z'; c >= 'a' && letters.size() < count; --c)
        if (!word.contains(QLatin1Char(c)))
            letters += c;
    return letters;
}

} // namespace

class SoakTest : public QObject
{
    Q_OBJECT

private slots:
    void thousandGamesLeaveNothingBehind();
};

// One long evening: 1,000 games in one process through the real program, on the shipped word
// list and cues. Wins after up to nine wrong letters, losses, Quit answered No, the about
// window opened and closed; every game but the last ends with Yes, the last with No and the
// farewell. What the process holds at game 10 and at game 1,000 is printed; the open descriptors
// and the widgets must not have grown, nor the live objects beyond the few the audio output has
// in flight.
void SoakTest::thousandGamesLeaveNothingBehind()
{
    QVERIFY2(isCountingObjects, "Qt's object hooks are not available");
    constexpr int Games = 1000;
    constexpr long ObjectsInFlight = 16;

    GameFixture f;
    for (const char *name : {"engwoord.dat", "applaus.wav", "af.wav", "einde.wav"})
        QVERIFY(QFile::copy(QStringLiteral(TOBRELO_DATA_DIR "/") + QLatin1StringView(name),
                            QLatin1StringView(name)));
    // A clock that moves on by a second and a bit at every game start: the same evening every
    // run, drawing all over the list.
    f.game->session().timeOfDay = [time = 0.0f]() mutable { return time += 1.37f; };
    QVERIFY(f.game->start());

    Footprint atTen;
    int wins = 0;
    int losses = 0;
    int quitsRefused = 0;
    int abouts = 0;
    for (int game = 1; game <= Games; ++game) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (game == 10)
            print("at game 10:", atTen = footprint());
        if (game == 100 || game == 500)
            print(qPrintable(QStringLiteral("at game %1:").arg(game)), footprint());
        if (game == Games) {
            const Footprint atLast = footprint();
            print("at game 1000:", atLast);
            QCOMPARE(atLast.widgets, atTen.widgets);
            // The audio output's sound system makes and drops a few objects of its own with no
            // regard for the games; one left behind by every game would be hundreds.
            QVERIFY2(atLast.objects <= atTen.objects + ObjectsInFlight,
                     qPrintable(QStringLiteral("%1 live QObjects, %2 at game 10")
                                    .arg(atLast.objects).arg(atTen.objects)));
            QVERIFY2(atLast.descriptors <= atTen.descriptors,
                     qPrintable(QStringLiteral("%1 descriptors open, %2 at game 10")
                                    .arg(atLast.descriptors).arg(atTen.descriptors)));
            if (!isUnderAddressSanitizer)
                QVERIFY2(atLast.residentKiB - atTen.residentKiB < 16 * 1024,
                         "the process grew by more than 16 MiB over 990 games");
        }

        Vorlap *window = f.window();
        QVERIFY(window && window->isVisible());
        QCOMPARE(f.state().WrongCount, qint16(0));
        const QString word = window->secretWord();
        QVERIFY2(word.size() >= 1 && word.size() <= 15, qPrintable(word));
        QCOMPARE(f.weerg(), QString(word.size(), QLatin1Char('.')));

        const qsizetype boxesBefore = f.answerer->boxes.size();
        const bool isLast = game == Games;
        const bool refusesQuit = game % 5 == 0;
        const bool isLoss = game % 3 == 0;
        // Quit? No; play again? Yes, or No and the farewell's OK after the last game.
        if (refusesQuit && isLast)
            f.answerer->script({QMessageBox::No, QMessageBox::No, QMessageBox::Ok});
        else if (refusesQuit)
            f.answerer->script({QMessageBox::No, QMessageBox::Yes});
        else if (isLast)
            f.answerer->script({QMessageBox::No, QMessageBox::Ok});
        else
            f.answerer->script({QMessageBox::Yes});
        const qsizetype boxesOfTheGame = 1 + (refusesQuit ? 1 : 0) + (isLast ? 1 : 0);

        if (game % 7 == 0) {
            window->findChild<QAction *>(QStringLiteral("mnuInfo"))->trigger();
            zabout *about = f.game->aboutWindow();
            QVERIFY(about && about->isVisible());
            QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
            QVERIFY(!about->isVisible());
            ++abouts;
        }
        if (refusesQuit) {
            window->findChild<QAction *>(QStringLiteral("mnuStoppen"))->trigger();
            QCOMPARE(f.answerer->boxes.size(), boxesBefore + 1);
            QCOMPARE(f.answerer->boxes.last().title, QStringLiteral("Quit"));
            QCOMPARE(f.window(), window);
            ++quitsRefused;
        }

        if (isLoss) {
            f.click(lettersNotIn(word, 10));
            ++losses;
        } else {
            // Up to nine wrong letters, half of them before the first right one, half after.
            const QByteArray wrong = lettersNotIn(word, game % 10);
            const QByteArray right = distinctLetters(word);
            f.click(wrong.left(wrong.size() / 2) + right.left(1) + wrong.mid(wrong.size() / 2) + right.mid(1));
            ++wins;
        }

        const QList<Box> &boxes = f.answerer->boxes;
        QCOMPARE(boxes.size(), boxesBefore + boxesOfTheGame);
        const Box &end = boxes[boxesBefore + (refusesQuit ? 1 : 0)];
        QCOMPARE(end.title, isLoss ? QStringLiteral("You lose!") : QStringLiteral("Congratulations!"));
        QVERIFY2(end.text.contains(word), qPrintable(end.text));
        if (!isLast) {
            QVERIFY(f.exits.isEmpty());
            QVERIFY(f.window() != window);
        }
    }

    QCOMPARE(f.answerer->boxes.last().title, QStringLiteral("See you"));
    QCOMPARE(f.exits, QList<int>({0}));
    QCOMPARE(wins + losses, Games);
    QVERIFY(quitsRefused == Games / 5 && abouts == Games / 7);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    print("after the farewell:", footprint());
}

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
