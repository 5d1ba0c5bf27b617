// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "characters.h"
#include "gamefixture.h"
#include "placement.h"
#include "twips.h"
#include "vorlap.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QOperatingSystemVersion>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <memory>

using Box = MessageBoxAnswerer::Box;

// Plays the game through its real window: tests click letters and read controls through
// GameFixture, while its answerer deals with the message boxes that would otherwise wait for a
// person. Qt Test runs init() and cleanup() around every test and every data row, so no row sees
// the counters or controls of another.
class GameWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyLoadStartsInTheSameState();
    void frameIsCentredTitleBarIncluded_data();
    void frameIsCentredTitleBarIncluded();
    void wildFrameAnswerIsLeftOut_data();
    void wildFrameAnswerIsLeftOut();
    void gameStartFillsTheWordAndArrays_data();
    void gameStartFillsTheWordAndArrays();
    void badWordListEndsBeforeAnyWindow_data();
    void badWordListEndsBeforeAnyWindow();
    void errorBoxInADeepFolderStaysOnScreen_data();
    void errorBoxInADeepFolderStaysOnScreen();
    void coverHidesTheWholeFigureAtLoad();
    void controlsKeepTheirPlacesWhenTheWindowGrows();
    void longMaskedWordIsCutOffByItsFrame();
    void doubleClickOnTitleTogglesTheWord();

    void letterUncoversEveryPosition();
    void lastLetterWinsAtOnce();
    void winAfterNineWrongLetters();
    void tenWrongLettersBuildTheGallowsAndLose();
    void figureShowsExactlyDownToTheCoverTop();
    void lossMessageShowsTheWordInItsOwnOrder_data();
    void lossMessageShowsTheWordInItsOwnOrder();
    void correctLetterBetweenWrongOnesChangesNoStage();
    void disabledButtonTakesNoSecondClick();
    void wordsThatCanNeverBeWon_data();
    void wordsThatCanNeverBeWon();
    void triggerTextAfterTheFirstClicks();
    void clickCounterStartsAgainAfterItsLimit();

private:
    // Held by pointer so that init() can build a new fixture for a row and cleanup() can destroy
    // it. f() may be used only between those two.
    std::unique_ptr<GameFixture> m_fixture;
    GameFixture &f() { return *m_fixture; }
};

void GameWindowTest::init()
{
    m_fixture = std::make_unique<GameFixture>();
}

void GameWindowTest::cleanup()
{
    // Destroys the fixture now. If it were left to the assignment in init(), the next fixture
    // would be built while the old one still existed.
    m_fixture.reset();
}

