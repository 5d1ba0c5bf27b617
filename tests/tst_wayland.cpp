// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game as a Wayland client (tests/with-weston.sh runs it under a headless Weston): the
// compositor, not the program, places every window there, so the windows are only checked to
// come up, take their clicks and go; nothing is said about where they are. Weston draws no
// frames, and the frame Qt draws is all in the window's colour: the message boxes draw an edge
// of their own, checked on a picture of each box. With
// TOBRELO_WAYLAND_SHOTS set to a folder, pictures of the compositor's screen are taken there
// (weston-screenshooter) while the about window and the Quit question are up, to be looked at.
#include "gamefixture.h"
#include "zabout.h"

#include <QAction>
#include <QGuiApplication>
#include <QProcess>
#include <QWindow>

using Box = MessageBoxAnswerer::Box;

class WaylandTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init()
    {
        m_fixture = std::make_unique<GameFixture>();
        m_unexposedBoxes.clear();
        m_edgelessBoxes.clear();
    }
    void cleanup() { m_fixture.reset(); }

    void playsAGameToTheEnd();
    void showsTheAboutWindow();
    void quitsWithAFarewell();

private:
    static void takePicture()
    {
        const QString folder = qEnvironmentVariable("TOBRELO_WAYLAND_SHOTS");
        if (folder.isEmpty())
            return;
        QTest::qWait(300); // the compositor draws the new window
        QProcess shooter;
        shooter.setWorkingDirectory(folder);
        shooter.start(QStringLiteral("weston-screenshooter"), {});
        // The compositor answers only while this program's events are handled.
        QTRY_VERIFY_WITH_TIMEOUT(shooter.state() == QProcess::NotRunning, 10000);
    }
    void trigger(const char *action) { f().window()->findChild<QAction *>(QLatin1StringView(action))->trigger(); }
    // Each box the game shows is a window of its own, which the compositor must show too, with
    // an edge that sets it apart from the game window under it.
    void checkBoxesAreShown()
    {
        f().answerer->whileShown = [this](const Box &box) {
            auto *shown = QApplication::activeModalWidget();
            if (!shown || !QTest::qWaitForWindowExposed(shown))
                m_unexposedBoxes << box.title;
            else if (!hasAnEdge(*shown))
                m_edgelessBoxes << box.title;
            if (box.title == QStringLiteral("Quit"))
                takePicture();
        };
    }
    // Qt draws no frame round the box, whose own outermost pixels, on every side, are a line
    // unlike the game window's colour.
    bool hasAnEdge(QWidget &box)
    {
        if (!box.windowHandle() || !box.windowHandle()->frameMargins().isNull())
            return false;
        const QImage picture = box.grab().toImage();
        const QColor ground = f().window()->palette().color(QPalette::Window);
        const int right = picture.width() - 1;
        const int bottom = picture.height() - 1;
        for (const QPoint at : {QPoint(0, bottom / 2), QPoint(right, bottom / 2), QPoint(right / 2, 0),
                                QPoint(right / 2, bottom), QPoint(0, 0), QPoint(right, bottom)}) {
            if (picture.pixelColor(at) == ground)
                return false;
        }
        return true;
    }

    std::unique_ptr<GameFixture> m_fixture;
    GameFixture &f() { return *m_fixture; }
    QStringList m_unexposedBoxes;
    QStringList m_edgelessBoxes;
};

void WaylandTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
}

void WaylandTest::playsAGameToTheEnd()
{
    checkBoxesAreShown();
    QVERIFY(f().start("plum"));
    QVERIFY(QTest::qWaitForWindowExposed(f().window()));
    f().click("xyz");
    QCOMPARE(f().state().WrongCount, qint16(3));
    QVERIFY(f().control("Image1")->isVisible());
    // The last letter wins; Yes plays again in a fresh window, which is shown in its turn.
    Vorlap *first = f().window();
    f().answerer->script({QMessageBox::Yes});
    f().click("plu");
    QCOMPARE(f().weerg(), QStringLiteral("plu."));
    f().click("m");
    QCOMPARE(f().answerer->boxes.size(), 1);
    QVERIFY2(f().answerer->boxes[0].text.startsWith(QStringLiteral("You have guessed the word, it was plum")), qPrintable(f().answerer->boxes[0].text));
    QVERIFY(f().window() != first);
    QVERIFY(QTest::qWaitForWindowExposed(f().window()));
    QCOMPARE(f().weerg(), QStringLiteral("...."));
    QVERIFY(f().exits.isEmpty());
    QCOMPARE(m_unexposedBoxes, QStringList());
    QCOMPARE(m_edgelessBoxes, QStringList());
}

void WaylandTest::showsTheAboutWindow()
{
    QVERIFY(f().start("plum"));
    QVERIFY(QTest::qWaitForWindowExposed(f().window()));
    trigger("mnuInfo");
    zabout *about = f().game->aboutWindow();
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QVERIFY(about->isVisible());
    takePicture();
    // The game goes on beside it.
    f().click("p");
    QCOMPARE(f().weerg(), QStringLiteral("p..."));
    about->close();
    QTRY_VERIFY(!about->isVisible());
    QVERIFY(f().window()->isVisible());
}

void WaylandTest::quitsWithAFarewell()
{
    checkBoxesAreShown();
    QVERIFY(f().start("plum"));
    QVERIFY(QTest::qWaitForWindowExposed(f().window()));
    f().answerer->script({QMessageBox::Yes, QMessageBox::Ok});
    trigger("mnuStoppen");
    QCOMPARE(f().answerer->boxes.size(), 2);
    QCOMPARE(f().answerer->boxes[0].title, QStringLiteral("Quit"));
    QCOMPARE(f().answerer->boxes[1].title, QStringLiteral("See you"));
    QCOMPARE(f().exits, QList<int>({0}));
    QCOMPARE(m_unexposedBoxes, QStringList());
    QCOMPARE(m_edgelessBoxes, QStringList());
}

QTEST_MAIN(WaylandTest)
#include "tst_wayland.moc"
