// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameerror.h"
#include "gamefixture.h"
#include "maker.h"
#include "mmcontrol.h"
#include "randomsource.h"
#include "unusualfiles.h"
#include "twips.h"
#include "wordlist.h"

#include <QApplication>
#include <QFileInfo>
#include <QOperatingSystemVersion>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>


using Box = MessageBoxAnswerer::Box;

namespace {

// Hidden windows count too, since topLevelWidgets() lists them, so a replaced game window still
// adds one here until its deferred delete has run. qobject_cast gives null for a widget of another
// class, and the comparison then adds 0.
int countGameWindows()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<Vorlap *>(widget) != nullptr;
    return count;
}

// findChildren() searches recursively by default, so the sum takes in each top-level widget and
// everything beneath it. It serves to compare two moments of a run; the absolute number means
// little.
int countObjects()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += 1 + int(widget->findChildren<QObject *>().size());
    return count;
}

// Open descriptors of the process, and how many of them hold the word list.
QPair<int, int> openFiles()
{
    // Without QDir::System, entries whose link leads to no regular file, such as sockets and
    // pipes, would drop out of the total.
    const QFileInfoList entries = QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::Files | QDir::System);
    int wordLists = 0;
    for (const QFileInfo &entry : entries)
        wordLists += entry.symLinkTarget().endsWith(QLatin1String("/engwoord.dat"));
    return {int(entries.size()), wordLists};
}

// The word a game start picks from `list` when the clock shows `time`.
QString wordDrawnAt(float time, const QStringList &list)
{
    // Repeats the draw independently of the game: seed with the clock, take the first number, turn
    // it into a position. pickIndex() counts from 1 and the list from 0, hence the - 1; with 500
    // words, a pick of 500 is list.at(499).
    RandomSource random;
    random.seed(time);
    return list.at(int(pickIndex(list.size(), random.next())) - 1);
}

} // namespace

// Qt Test calls init() before and cleanup() after each test function and each data row, so no row
// inherits the windows, answers or recorded exits of the one before. A test sets the answers with
// script() before the click that ends a game, because the boxes are answered while that click is
// still being handled.
class EndGameTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_fixture = std::make_unique<GameFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void promptsAreExact_data();
    void promptsAreExact();
    void wordIsShownAsTextNeverAsMarkup();
    void yesAfterLossGivesAFreshWindow();
    void yesAfterWinWithWrongLettersResetsTheStage();
    void everyGameStartDrawsAfresh();
    void noSaysGoodbyeAndEnds();
    void playAgainQuestionIsOnlyAnsweredByItsButtons();
    void noEndsTheEventLoopWithStatusZero();
    void twoHundredReplaysLeaveOneWindowAndNoGrowth();
    void replayWithoutWordListEndsWithItsMessage_data();
    void replayWithoutWordListEndsWithItsMessage();

private:
    std::unique_ptr<GameFixture> m_fixture;
    // Valid only while the fixture exists; a test that resets m_fixture itself must not call this
    // afterwards.
    GameFixture &f() { return *m_fixture; }
};

void EndGameTest::promptsAreExact_data()
{
    QTest::addColumn<QByteArray>("letters");
    QTest::addColumn<QString>("cue");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    // One wrong letter, z, comes before b, a and n complete the word. The text literal is split
    // after \x0a because a hex escape takes in all hex digits that follow, and the D of "Do" is
    // one.
    QTest::newRow("win") << QByteArray("zban") << "applaus.wav" << "Congratulations!"
                         << QString::fromUtf8("You have guessed the word, it was banana\x0a" "Do you want to play again?");
    // None of the ten letters c to l occurs in banana, so the tenth click loses the game.
    QTest::newRow("loss") << QByteArray("cdefghijkl") << "af.wav" << "You lose!"
                          << QString::fromUtf8("You lose, the word was banana\x0a" "Do you want to play again?");
}

void EndGameTest::promptsAreExact()
{
    QFETCH(QByteArray, letters);
    QFETCH(QString, cue);
    QFETCH(QString, title);
    QFETCH(QString, text);

    QVERIFY(f().start("banana"));
    QString playing;
    // Runs for both boxes, but the isEmpty() check keeps what was playing at the first one; the
    // farewell has a sound of its own, which would otherwise overwrite it.
    f().answerer->whileShown = [&](const Box &) {
        const MMControl &sound = f().window()->soundControl();
        if (playing.isEmpty())
            playing = sound.FileName() + " " + sound.Command();
    };
    f().answerer->script({QMessageBox::No, QMessageBox::Ok});
    f().click(letters);

    QCOMPARE(f().answerer->boxes.size(), 2);
    const Box &box = f().answerer->boxes[0];
    QCOMPARE(box.title, title);
    QCOMPARE(box.text, text);
    QCOMPARE(box.text.count(QChar('\n')), 1);
    QVERIFY(!box.text.contains(QChar('\r')));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.defaultButton, QMessageBox::Yes);
    QCOMPARE(playing, cue + " play");
}