void GameWindowTest::everyLoadStartsInTheSameState()
{
    QVERIFY(f().start("plum"));
    Vorlap *vorlap = f().window();
    QVERIFY(vorlap->isVisible());
    QCOMPARE(vorlap->windowTitle(), QStringLiteral("Tobrelo"));
    QCOMPARE(vorlap->centralWidget()->size(), QSize(545, 357));
    // Centred by its frame, to within the half pixel of an odd size.
    const QPoint offCentre = vorlap->frameGeometry().center() - vorlap->screen()->availableGeometry().center();
    // The two deviations are added, so at most one direction may be off, and by one pixel.
    QVERIFY2(offCentre.manhattanLength() <= 1, qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));

    struct Expected
    {
        const char *name;
        // Place and size inside the parent in twips, 15 to a pixel. A width of -1 means that just
        // the position is checked.
        QRect twips;
        bool isVisible;
    };
    const Expected controls[] = {
        {"Frame2", {240, 1800, 3012, 852}, true},
        {"weerg", {120, 240, -1, -1}, true},
        {"Frame1", {120, 3840, 3372, 852}, true},
        {"Raad", {480, 3000, 1812, 288}, false},
        {"combo1", {480, 3480, 168, 288}, false},
        {"Trigger", {1920, 3480, 612, 288}, false},
        {"MMControl1", {120, 4920, 2832, 372}, false},
        {"Image7", {0, 120, 3852, 1164}, true},
        {"Image1", {1920, 5040, 5832, 252}, false},
        {"Image6", {5640, 4560, 1632, 492}, false},
        {"Image2", {3960, 120, 312, 5052}, false},
        {"Image3", {3600, 120, 4032, 132}, false},
        {"Image4", {6360, 240, 132, 252}, false},
        {"Image5", {5760, 480, 1572, 4092}, true},
        {"Shape1", {5280, 480, 2412, 4092}, true},
    };
    for (const Expected &expected : controls) {
        // Controls are found by object name, so renaming one breaks this table.
        QWidget *widget = f().control(expected.name);
        const QRect want = twipsRect(expected.twips.x(), expected.twips.y(), expected.twips.width(),
                                     expected.twips.height());
        if (expected.twips.width() < 0)
            QCOMPARE(widget->pos(), want.topLeft());
        else
            QCOMPARE(widget->geometry(), want);
        QVERIFY2(widget->isVisibleTo(vorlap) == expected.isVisible, expected.name);
    }
    // The expected values above come from twipsRect itself and would share an error in it. This
    // line checks the conversion against plain numbers: 3012 / 15 = 200.8 gives 201, and 852 / 15
    // = 56.8 gives 57.
    QCOMPARE(twipsRect(240, 1800, 3012, 852), QRect(16, 120, 201, 57));

    for (int k = 0; k < 26; ++k) {
        QPushButton *button = f().letterButton(char('a' + k));
        QCOMPARE(button->parentWidget(), f().control("Frame1"));
        QCOMPARE(button->text(), QString(QChar('A' + k)));
        // Two rows of 13. For "n", k is 13, which gives column 0 and row 1: 120 and 480 twips, or
        // pixel (8, 32). The buttons are 252 wide at steps of 240, so neighbours overlap slightly.
        QCOMPARE(button->geometry(), twipsRect(120 + 240 * (k % 13), 240 + 240 * (k / 13), 252, 252));
        QVERIFY(button->isEnabled());
        QVERIFY(button->isVisible());
    }
    QCOMPARE(f().control<QGroupBox>("Frame2")->title(), QStringLiteral("Word"));
    QCOMPARE(f().control<QGroupBox>("Frame1")->title(), QStringLiteral("Letters"));
    QCOMPARE(f().control<QLabel>("weerg")->parentWidget(), f().control("Frame2"));
    QCOMPARE(f().control<QLabel>("weerg")->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(f().control<QLabel>("weerg")->font().pointSize(), 24);
    QCOMPARE(f().control<QLineEdit>("Trigger")->text(), QStringLiteral("trigger"));
    QCOMPARE(f().control<QLineEdit>("combo1")->text(), QString());
    QVERIFY(f().control<QLineEdit>("Raad")->isReadOnly());

    QStringList menus;
    // Each menu becomes one line of title and items, so texts, order and the & that marks the
    // shortcut letter are compared at once.
    for (QAction *menu : vorlap->menuBar()->actions()) {
        QStringList items;
        for (QAction *item : menu->menu()->actions())
            items << item->text();
        menus << menu->text() + ": " + items.join(", ");
    }
    QCOMPARE(menus, QStringList({"&File: &Quit", "&Help: H&elp, &About"}));

    // Drawing order, front to back, among the pictures and the cover.
    const QWidget *client = vorlap->centralWidget();
    // Qt keeps sibling widgets in drawing order with the front one last. Prepending turns that
    // round, so the list begins with the front.
    QStringList order;
    for (QObject *child : client->children())
        if (QByteArray(child->objectName().toLatin1()).startsWith("Image") || child->objectName() == "Shape1")
            order.prepend(child->objectName());
    // The order matters when the cover, Shape1, moves down. It must stay in front of the figure,
    // Image5, to hide it, and behind Image1 and Image6, because at its lower places it reaches
    // over both.
    QCOMPARE(order, QStringList({"Image7", "Image1", "Image6", "Shape1", "Image4", "Image3", "Image2", "Image5"}));
}

void GameWindowTest::frameIsCentredTitleBarIncluded_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("area");
    // The top left corner of the frame, not of the window inside it.
    QTest::addColumn<QPoint>("position");

    const QSize game(545, 376);
    const QSize about(445, 267);
    const QRect screen(0, 0, 1280, 1024);
    // Title bars 20 high, borders of 1, and below a border of 5 for a window that can be resized:
    // what Openbox gives the two windows.
    QTest::newRow("game window, no frame") << game << QMargins() << screen << QPoint(367, 324);
    // The frame makes the window 547 by 401, so (1280 - 547) / 2 = 366.5 and (1024 - 401) / 2 =
    // 311.5, both rounded down.
    QTest::newRow("game window, title bar") << game << QMargins(1, 20, 1, 5) << screen << QPoint(366, 311);
    QTest::newRow("about window, title bar") << about << QMargins(1, 20, 1, 1) << screen << QPoint(416, 368);
    // The area starts 30 lower and is 994 high: (994 - 401) / 2 = 296 after rounding, plus 30
    // gives 326. Forgetting the area's own offset would put the window too high.
    QTest::newRow("panel above the area") << game << QMargins(1, 20, 1, 5) << QRect(0, 30, 1280, 994) << QPoint(366, 326);
    // The offset matters sideways as well: 1920 is added to (1920 - 453) / 2, rounded down to 733.
    QTest::newRow("second screen to the right") << about << QMargins(4, 30, 4, 4) << QRect(1920, 0, 1920, 1080)
                                                << QPoint(1920 + 733, 389);
    QTest::newRow("odd area, even frame") << QSize(100, 50) << QMargins(2, 10, 2, 2) << QRect(0, 0, 201, 101)
                                          << QPoint(48, 19);
}

