// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefixture.h"
#include "maker.h"
#include "mmcontrol.h"
#include "twips.h"
#include "zabout.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTimer>

using Box = MessageBoxAnswerer::Box;

namespace {

// Fires the game's menu actions by object name and checks what they leave behind: the message
// boxes raised, the state of the game, the about windows and the way the event loop ends. Each
// test first starts a game with a known word in the fixture it shares with the helpers. Answers to
// boxes are scripted before the action that raises them, since the outcome is checked as soon as
// the trigger returns. The about windows are looked up afresh among the top-level widgets, and a
// test that outlives one holds it by QPointer, which turns null on deletion.
QList<zabout *> aboutWindows()
{
    QList<zabout *> found;
    // A minimised window still counts as visible to Qt and is listed; one that is hidden, or
    // closed but not yet deleted, is not.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *about = qobject_cast<zabout *>(widget); about && about->isVisible())
            found << about;
    return found;
}

} // namespace

class MenusTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and every data row, so no row sees a game or a
    // window left by the one before.
    void init() { m_fixture = std::make_unique<GameFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void quitAnsweredNoLeavesTheGameUntouched();
    void quitAnsweredYesSaysGoodbye();
    void helpShowsTheInstructionAndChangesNothing();
    void aboutTwiceShowsOneWindow();
    void lettersAndEndOfGameWorkWhileAboutIsOpen();
    void aboutWindowOpensInItsFixedState();
    void aboutWindowShowsTheProjectVersion();
    void enterClosesAboutEscapeDoesNot();
    void aboutComesBackFromEveryState_data();
    void aboutComesBackFromEveryState();
    void closeBoxEndsTheProgramOnlyWithoutAbout_data();
    void closeBoxEndsTheProgramOnlyWithoutAbout();
    void aboutMinimisedAloneEndsTheProgram();

private:
    // Everything of a running game that a player could see or the next click could use.
    QStringList snapshot()
    {
        QStringList state;
        // Everything is flattened to strings, so two snapshots compare as plain lists and a failed
        // comparison names the first entry that differs.
        state << f().control<QLineEdit>("Raad")->text() << f().weerg()
              << QString::number(f().state().WrongCount) << QString::number(f().state().ClickCount)
              << QString::number(f().control<QLineEdit>("Raad")->isVisible());
        // One entry per piece, as name, shown or not (1 or 0), and vertical position: a piece
        // shown at height 40 gives "Image1 1 40".
        for (const char *name : {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6", "Shape1"}) {
            const QWidget *piece = f().control(name);
            state << QStringLiteral("%1 %2 %3").arg(name).arg(piece->isVisible()).arg(piece->y());
        }
        // Twenty-six characters, a dash standing for each disabled letter: with only b and d
        // disabled it begins "a-c-ef".
        QString enabled;
        for (char letter = 'a'; letter <= 'z'; ++letter)
            enabled += f().letterButton(letter)->isEnabled() ? QChar(letter) : QChar('-');
        state << enabled;
        return state;
    }
    // Fires the action directly, without opening its menu. The name must be that of an action
    // under the game window, as the lookup result is used unchecked.
    void trigger(const char *action) { f().window()->findChild<QAction *>(QLatin1StringView(action))->trigger(); }

    std::unique_ptr<GameFixture> m_fixture;
    // Usable only between init and cleanup, while the fixture exists.
    GameFixture &f() { return *m_fixture; }
};

void MenusTest::quitAnsweredNoLeavesTheGameUntouched()
{
    QVERIFY(f().start("banana"));
    QTest::mouseDClick(f().control("Image7"), Qt::LeftButton);
    // One hit and six misses, so the snapshot is far from that of a new game and a silent restart
    // would show up in it.
    f().click("azyxwvu");
    const QStringList before = snapshot();
    // Kept to show afterwards that the same window object is still in place, not a fresh one that
    // looks alike.
    Vorlap *window = f().window();
    f().answerer->script({QMessageBox::No});
    trigger("mnuStoppen");

    QCOMPARE(f().answerer->boxes.size(), 1);
    const Box &box = f().answerer->boxes[0];
    QCOMPARE(box.title, QStringLiteral("Quit"));
    QCOMPARE(box.text, QStringLiteral("Do you really want to quit?"));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.defaultButton, QMessageBox::Yes);
    QCOMPARE(f().window(), window);
    QCOMPARE(snapshot(), before);
    QVERIFY(f().exits.isEmpty());
    QVERIFY(f().game->session().channels.isOpen(1));
    // Play goes on from where it stood: with the a's already found, b turns ".a.a.a" into
    // "ba.a.a".
    f().click("b");
    QCOMPARE(f().weerg(), QStringLiteral("ba.a.a"));
}