void EndGameTest::wordIsShownAsTextNeverAsMarkup()
{
    QVERIFY(f().start("<i>ab</i>"));
    f().answerer->script({QMessageBox::No, QMessageBox::Ok});
    // Of these thirteen letters a, b and i occur in the word. The other ten, c to h and j to m,
    // are wrong, so the last click is the losing one.
    f().click("abcdefghijklm");
    QCOMPARE(f().answerer->boxes.size(), 2);
    QCOMPARE(f().answerer->boxes[0].text, QStringLiteral("You lose, the word was <i>ab</i>\nDo you want to play again?"));
    for (const Box &box : f().answerer->boxes)
        QCOMPARE(box.format, Qt::PlainText);
    QCOMPARE(f().control<QLabel>("weerg")->textFormat(), Qt::PlainText);
}

void EndGameTest::yesAfterLossGivesAFreshWindow()
{
    QVERIFY(f().start("plum"));
    // A QPointer turns null when its window is destroyed, which lets the test tell a deleted
    // window from one that is merely hidden.
    QPointer<Vorlap> first = f().window();
    QTest::mouseDClick(f().control("Image7"), Qt::LeftButton);
    f().click("pl");
    f().answerer->script({QMessageBox::Yes});
    f().click("abcdefghij");
    QCOMPARE(f().answerer->boxes.size(), 1);
    QCOMPARE(f().answerer->boxes[0].title, QStringLiteral("You lose!"));

    Vorlap *second = f().window();
    QVERIFY(second && second != first);
    QVERIFY(second->isVisible());
    QVERIFY(first.isNull() || !first->isVisible());
    // The test never returns to an event loop, so a deleteLater() would stay pending; this carries
    // it out before the windows are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    QCOMPARE(countGameWindows(), 1);

    for (char letter = 'a'; letter <= 'z'; ++letter)
        QVERIFY(f().letterButton(letter)->isEnabled());
    for (const char *piece : {"Image1", "Image2", "Image3", "Image4", "Image6"})
        QVERIFY2(!f().control(piece)->isVisible(), piece);
    QVERIFY(f().control("Shape1")->isVisible());
    QCOMPARE(f().control("Shape1")->geometry(), twipsRect(5280, 480, 2412, 4092));
    QVERIFY(f().control("Raad")->isHidden());
    QCOMPARE(f().control<QLineEdit>("Trigger")->text(), QStringLiteral("trigger"));
    QCOMPARE(f().weerg(), QStringLiteral("...."));
    QCOMPARE(f().state().WrongCount, qint16(0));
    // Two right letters and ten wrong ones make 12. Unlike WrongCount, this count carries over
    // into the new game, so the next click shows 13.
    QCOMPARE(f().state().ClickCount, qint16(12));

    f().click("u");
    QCOMPARE(f().control<QLineEdit>("Trigger")->text(), QStringLiteral(" 13"));
}

void EndGameTest::yesAfterWinWithWrongLettersResetsTheStage()
{
    QVERIFY(f().start("a"));
    f().answerer->script({QMessageBox::Yes});
    f().click("bcdefg");
    QCOMPARE(f().state().WrongCount, qint16(6));
    f().click("a");
    QCOMPARE(f().answerer->boxes.size(), 1);
    QCOMPARE(f().state().WrongCount, qint16(0));
    // It takes ten wrong letters again to lose.
    f().click("bcdefghij");
    // Nine wrong letters must not end the game. Had the six from the first game been kept, the
    // fourth click here would have been the tenth and brought up a second box.
    QCOMPARE(f().answerer->boxes.size(), 1);
    QVERIFY(f().control("Image4")->isVisible());
    QVERIFY(!f().control("Shape1")->isVisible());
}