void GameWindowTest::frameIsCentredTitleBarIncluded()
{
    QFETCH(QSize, client);
    QFETCH(QMargins, frame);
    QFETCH(QRect, area);
    QFETCH(QPoint, position);

    const QPoint topLeft = centredFramePosition(client, frame, area);
    QCOMPARE(topLeft, position);
    // The frame's middle is the area's, to within half a pixel either way.
    const QSize outer = client.grownBy(frame);
    // Worked out in floating point from the sizes, because QRect::center() rounds to a whole pixel
    // and would hide the half pixel allowed here. In the first row 367 + 272.5 - 640 gives -0.5.
    const QPointF offCentre = QPointF(topLeft) + QPointF(outer.width(), outer.height()) / 2
                              - (QPointF(area.topLeft()) + QPointF(area.width(), area.height()) / 2);
    QVERIFY2(qAbs(offCentre.x()) <= 0.5 && qAbs(offCentre.y()) <= 0.5,
             qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
}

void GameWindowTest::wildFrameAnswerIsLeftOut_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QMargins>("frame"); // as the window manager answered it
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("position"); // of the window itself, inside its frame

    const QSize game(545, 376);
    const QRect screen(0, 0, 1280, 1024);
    const int most = std::numeric_limits<int>::max();
    // Centred as if it had no frame: (1280 - 545) / 2, (1024 - 376) / 2.
    const QPoint unframed(367, 324);
    // The frame goes to (366, 311) as in the test above, and the window lies its left and top
    // borders further in.
    QTest::newRow("Openbox's frame is taken") << game << QMargins(1, 20, 1, 5) << screen << QPoint(366 + 1, 311 + 20);
    QTest::newRow("a top of 3,000") << game << QMargins(0, 3000, 0, 0) << screen << unframed;
    // Adding this to the window's height would overflow an int, so the answer has to be rejected
    // before it is used in a sum.
    QTest::newRow("a top of 0x7FFFFFFF") << game << QMargins(0, most, 0, 0) << screen << unframed;
    QTest::newRow("every side 0x7FFFFFFF") << game << QMargins(most, most, most, most) << screen << unframed;
    // A negative side makes the whole answer void, not just that side: the title bar of 20 is
    // ignored too.
    QTest::newRow("a left of 0xFFFFFFFF, read as -1") << game << QMargins(-1, 20, 1, 5) << screen << unframed;
    QTest::newRow("a bottom below zero") << game << QMargins(1, 20, 1, -40) << screen << unframed;
    // 400 + 241 = 641, one more than half of 1280. The row below has 500 + 12 = 512, exactly half
    // of 1024, and is still accepted.
    QTest::newRow("sides wider than half the screen") << game << QMargins(400, 20, 241, 5) << screen << unframed;
    QTest::newRow("exactly half the screen high is taken")
        << QSize(100, 100) << QMargins(0, 500, 0, 12) << screen << QPoint(590, 206 + 500);
    // Without the frame the window goes to (1920 - 545) / 2, rounded down to 687, within the
    // second screen, and to (1080 - 376) / 2 = 352.
    QTest::newRow("a top of 3,000 on a second screen to the right")
        << game << QMargins(4, 3000, 4, 4) << QRect(1920, 0, 1920, 1080) << QPoint(1920 + 687, 352);
    // A window larger than the screen keeps its frame's top left corner on it, title bar and all.
    QTest::newRow("a small screen keeps Openbox's frame")
        << game << QMargins(1, 20, 1, 5) << QRect(0, 0, 400, 300) << QPoint(1, 20);
    // Centring a window this large would give negative positions. It is held at the corner of the
    // area, and since the frame is rejected nothing is added to that.
    QTest::newRow("a small screen and a top of 3,000")
        << game << QMargins(1, 3000, 1, 5) << QRect(0, 0, 400, 300) << QPoint(0, 0);
}

// The window manager is outside input: an answer that would put the window off the screen, or
// wrap, is left out, and the window is centred as if it had no frame.
void GameWindowTest::wildFrameAnswerIsLeftOut()
{
    QFETCH(QSize, client);
    QFETCH(QMargins, frame);
    QFETCH(QRect, area);
    QFETCH(QPoint, position);

    const QPoint placed = placedClientPosition(client, frame, area);
    // The position of the window itself is compared, so a frame that was accepted shows up as an
    // offset by its left and top sides.
    QCOMPARE(placed, position);
    // Wherever it goes, the window starts on the area.
    QVERIFY2(area.contains(placed), qPrintable(QStringLiteral("%1,%2").arg(placed.x()).arg(placed.y())));
}

void GameWindowTest::gameStartFillsTheWordAndArrays_data()
{
    QTest::addColumn<QByteArray>("word");
    QTest::newRow("plum") << QByteArray("plum");
    QTest::newRow("15 letters") << QByteArray("abcdefghijklmno");
    // Five bytes but four characters, so four dots are expected.
    QTest::newRow("utf-8 cafe") << QByteArray("caf\xC3\xA9");
    QTest::newRow("7 emoji show 7 dots") << QByteArray("\xF0\x9F\x98\x80").repeated(7);
    QTest::newRow("15 emoji fit") << QByteArray("\xF0\x9F\x98\x80").repeated(15);
}