void MenusTest::quitAnsweredYesSaysGoodbye()
{
    QVERIFY(f().start("banana"));
    f().click("a");
    // Starts as true so that the check below fails if the farewell box never comes up and the
    // callback never sets it.
    bool wasListOpenAtFarewell = true;
    // Looks at channel 1 while the farewell is still up; looking after the trigger would not tell
    // whether it was closed before or after that box.
    f().answerer->whileShown = [&](const Box &box) {
        if (box.title == QStringLiteral("See you"))
            wasListOpenAtFarewell = f().game->session().channels.isOpen(1);
    };
    // Answers are used in order: Yes to the question, then Ok to the farewell.
    f().answerer->script({QMessageBox::Yes, QMessageBox::Ok});
    trigger("mnuStoppen");

    QCOMPARE(f().answerer->boxes.size(), 2);
    QCOMPARE(f().answerer->boxes[1].title, QStringLiteral("See you"));
    // The farewell must not give away the word of the unfinished game.
    QVERIFY(!f().answerer->boxes[1].text.contains(QStringLiteral("banana")));
    QCOMPARE(f().window()->soundControl().FileName(), QStringLiteral("einde.wav"));
    QVERIFY(!wasListOpenAtFarewell);
    QCOMPARE(f().exits, QList<int>({0}));
}

void MenusTest::helpShowsTheInstructionAndChangesNothing()
{
    QVERIFY(f().start("plum"));
    // A hit and a miss, so that both the word and the drawing side of the state have something to
    // lose.
    f().click("pz");
    const QStringList before = snapshot();
    // Asked for twice, to show that the second box is the same as the first and that neither
    // leaves a trace in the game.
    trigger("mnuHelpm");
    trigger("mnuHelpm");
    QCOMPARE(f().answerer->boxes.size(), 2);
    for (const Box &box : f().answerer->boxes) {
        QCOMPARE(box.title, QStringLiteral("Help"));
        QCOMPARE(box.text, QStringLiteral("You have to find the word on the dots by clicking the letters."));
        QCOMPARE(box.icon, QMessageBox::Question);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    QCOMPARE(snapshot(), before);
}

void MenusTest::aboutTwiceShowsOneWindow()
{
    QVERIFY(f().start("plum"));
    trigger("mnuInfo");
    QCOMPARE(aboutWindows().size(), 1);
    zabout *about = aboutWindows().constFirst();
    QVERIFY(!about->parentWidget());
    QVERIFY(!about->isModal());
    trigger("mnuInfo");
    // Compares the pointer, not just the count: the second request has to reuse the window, not
    // replace it.
    QCOMPARE(aboutWindows(), QList<zabout *>({about}));
    QVERIFY(f().answerer->boxes.isEmpty());
}

void MenusTest::lettersAndEndOfGameWorkWhileAboutIsOpen()
{
    QVERIFY(f().start("plum"));
    trigger("mnuInfo");
    QPointer<zabout> about = aboutWindows().constFirst();
    // The p is in "plum" and the z is not, giving "p..." and one wrong guess; this also shows that
    // the about window does not block the game window.
    f().click("pz");
    QCOMPARE(f().weerg(), QStringLiteral("p..."));
    QCOMPARE(f().state().WrongCount, qint16(1));
    // Yes to playing again, scripted before the last three letters complete the word.
    f().answerer->script({QMessageBox::Yes});
    f().click("lum");
    // value(0) yields an empty box when none was raised, so the comparison fails instead of
    // reading past the end of the list.
    QCOMPARE(f().answerer->boxes.value(0).title, QStringLiteral("Congratulations!"));
    // The new game leaves the about window open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(about && about->isVisible());
    QCOMPARE(f().weerg(), QStringLiteral("...."));
}

void MenusTest::aboutWindowOpensInItsFixedState()
{
    QVERIFY(f().start("plum"));
    trigger("mnuInfo");
    zabout *about = aboutWindows().constFirst();
    QCOMPARE(about->windowTitle(), QStringLiteral("About"));
    QCOMPARE(about->size(), QSize(445, 267));
    // Equal limits mean that the window cannot be resized.
    QCOMPARE(about->minimumSize(), about->maximumSize());
    // Centred by its frame, to within the half pixel of an odd size.
    const QPoint offCentre = about->frameGeometry().center() - about->screen()->availableGeometry().center();
    // The Manhattan length adds both axes, so an offset of (1,0) passes while (1,1) fails.
    QVERIFY2(offCentre.manhattanLength() <= 1, qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
    const Qt::WindowFlags flags = about->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(about->windowType(), Qt::Tool); // no taskbar button
    QCOMPARE(about->palette().color(QPalette::Window), QColor(Qt::black));

    struct Expected
    {
        const char *name;
        int left;
        int top;
        QString text;
        qreal points;
        bool isBold;
        QColor colour;
    };
    const QColor yellow(255, 255, 0);
    // Positions are in twips and go through the same conversion as the window's own. The order of
    // the rows is free, as labels are found by name.
    const Expected labels[] = {
        {"Label6", 5760, 3720, QStringLiteral("Version ") + QLatin1StringView(ProductVersion), 7.8, false, yellow},
        {"Label5", 0, 3600, QStringLiteral("Or visit: ") + QLatin1StringView(HomePage), 10.2, false, yellow},
        {"Label4", 0, 3240, QStringLiteral("Any comments: ") + QLatin1StringView(ContactEmail), 10.2, false, yellow},
        {"Label3", 240, 1920, "Tobrelo", 48, true, QColor(255, 0, 0)},
        {"Label2", 0, 0, QLatin1StringView(MakerName), 36, true, QColor(0, 255, 0)},
        {"Label1", 360, 1080, "Presents:", 36, true, QColor(0, 0, 255)},
    };
    for (const Expected &expected : labels) {
        auto *label = about->findChild<QLabel *>(QLatin1StringView(expected.name));
        QVERIFY2(label, expected.name);
        QCOMPARE(label->text(), expected.text);
        QCOMPARE(label->pos(), QPoint(twipsToPixels(expected.left), twipsToPixels(expected.top)));
        // Each label is exactly as large as its text needs, so a changed text changes the size as
        // well.
        QCOMPARE(label->size(), label->sizeHint());
        // This is the family asked for, not the one the system substitutes, so the check holds on
        // a machine without that font.
        QCOMPARE(label->font().family(), QStringLiteral("Comic Sans MS"));
        QCOMPARE(label->font().pointSizeF(), expected.points);
        QCOMPARE(label->font().weight(), expected.isBold ? QFont::Bold : QFont::Normal);
        QVERIFY(!label->font().italic() && !label->font().underline() && !label->font().strikeOut());
        QCOMPARE(label->palette().color(QPalette::WindowText), expected.colour);
        QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::black));
        // Without this flag a child label would not paint the black of its palette behind its
        // text.
        QVERIFY(label->autoFillBackground());
    }
    auto *close = about->findChild<QPushButton *>(QStringLiteral("Command1"));
    QCOMPARE(close->text(), QStringLiteral("Close"));
    QCOMPARE(close->geometry(), twipsRect(4800, 3360, 732, 252));
    QVERIFY(close->isDefault());
    QCOMPARE(about->findChild<QWidget *>(QStringLiteral("Image1"))->geometry(), twipsRect(4320, 840, 2052, 1788));

    // Qt keeps child widgets from back to front, so prepending each one turns the list round: the
    // last child, on top of the rest, comes first. Children that are not widgets are skipped.
    QStringList frontToBack;
    for (QObject *child : about->children())
        if (child->isWidgetType())
            frontToBack.prepend(child->objectName());
    QCOMPARE(frontToBack, QStringList({"Command1", "Label6", "Label5", "Label4", "Image1", "Label3", "Label2", "Label1"}));
}

