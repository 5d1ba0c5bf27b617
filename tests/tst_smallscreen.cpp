// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window on a screen smaller than itself: the offscreen platform's 800 x 600 screen
// at scale factor 3 (set by CTest), where the window is far larger than the screen.
#include "gamefixture.h"

#include <QMenuBar>
#include <QScreen>

class SmallScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void menuAndTopLeftCornerStayOnScreen();
};

void SmallScreenTest::menuAndTopLeftCornerStayOnScreen()
{
    GameFixture fixture;
    QVERIFY(fixture.start("plum"));
    Vorlap *window = fixture.window();
    const QRect screen = window->screen()->availableGeometry();
    QVERIFY2(window->width() > screen.width() && window->height() > screen.height(),
             "the window should be larger than the screen here");
    QCOMPARE(window->frameGeometry().topLeft(), screen.topLeft());
    const QRect menu(window->menuBar()->mapToGlobal(QPoint(0, 0)), window->menuBar()->size());
    QVERIFY(screen.contains(menu.topLeft()));
    // The window keeps its own size; the screen does not shrink it.
    QCOMPARE(window->width(), 545);
}

QTEST_MAIN(SmallScreenTest)
#include "tst_smallscreen.moc"