void GameWindowTest::gameStartFillsTheWordAndArrays()
{
    QFETCH(QByteArray, word);
    QVERIFY(f().start(word));
    const QString text = QString::fromUtf8(word);
    QCOMPARE(f().control<QLineEdit>("Raad")->text(), text);
    const QStringList letters = characters(text);
    // One dot for each character, not for each QChar: seven emoji are 14 units and give 7 dots.
    QCOMPARE(f().weerg(), QString(letters.size(), QChar('.')));
    const Module1 &state = f().game->session().module1;
    for (int i = 1; i <= int(letters.size()); ++i) {
        QCOMPARE(state.Letters(i), letters[i - 1]);
        QCOMPARE(state.Shown(i), QStringLiteral("."));
    }
    QCOMPARE(state.WrongCount, qint16(0));
    QCOMPARE(state.ClickCount, qint16(0));
    // The word list stays open while the game is played. It is closed at the end of a game, before
    // the window is loaded again.
    QVERIFY(f().game->session().channels.isOpen(1));
    QVERIFY(f().answerer->boxes.isEmpty());
}

void GameWindowTest::badWordListEndsBeforeAnyWindow_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("message");
    QTest::newRow("16 letters") << QByteArray("1\nabcdefghijklmnop\n")
                                << "The word \"abcdefghijklmnop\" chosen from the word list has 16 characters; a word may have at most 15.";
    QTest::newRow("count 0") << QByteArray("0\n") << "The number of words in \"engwoord.dat\" is 0; it must be at least 1.";
    // The singular "1 word" is expected too, so the message has to follow the number it reports.
    QTest::newRow("too few words") << QByteArray("3\nplum\n") << "The word list \"engwoord.dat\" ends after 1 word, but it says it holds 3.";
    // Longer than the hidden text field holds (32,767): the length is taken before it.
    QTest::newRow("40,000 characters") << "1\n" + QByteArray(40000, 'q')
        << "The word \"" + QString(40, 'q') + "\u2026\" chosen from the word list has 40000 characters; a word may have at most 15.";
    // The length is counted in characters here as well: 16, although the word is 32 QChars. At
    // this length it is quoted in full, unlike the row above, which is cut after 40.
    QTest::newRow("16 emoji") << "1\n" + QByteArray("\xF0\x9F\x98\x80").repeated(16)
        << "The word \"" + QString::fromUtf8("\xF0\x9F\x98\x80").repeated(16) + "\" chosen from the word list has 16 characters; a word may have at most 15.";
    QTest::newRow("escape sequence in the count") << QByteArray("\x1b]0;owned\x07\nplum\n")
        << "The word list \"engwoord.dat\" should begin with the number of words, but its first item is \"\\x1b]0;owned\\x07\", not a number.";
    // The override is one character of the 17, although its escape takes six in the message. The
    // literal is split because the "a" after \xAE would be read as another hexadecimal digit.
    QTest::newRow("right-to-left override in a long word") << QByteArray("1\n\xE2\x80\xAE" "abcdefghijklmnop\n")
        << "The word \"\\u202eabcdefghijklmnop\" chosen from the word list has 17 characters; a word may have at most 15.";
}

void GameWindowTest::badWordListEndsBeforeAnyWindow()
{
    QFETCH(QByteArray, list);
    QFETCH(QString, message);
    // Writes the file directly because the rows hold complete lists, with a count and possibly a
    // fault in it, and not a single word.
    QVERIFY(writeWordList(list));
    QVERIFY(!f().game->start());
    // Exactly one exit, with code 1. A game ended by the player gives 0.
    QCOMPARE(f().exits, QList<int>({1}));
    QCOMPARE(f().answerer->boxes.size(), 1);
    QCOMPARE(f().answerer->boxes[0].text, message);
    QCOMPARE(f().answerer->boxes[0].icon, QMessageBox::Critical);
    QVERIFY(!f().game->window());
    // An object given to deleteLater() exists until its event is handled. Those events are handled
    // here, so a window found below is really left over and not just waiting to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<Vorlap *>(widget), "a game window was left");
}

void GameWindowTest::errorBoxInADeepFolderStaysOnScreen_data()
{
    QTest::addColumn<QString>("name");  // of each folder on the way down
    QTest::addColumn<int>("depth");

    // 18 names of 199 characters with 17 slashes between them make 3,599 characters.
    QTest::newRow("long names, 3,600 characters") << QString(199, 'd') << 18;
    // 1,500 letters and 1,499 slashes make 2,999 characters, with a place to break the line after
    // nearly every letter.
    QTest::newRow("short names, 3,000 characters") << QStringLiteral("d") << 1500;
    // A single name offers no slash at which the text could be broken or shortened, so this row
    // needs another way to fit.
    QTest::newRow("one long name") << QString(250, 'd') << 1;
}