void EndGameTest::everyGameStartDrawsAfresh()
{
    QStringList words;
    QByteArray list = "500\r\n";
    for (int i = 0; i < 500; ++i) {
        words << QStringLiteral("w%1").arg(i);
        list += words.last().toLatin1() + "\r\n";
    }
    QVERIFY(writeWordList(list));
    float clock = 3600.25f;
    // The lambda reads `clock` by reference, so assigning to it later changes the time that the
    // next game start sees.
    f().game->session().timeOfDay = [&] { return clock; };
    QVERIFY(f().game->start());
    const QString first = wordDrawnAt(3600.25f, words);
    QCOMPARE(f().control<QLineEdit>("Raad")->text(), first);

    // Later in the day a new game draws again from a new seed, from the list as it is then.
    clock = 50000.5f;
    // Guards the test itself: if both times drew the same word, the last comparison would also
    // pass for a game that never drew again.
    QVERIFY(wordDrawnAt(clock, words) != first);
    f().answerer->script({QMessageBox::Yes});
    // The words are a w followed by digits, so these ten letters are wrong whichever word was
    // drawn.
    f().click("abcdefghij");
    QCOMPARE(f().control<QLineEdit>("Raad")->text(), wordDrawnAt(50000.5f, words));
}

void EndGameTest::noSaysGoodbyeAndEnds()
{
    QVERIFY(f().start("plum"));
    QString playing;
    f().answerer->whileShown = [&](const Box &box) {
        if (box.title == QStringLiteral("See you"))
            playing = f().window()->soundControl().FileName();
    };
    f().answerer->script({QMessageBox::No, QMessageBox::Ok});
    f().click("plum");

    QCOMPARE(f().answerer->boxes.size(), 2);
    const Box &farewell = f().answerer->boxes[1];
    QCOMPARE(farewell.title, QStringLiteral("See you"));
    QCOMPARE(farewell.text, QStringLiteral("Thanks for playing,\x0a" "Any comments: e-mail: %1\x0a" "homepage: %2")
                                .arg(QLatin1StringView(ContactEmail), QLatin1StringView(HomePage)));
    QCOMPARE(farewell.icon, QMessageBox::NoIcon);
    QCOMPARE(farewell.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(playing, QStringLiteral("einde.wav"));
    // The fixture records the exit status instead of ending the program, so the test can go on to
    // look at the window and the session.
    QCOMPARE(f().exits, QList<int>({0}));
    QVERIFY(!f().window()->isVisible());
    QVERIFY(!f().game->session().channels.isOpen(1));
}

void EndGameTest::playAgainQuestionIsOnlyAnsweredByItsButtons()
{
    QVERIFY(f().start("a"));
    bool wasStillAsking = false;
    // Runs while the question is still up, ahead of the scripted Yes. Neither Escape nor close()
    // may dismiss it, and the result is kept in a flag to be checked once the click has returned.
    f().answerer->whileShown = [&](const Box &) {
        QWidget *box = QApplication::activeModalWidget();
        QTest::keyClick(box, Qt::Key_Escape);
        box->close();
        wasStillAsking = box->isVisible();
    };
    f().answerer->script({QMessageBox::Yes});
    f().click("a");
    QVERIFY(wasStillAsking);
    QCOMPARE(f().answerer->boxes.size(), 1);
    QVERIFY(f().exits.isEmpty());
    QCOMPARE(f().weerg(), QStringLiteral("."));
}

void EndGameTest::noEndsTheEventLoopWithStatusZero()
{
    // This test needs a GameApp that really ends the event loop, so the fixture's game goes first.
    // cleanup() then resets an empty pointer, which does nothing.
    m_fixture.reset();
    // Declared before the game so that it is destroyed after it, when the game no longer uses
    // files in the folder.
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    QVERIFY(writeWordList("1\nab\n"));
    MessageBoxAnswerer answerer;
    answerer.script({QMessageBox::No, QMessageBox::Ok});
    GameApp game; // ends the program the real way
    QVERIFY(game.start());
    // The zero timer fires once exec() is running, so the end of the game has a loop to stop.
    // Command1 and Command2 are the letters a and b, which complete the word.
    QTimer::singleShot(0, game.window(), [&] {
        for (const char *name : {"Command1", "Command2"})
            QTest::mouseClick(game.window()->findChild<QPushButton *>(name), Qt::LeftButton);
    });
    QObject deadline; // its timer dies with the test
    // If the game fails to end the loop, status 99 makes the comparison below fail after ten
    // seconds instead of hanging the run.
    QTimer::singleShot(10000, &deadline, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(answerer.boxes.size(), 2);
    // Leaves the temporary folder before it is removed, since some systems refuse to delete a
    // current directory.
    QDir::setCurrent(QDir::tempPath());
}

void EndGameTest::twoHundredReplaysLeaveOneWindowAndNoGrowth()
{
    if (!QFileInfo::exists(QStringLiteral("/proc/self/fd")))
        QSKIP("counts the open files in /proc/self/fd, which only Linux has");
    QVERIFY(f().start("a"));
    int wordListsWhileAsked = 0;
    // Keeps the highest number seen at any question, so a single game that held the list open
    // twice would show up at the end.
    f().answerer->whileShown = [&](const Box &) { wordListsWhileAsked = std::max(wordListsWhileAsked, openFiles().second); };

    int objectsAtTen = 0;
    QPair<int, int> filesAtTen;
    for (int game = 1; game <= 200; ++game) {
        f().answerer->script({QMessageBox::Yes});
        // Odd games are won with one click; even ones are lost with the ten letters z down to q.
        f().click(game % 2 ? "a" : "zyxwvutsrq");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(countGameWindows(), 1);
        QCOMPARE(openFiles().second, 1);
        // The baseline is taken after ten games, so that whatever is set up once during the first
        // few does not pass for growth.
        if (game == 10) {
            objectsAtTen = countObjects();
            filesAtTen = openFiles();
        }
    }
    // Every game ended in its own question, won on "a" and lost on ten wrong letters in turn.
    QStringList titles;
    for (const Box &box : std::as_const(f().answerer->boxes))
        titles << box.title;
    QStringList expected;
    for (int game = 1; game <= 200; ++game)
        expected << (game % 2 ? QStringLiteral("Congratulations!") : QStringLiteral("You lose!"));
    QCOMPARE(titles, expected);
    QCOMPARE(wordListsWhileAsked, 1);
    QCOMPARE(countObjects(), objectsAtTen);
    QCOMPARE(openFiles(), filesAtTen);
    // The count runs on through all replays: 100 wins of one click and 100 losses of ten give
    // 1100, well within qint16.
    QCOMPARE(f().state().ClickCount, qint16(100 * 1 + 100 * 10));
}

void EndGameTest::replayWithoutWordListEndsWithItsMessage_data()
{
    // What happens to the word list during the game, and the end of the message at the replay.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("message");
    // %1 stands for the working folder, which is known only once the fixture has made it; the test
    // fills it in.
    QTest::newRow("removed") << "remove" << " in the folder \"%1\": No such file or directory.";
    if (UnusualFiles::exist())
        QTest::newRow("replaced by a named pipe") << "pipe" << " in the folder \"%1\": it is a named pipe, not a regular file.";
    QTest::newRow("working folder deleted") << "folder" << ": the working folder no longer exists.";
}

void EndGameTest::replayWithoutWordListEndsWithItsMessage()
{
    QFETCH(QString, change);
    QFETCH(QString, message);
    QVERIFY(f().start("a"));
    const QString folder = QDir::currentPath();
    // The list is deleted for all rows, after the game has started. "remove" needs nothing more,
    // while the other two go on to put a pipe in its place or delete the folder as well.
    if (!QFile::remove(QStringLiteral("engwoord.dat"))) {
        // Windows does not delete a file that a program holds open, and the game holds its list
        // open until the next game starts.
        QCOMPARE(QOperatingSystemVersion::currentType(), QOperatingSystemVersion::Windows);
        QSKIP("Windows keeps the open word list from being deleted, so it cannot go missing before a replay");
    }
    if (change == QStringLiteral("pipe"))
        QVERIFY(UnusualFiles::makeNamedPipe(QStringLiteral("engwoord.dat")));
    else if (change == QStringLiteral("folder"))
        QVERIFY(QDir(folder).removeRecursively());
    f().answerer->script({QMessageBox::Yes, QMessageBox::Ok});
    f().click("a");
    QCOMPARE(f().answerer->boxes.size(), 2);
    const Box &failure = f().answerer->boxes[1];
    QCOMPARE(failure.icon, QMessageBox::Critical);
    // replace() leaves the row without a %1 as it is, where arg() would warn about a missing place
    // marker.
    QCOMPARE(failure.text, "Cannot open the file \"engwoord.dat\"" + QString(message).replace(QStringLiteral("%1"), folder));
    QCOMPARE(f().exits, QList<int>({1}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The replay that failed must leave neither the old window nor a half-started new one.
    QCOMPARE(countGameWindows(), 0);
}

QTEST_MAIN(EndGameTest)
#include "tst_endgame.moc"
