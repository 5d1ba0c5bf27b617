// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the game itself where it cannot open a window, to see what a player is told.
#include "wordlistfile.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void noWindowSystemIsOneLineAndStatusOne_data();
    void noWindowSystemIsOneLineAndStatusOne();
    void noWindowSystemInThePlayersLanguage();
};

void StartupTest::noWindowSystemIsOneLineAndStatusOne_data()
{
    QTest::addColumn<QString>("platform"); // empty: not set
    QTest::addColumn<QString>("display");  // empty: not set
    QTest::addColumn<QString>("line");

    QTest::newRow("no display") << "" << "" << "tobrelo: cannot open a window: could not connect to display\n";
    QTest::newRow("a display that is not there") << "" << ":97"
                                                 << "tobrelo: cannot open a window: could not connect to display :97\n";
    QTest::newRow("a platform plugin that is not there") << "nosuch" << ""
        << "tobrelo: cannot open a window: Could not find the Qt platform plugin \"nosuch\" in \"\"\n";
    // Both come from the player's environment: their control characters reach the terminal
    // only as escapes.
    QTest::newRow("a display with a terminal's escape sequence") << "" << ":97\x1b]0;owned\x07"
        << "tobrelo: cannot open a window: could not connect to display :97\\x1b]0;owned\\x07\n";
    // (The toolkit names the platform in lower case.)
    QTest::newRow("a platform with a terminal's escape sequence") << "nosuch\x1b[2J" << ""
        << "tobrelo: cannot open a window: Could not find the Qt platform plugin \"nosuch\\x1b[2j\" in \"\"\n";
}

void StartupTest::noWindowSystemIsOneLineAndStatusOne()
{
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, line);

    // A good word list, so that only the window system can be what fails.
    QTemporaryDir folder;
    QVERIFY(writeWordList("1\nplum\n", folder.filePath(QStringLiteral("engwoord.dat"))));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME"})
        environment.remove(QString::fromLatin1(name));
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);

    QProcess game;
    game.setProcessEnvironment(environment);
    game.setWorkingDirectory(folder.path());
    game.start(QStringLiteral(TOBRELO_GAME), {});
    QVERIFY(game.waitForFinished(30000));
    // An abort would be a crash exit (status 134 in a shell), with a core dump.
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(game.readAllStandardError()), line);
    QCOMPARE(game.readAllStandardOutput(), QByteArray());
}

// The toolkit gives up before the application has installed the player's language: the line
// comes in it all the same.
void StartupTest::noWindowSystemInThePlayersLanguage()
{
    QTemporaryDir folder;
    QVERIFY(writeWordList("1\nplum\n", folder.filePath(QStringLiteral("engwoord.dat"))));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":97"));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("nl"));

    QProcess game;
    game.setProcessEnvironment(environment);
    game.setWorkingDirectory(folder.path());
    game.start(QStringLiteral(TOBRELO_GAME), {});
    QVERIFY(game.waitForFinished(30000));
    QCOMPARE(game.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(game.readAllStandardError()),
             QStringLiteral("tobrelo: kan geen venster openen: could not connect to display :97\n"));
}

QTEST_GUILESS_MAIN(StartupTest)
#include "tst_startup.moc"