// The message that names the working folder the word list was looked for in keeps its reason
// and its OK button on the screen, however long the folder's path is.
void GameWindowTest::errorBoxInADeepFolderStaysOnScreen()
{
    QFETCH(QString, name);
    QFETCH(int, depth);
    // Windows keeps a program's working folder to 260 characters (Wine does not, and there the
    // deepest folders made the test wait for ever).
    if (QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows)
        QSKIP("a working folder on Windows is at most 260 characters long");
    const QString path = QStringList(depth, name).join(QLatin1Char('/'));
    // The path is relative, so the folders are made below the working folder of the moment. The
    // deepest one has no word list, which is what makes the start fail.
    QVERIFY(QDir().mkpath(path) && QDir::setCurrent(path));

    QRect box;
    QRect ok;
    QRect screen;
    // The sizes can only be measured while the box is open, since start() returns after it has
    // closed. They are stored here and checked later.
    f().answerer->whileShown = [&](const MessageBoxAnswerer::Box &) {
        auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QAbstractButton *button = shown->button(QMessageBox::Ok);
        box = shown->frameGeometry();
        // The button's own position is relative to its parent. It is turned into screen
        // coordinates so that it can be compared with the frame of the box.
        ok = QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
        screen = shown->screen()->availableGeometry();
    };
    QVERIFY(!f().game->start());
    QCOMPARE(f().answerer->boxes.size(), 1);
    const QString text = f().answerer->boxes[0].text;
    QVERIFY2(screen.contains(box), qPrintable(QStringLiteral("box %1,%2 %3x%4 on a screen of %5x%6")
        .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height()).arg(screen.width()).arg(screen.height())));
    QVERIFY(box.contains(ok));
    QVERIFY2(text.startsWith(QStringLiteral("Cannot open the file \"engwoord.dat\" in the folder \"")), qPrintable(text));
    // Just the last ten characters of the folder are required. The middle of a long path may be
    // left out, but its end and the reason must be there.
    QVERIFY2(text.endsWith(QString(name.right(10)) + QStringLiteral("\": No such file or directory.")), qPrintable(text));
}

void GameWindowTest::coverHidesTheWholeFigureAtLoad()
{
    QVERIFY(f().start("plum"));
    // Renders the contents into an image, so the test looks at what is really drawn and also
    // notices a wrong stacking order.
    const QImage shot = f().window()->centralWidget()->grab().toImage();
    // The place of Image5, pixel by pixel. At load the cover has the same top and height and is
    // wider, so not one pixel of another colour may show.
    const QRect figure = twipsRect(5760, 480, 1572, 4092);
    for (int y = figure.top(); y <= figure.bottom(); ++y)
        for (int x = figure.left(); x <= figure.right(); ++x)
            QCOMPARE(shot.pixelColor(x, y), QColor(192, 192, 192));
}

void GameWindowTest::controlsKeepTheirPlacesWhenTheWindowGrows()
{
    QVERIFY(f().start("plum"));
    QList<QRect> before;
    // The search goes down into the frames too, so the letter buttons and the masked word are
    // included. Their geometry is relative to their parent.
    const QList<QWidget *> controls = f().window()->centralWidget()->findChildren<QWidget *>();
    for (QWidget *widget : controls)
        before << widget->geometry();
    f().window()->resize(1000, 800);
    f().window()->showMaximized();
    // Lets the size changes be handled before the comparison. Otherwise a control that moves in
    // response might not have moved yet.
    QCoreApplication::processEvents();
    for (int i = 0; i < controls.size(); ++i)
        QCOMPARE(controls[i]->geometry(), before[i]);
}

void GameWindowTest::longMaskedWordIsCutOffByItsFrame()
{
    // The last letter is a capital, which no button can uncover. The click on "w" therefore shows
    // the wide letters without winning and opening a message box.
    QVERIFY(f().start("wwwwwwwwwwwwwwW"));
    f().click("w");
    QWidget *frame = f().control("Frame2");
    QCOMPARE(frame->geometry(), twipsRect(240, 1800, 3012, 852));
    QWidget *label = f().control("weerg");
    QCOMPARE(label->parentWidget(), frame);
    // The label is allowed to be wider than its frame. Qt clips a child to its parent, so the
    // excess is cut off and nothing has to shrink or wrap.
    QVERIFY(label->x() + label->width() > frame->width());
}

void GameWindowTest::doubleClickOnTitleTogglesTheWord()
{
    QVERIFY(f().start("plum"));
    auto *raad = f().control<QLineEdit>("Raad");
    QWidget *title = f().control("Image7");
    // A single click must do nothing; only the double click below shows the word.
    QTest::mouseClick(title, Qt::LeftButton);
    QVERIFY(raad->isHidden());
    QTest::mouseDClick(title, Qt::LeftButton);
    QVERIFY(raad->isVisible());
    QCOMPARE(raad->text(), QStringLiteral("plum"));
    // Guessing a letter must leave the word in view, so the field is not hidden again by the
    // handling of a click.
    f().click("p");
    QVERIFY(raad->isVisible());
    // The field can have the focus once it is visible, but it is read-only, so typing must not
    // change the word.
    QTest::keyClicks(raad, "x");
    QCOMPARE(raad->text(), QStringLiteral("plum"));
    QTest::mouseDClick(title, Qt::LeftButton);
    QVERIFY(raad->isHidden());
    QCOMPARE(f().weerg(), QStringLiteral("p..."));
}