// The about window follows the release's version, which the package, the metainfo and
// tobrelo-words take from the same place (the top CMakeLists.txt, through maker.h).
void MenusTest::aboutWindowShowsTheProjectVersion()
{
    QVERIFY(f().start("plum"));
    trigger("mnuInfo");
    const auto *label = aboutWindows().constFirst()->findChild<QLabel *>(QStringLiteral("Label6"));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Version ") + QLatin1StringView(ProductVersion));
}

void MenusTest::enterClosesAboutEscapeDoesNot()
{
    QVERIFY(f().start("plum"));
    trigger("mnuInfo");
    QPointer<zabout> about = aboutWindows().constFirst();
    QTest::keyClick(about, Qt::Key_Escape);
    QVERIFY(about && about->isVisible());
    QTest::keyClick(about, Qt::Key_Return);
    // After closing, the window may be gone already or merely hidden; either is right at this
    // point.
    QVERIFY(!about || !about->isVisible());
    // Deferred deletions wait for an event loop, which does not run here, so they are delivered by
    // hand. Only then does a null pointer prove that closing deletes the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(about.isNull());

    trigger("mnuInfo");
    QCOMPARE(aboutWindows().size(), 1);
    QVERIFY(aboutWindows().constFirst() != nullptr);
    QTest::mouseClick(aboutWindows().constFirst()->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(aboutWindows().size(), 0);
}

void MenusTest::aboutComesBackFromEveryState_data()
{
    QTest::addColumn<QString>("state");
    // The test reads these values by their beginning and end: "minimised and hidden" matches both
    // conditions and gets both treatments, while "behind" matches neither and has a branch of its
    // own.
    QTest::newRow("minimised") << "minimised";
    QTest::newRow("hidden") << "hidden";
    QTest::newRow("minimised and hidden") << "minimised and hidden";
    QTest::newRow("behind the game window") << "behind";
}

void MenusTest::aboutComesBackFromEveryState()
{
    QFETCH(QString, state);
    QVERIFY(f().start("plum"));
    trigger("mnuInfo");
    QPointer<zabout> about = aboutWindows().constFirst();
    // The window must really be up and active before it is put away, or the later wait for
    // activation would prove nothing.
    QVERIFY(QTest::qWaitForWindowActive(about));
    if (state.startsWith(QStringLiteral("minimised")))
        about->setWindowState(about->windowState() | Qt::WindowMinimized);
    if (state.endsWith(QStringLiteral("hidden")))
        about->hide();
    if (state == QStringLiteral("behind")) {
        f().window()->raise();
        f().window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f().window()));
    }
    // Confirms that the setup took effect: the window is minimised, hidden or without focus before
    // the action has to bring it back.
    QVERIFY(about->isMinimized() || about->isHidden() || QGuiApplication::focusWindow() != about->windowHandle());

    trigger("mnuInfo");
    QVERIFY(about);
    QCOMPARE(aboutWindows(), QList<zabout *>({about.data()}));
    // Needs its own check, because the list above would also hold a window that was still
    // minimised.
    QVERIFY(!about->isMinimized());
    QVERIFY(QTest::qWaitForWindowActive(about));
    QCOMPARE(QGuiApplication::focusWindow(), about->windowHandle());
}