void GameWindowTest::letterUncoversEveryPosition()
{
    QVERIFY(f().start("banana"));
    f().click("a");
    QCOMPARE(f().weerg(), QStringLiteral(".a.a.a"));
    // The button is disabled after its letter was used, so the same letter cannot be counted
    // twice.
    QVERIFY(!f().letterButton('a')->isEnabled());
    QCOMPARE(f().control<QLineEdit>("combo1")->text(), QStringLiteral("a"));
    QCOMPARE(f().game->session().module1.WrongCount, qint16(0));
    QVERIFY(f().answerer->boxes.isEmpty());
}

void GameWindowTest::lastLetterWinsAtOnce()
{
    QVERIFY(f().start("banana"));
    // A finished game shows two boxes when the player stops: the question, answered No, and the
    // farewell, closed with Ok. Both need an answer here.
    f().answerer->script({QMessageBox::No, QMessageBox::Ok});
    QString shownAtWin;
    f().answerer->whileShown = [&](const Box &) {
        // Keeps the mask from the first box only. That is the moment that counts: the last letter
        // must be visible before the player is told of the win.
        if (shownAtWin.isEmpty())
            shownAtWin = f().weerg();
    };
    // Leaves "ba.a.a", one letter short, so no box may have appeared yet.
    f().click("ab");
    QVERIFY(f().answerer->boxes.isEmpty());
    f().click("n");
    QCOMPARE(shownAtWin, QStringLiteral("banana"));
    QCOMPARE(f().answerer->boxes.size(), 2);
    QCOMPARE(f().answerer->boxes[0].title, QStringLiteral("Congratulations!"));
    QCOMPARE(f().exits, QList<int>({0}));
}

void GameWindowTest::winAfterNineWrongLetters()
{
    QVERIFY(f().start("banana"));
    f().answerer->script({QMessageBox::No, QMessageBox::Ok});
    // Nine letters that are not in "banana", one below the ten that lose. The game must still be
    // open and winnable.
    f().click("cdefghijk");
    QCOMPARE(f().game->session().module1.WrongCount, qint16(9));
    QVERIFY(f().answerer->boxes.isEmpty());
    f().click("abn");
    // value(0) gives an empty box if none was shown, so the comparison fails properly where an
    // index would run past the end of the list.
    QCOMPARE(f().answerer->boxes.value(0).title, QStringLiteral("Congratulations!"));
}

void GameWindowTest::tenWrongLettersBuildTheGallowsAndLose()
{
    QVERIFY(f().start("plum"));
    // What shows after each wrong letter: the pieces in view and the cover's top (0: hidden).
    struct Stage
    {
        const char *shown;
        int coverTop;
    };
    // Indexed by the number of wrong letters, 0 to 10. Letters 1 to 5 bring the pieces, 6 to 8
    // lower the cover, 9 removes it, and 10 takes Image6 away again.
    const Stage stages[] = {
        {"", 480},
        {"Image1", 480},
        {"Image1 Image6", 480},
        {"Image1 Image6 Image2", 480},
        {"Image1 Image6 Image2 Image3", 480},
        {"Image1 Image6 Image2 Image3 Image4", 480},
        {"Image1 Image6 Image2 Image3 Image4", 1920},
        {"Image1 Image6 Image2 Image3 Image4", 2880},
        {"Image1 Image6 Image2 Image3 Image4", 3960},
        {"Image1 Image6 Image2 Image3 Image4", 0},
        {"Image1 Image2 Image3 Image4", 0},
    };
    auto check = [&](int wrong) {
        const Stage &stage = stages[wrong];
        QStringList shown;
        for (const char *name : {"Image1", "Image6", "Image2", "Image3", "Image4"})
            if (f().control(name)->isVisible())
                shown << name;
        QCOMPARE(shown.join(' '), QString::fromLatin1(stage.shown));
        QWidget *cover = f().control("Shape1");
        QCOMPARE(cover->isVisible(), stage.coverTop != 0);
        // A hidden cover has no place that matters, so its geometry is compared only while it is
        // visible.
        if (stage.coverTop)
            QCOMPARE(cover->geometry(), twipsRect(5280, stage.coverTop, 2412, 4092));
        // The figure is visible at every stage, even the first. What the player sees of it depends
        // on the cover alone.
        QVERIFY(f().control("Image5")->isVisible());
        QCOMPARE(f().game->session().module1.WrongCount, qint16(wrong));
    };
    check(0);
    const QByteArray wrongLetters = "abcdefghij";
    // Shows that the callback really met the losing box. Without it the test would pass if the
    // check inside never ran.
    bool wasLossChecked = false;
    f().answerer->script({QMessageBox::No, QMessageBox::Ok});
    // The tenth stage has to be checked while the question is open, since the answer No ends the
    // game straight afterwards.
    f().answerer->whileShown = [&](const Box &box) {
        if (box.title == QStringLiteral("You lose!")) {
            check(10);
            QCOMPARE(f().weerg(), QStringLiteral("...."));
            wasLossChecked = true;
        }
    };
    for (int wrong = 1; wrong <= 9; ++wrong) {
        f().click(wrongLetters.mid(wrong - 1, 1));
        check(wrong);
        QVERIFY(f().answerer->boxes.isEmpty());
    }
    f().click("j");
    QVERIFY(wasLossChecked);
    QCOMPARE(f().answerer->boxes[0].text, QStringLiteral("You lose, the word was plum\nDo you want to play again?"));
}