void MenusTest::closeBoxEndsTheProgramOnlyWithoutAbout_data()
{
    QTest::addColumn<QString>("about");
    QTest::addColumn<bool>("isRunningOn");
    // The second column tells whether the event loop outlives the closing of the game window.
    QTest::newRow("game window alone") << "none" << false;
    QTest::newRow("about window open") << "open" << true;
    // A minimised about window is not on the screen, and has no taskbar button to come back by.
    QTest::newRow("about window minimised") << "minimised" << false;
}

void MenusTest::closeBoxEndsTheProgramOnlyWithoutAbout()
{
    QFETCH(QString, about);
    QFETCH(bool, isRunningOn);
    QVERIFY(f().start("plum"));
    if (about != QStringLiteral("none"))
        trigger("mnuInfo");
    if (about == QStringLiteral("minimised"))
        aboutWindows().constFirst()->setWindowState(Qt::WindowMinimized);

    // Declared before the timers' context object, as is the window pointer, so what the callbacks
    // capture is destroyed after the timers.
    QStringList events;
    QPointer<Vorlap> window = f().window();
    QObject timers; // the timers die with the test, whether they fired or not
    // A zero delay fires once exec is running; closing the window before that could not end a loop
    // that has not started.
    QTimer::singleShot(0, &timers, [&] {
        window->close();
        events << "game window closed";
    });
    // Reached only if the loop outlived the game window. Closing the about window then ends it; in
    // the other rows exec has returned and this entry is never added.
    QTimer::singleShot(300, &timers, [&] {
        events << "still running";
        if (!aboutWindows().isEmpty())
            aboutWindows().constFirst()->close();
    });
    // Guards against a hang: if nothing ends the loop, it exits with 99 and the comparison with 0
    // fails.
    QTimer::singleShot(10000, &timers, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);

    QCOMPARE(events, isRunningOn ? QStringList({"game window closed", "still running"})
                                 : QStringList({"game window closed"}));
    QVERIFY(f().answerer->boxes.isEmpty());
    // The loop ended by itself once its windows were gone, without the exit that answering Yes to
    // the quit question records.
    QVERIFY(f().exits.isEmpty());
    QVERIFY(window.isNull());
    QVERIFY(aboutWindows().isEmpty());
}

void MenusTest::aboutMinimisedAloneEndsTheProgram()
{
    // With the game window closed, the about window keeps the program running until it is
    // closed, or minimised: then nothing of the program would be left on the screen.
    QVERIFY(f().start("plum"));
    trigger("mnuInfo");
    QPointer<zabout> about = aboutWindows().constFirst();

    QStringList events;
    QObject timers;
    QTimer::singleShot(0, &timers, [&] {
        f().window()->close();
        events << "game window closed";
    });
    // Notes first that the about window outlived the game window, then minimises it, which has to
    // end the loop.
    QTimer::singleShot(300, &timers, [&] {
        events << (about && about->isVisible() ? "about window still shown" : "about window gone");
        if (about)
            about->setWindowState(Qt::WindowMinimized);
    });
    QTimer::singleShot(10000, &timers, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);

    QCOMPARE(events, QStringList({"game window closed", "about window still shown"}));
    QVERIFY(f().exits.isEmpty());
    // Delivers a deletion still pending after the loop, so that the null check shows the minimised
    // window was destroyed and not just left out of sight.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(about.isNull());
}

QTEST_MAIN(MenusTest)
#include "tst_menus.moc"