void GameWindowTest::lossMessageShowsTheWordInItsOwnOrder_data()
{
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<QString>("prompt");
    // The escape is visible text in the prompt, so "plum" still reads from left to right.
    QTest::newRow("right-to-left override") << QByteArray("\xE2\x80\xAE" "plum")
        << "You lose, the word was \\u202eplum\nDo you want to play again?";
    QTest::newRow("right-to-left word") << QByteArray("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D")
        << QString::fromUtf8("You lose, the word was \u2068\u05E9\u05DC\u05D5\u05DD\u2069\nDo you want to play again?");
    // The length of 5 keeps the NUL and the letters after it. The row proves that the word is not
    // cut short on its way from the file to the message.
    QTest::newRow("nul") << QByteArray("pl\0um", 5) << "You lose, the word was pl\\0um\nDo you want to play again?";
}

// A word from the list reaches the loss message with its controls escaped and its direction
// isolated: the message shows the characters as they stand, where the dots stood.
void GameWindowTest::lossMessageShowsTheWordInItsOwnOrder()
{
    QFETCH(QByteArray, word);
    QFETCH(QString, prompt);
    QVERIFY(f().start(word));
    f().answerer->script({QMessageBox::No, QMessageBox::Ok});
    // None of the words holds any of these ten letters, so they lose the game whatever the word
    // is.
    f().click("abcdefghij");
    QCOMPARE(f().answerer->boxes.value(0).title, QStringLiteral("You lose!"));
    QCOMPARE(f().answerer->boxes[0].text, prompt);
}

void GameWindowTest::figureShowsExactlyDownToTheCoverTop()
{
    QVERIFY(f().start("plum"));
    // A picture of the figure by itself, without the cover, to compare with. Both images are
    // brought to the same format, so equal colours give equal pixel values.
    const QImage figure = f().control("Image5")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect box = twipsRect(5760, 480, 1572, 4092);
    // Rows behind the short piece above, and the platform below, belong to those pieces.
    const int firstRow = twipsToPixels(6360 - 6360 + 492);
    // Image6 starts at 4560 twips, which is pixel row 304, so 303 is the last row that belongs to
    // the figure alone.
    const int lastRow = twipsToPixels(4560) - 1;
    // Five wrong letters put up all the pieces and leave the cover in its first place. The next
    // three move it down and the fourth removes it.
    f().click("abcde");
    for (const int coverTop : {1920, 2880, 3960, 0}) {
        f().click(coverTop == 1920 ? "f" : coverTop == 2880 ? "g" : coverTop == 3960 ? "h" : "i");
        const QImage shot = f().window()->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // With the cover gone the boundary lies just past the last row, so every row examined has
        // to show the figure. At 1920 twips it lies at row 128.
        const int coverRow = coverTop ? twipsToPixels(coverTop) : lastRow + 1;
        int figureRows = 0;
        for (int y = firstRow; y <= lastRow; ++y) {
            // A row counts as figure or cover only if all its pixels across the figure's width
            // agree. One wrong pixel is enough to turn the flag off.
            bool isFigure = true;
            bool isCover = true;
            for (int x = box.left(); x <= box.right(); ++x) {
                const QRgb pixel = shot.pixel(x, y);
                // The figure's own picture begins at (0, 0), so the place of its box in the window
                // is subtracted.
                isFigure = isFigure && pixel == figure.pixel(x - box.left(), y - box.top());
                isCover = isCover && pixel == qRgb(192, 192, 192);
            }
            if (y < coverRow) {
                QVERIFY2(isFigure, qPrintable(QStringLiteral("row %1 should show the figure").arg(y)));
                ++figureRows;
            } else {
                QVERIFY2(isCover, qPrintable(QStringLiteral("row %1 should show the cover").arg(y)));
            }
        }
        // Makes sure that the boundary fell within the rows examined and that the rows above it
        // were really looked at.
        QCOMPARE(figureRows, coverRow - firstRow);
    }
}

void GameWindowTest::correctLetterBetweenWrongOnesChangesNoStage()
{
    QVERIFY(f().start("plum"));
    f().click("ab");
    QCOMPARE(f().game->session().module1.WrongCount, qint16(2));
    // A correct letter between wrong ones must not advance the gallows. Image2 belongs to the
    // third wrong letter, so it appears only after the "c" below.
    f().click("u");
    QCOMPARE(f().game->session().module1.WrongCount, qint16(2));
    QVERIFY(!f().control("Image2")->isVisible());
    QCOMPARE(f().weerg(), QStringLiteral("..u."));
    f().click("c");
    QCOMPARE(f().game->session().module1.WrongCount, qint16(3));
    QVERIFY(f().control("Image2")->isVisible());
}

void GameWindowTest::disabledButtonTakesNoSecondClick()
{
    QVERIFY(f().start("plum"));
    f().click("z");
    // The button was disabled by the first click, so this one must change neither the clicks nor
    // the wrong letters.
    f().click("z");
    QCOMPARE(f().game->session().module1.ClickCount, qint16(1));
    QCOMPARE(f().game->session().module1.WrongCount, qint16(1));
    QCOMPARE(f().control<QLineEdit>("Trigger")->text(), QStringLiteral(" 1"));
}

void GameWindowTest::wordsThatCanNeverBeWon_data()
{
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<QString>("title");
    // The mask while the first message is open. In words that are lost, the dots that remain mark
    // the characters no button can match.
    QTest::addColumn<QString>("shown");

    QTest::newRow("upper-case letter") << QByteArray("Plum") << "You lose!" << ".lum";
    QTest::newRow("digit") << QByteArray("b4d") << "You lose!" << "b.d";
    QTest::newRow("hyphen") << QByteArray("ab-c") << "You lose!" << "ab.c";
    // There is nothing to uncover, so every letter is wrong and the tenth one loses.
    QTest::newRow("empty") << QByteArray("") << "You lose!" << "";
    QTest::newRow("full stop can be won") << QByteArray("st.ab") << "Congratulations!" << "st.ab";
}

void GameWindowTest::wordsThatCanNeverBeWon()
{
    QFETCH(QByteArray, word);
    QFETCH(QString, title);
    QFETCH(QString, shown);
    QVERIFY(f().start(word));
    QString shownAtEnd;
    f().answerer->whileShown = [&](const Box &) {
        // Asks whether anything was stored yet. An empty mask is a proper result here, for the
        // empty word, so the test is not for empty text.
        if (shownAtEnd.isNull())
            shownAtEnd = f().weerg();
    };
    f().answerer->script({QMessageBox::No, QMessageBox::Ok});
    // Every letter the word holds first, then the rest of the alphabet until the game ends.
    QByteArray order = "abcdlmpstu";
    // Adds the remaining letters, without repeating one whose button would already be disabled.
    for (char c = 'a'; c <= 'z'; ++c)
        if (!order.contains(c))
            order += c;
    // With "b4d" the letters b and d match, while a, c, l, m, p, s, t and u make eight wrong ones.
    // Then e and f bring the count to ten, and the loop stops at the exit.
    for (char letter : order) {
        if (!f().exits.isEmpty())
            break;
        f().click(QByteArray(1, letter));
    }
    QCOMPARE(f().answerer->boxes.value(0).title, title);
    QCOMPARE(shownAtEnd, shown);
}

void GameWindowTest::triggerTextAfterTheFirstClicks()
{
    QVERIFY(f().start("plum"));
    auto *trigger = f().control<QLineEdit>("Trigger");
    // Counts the changes of the text, so that a value set twice on the way to the right one would
    // be noticed.
    QSignalSpy changes(trigger, &QLineEdit::textChanged);
    f().click("p");
    QCOMPARE(trigger->text(), QStringLiteral(" 1"));
    f().click("x");
    QCOMPARE(trigger->text(), QStringLiteral(" 2"));
    // Two clicks, two changes: a click writes the new number once, without passing through another
    // text.
    QCOMPARE(changes.size(), 2);
}

void GameWindowTest::clickCounterStartsAgainAfterItsLimit()
{
    QVERIFY(f().start("plum"));
    // Starts one below the limit, which spares the test thousands of clicks. The next click
    // reaches 32767 and the one after it wraps.
    f().game->session().module1.ClickCount = 32766;
    auto *trigger = f().control<QLineEdit>("Trigger");
    f().click("p");
    QCOMPARE(trigger->text(), QStringLiteral(" 32767"));
    QCOMPARE(f().weerg(), QStringLiteral("p..."));
    f().click("x");
    QCOMPARE(trigger->text(), QStringLiteral(" 1"));
    // The wrap concerns the click count alone. The "x" is still counted as the first wrong letter,
    // and the game goes on as before.
    QCOMPARE(f().game->session().module1.WrongCount, qint16(1));
    f().click("l");
    QCOMPARE(trigger->text(), QStringLiteral(" 2"));
    QCOMPARE(f().weerg(), QStringLiteral("pl.."));
    QVERIFY(f().answerer->boxes.isEmpty());
}

// Makes a main() with a QApplication, which widgets need. The .moc file below belongs to the test
// class defined in this source file.
QTEST_MAIN(GameWindowTest)
#include "tst_gamewindow.moc"
