// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameapp.h"
#include "gameapplication.h"
#include "language.h"
#include "maker.h"
#include "outsidetext.h"

#include <QApplication>
#include <QIcon>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler g_previousHandler = nullptr;
QStringList g_platformProblems; // the toolkit's warnings about the window system
QStringList g_platformLines;    // all it said about it, to be passed on when a window opens

// While the application starts, the toolkit reports a display it cannot reach or a platform
// plugin it cannot load as warnings, then gives up with a fatal message that aborts the
// process and advises reinstalling. A player without a display learns more from one line that
// says so, and the program ends with status 1, without an abort or a core dump.
void windowlessStart(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Some of them carry their category in the text rather than in the context.
    static const QLatin1StringView PlatformCategory("qt.qpa");
    const bool isPlatform = (context.category && QLatin1StringView(context.category).startsWith(PlatformCategory))
                            || message.startsWith(PlatformCategory);
    if (type == QtFatalMsg) {
        const QString why = g_platformProblems.isEmpty() ? message.section(u'\n', 0, 0).trimmed()
                                                         : g_platformProblems.join(QStringLiteral("; "));
        // The toolkit gives up before the application object has installed the player's
        // language.
        Language::install();
        // The reason quotes DISPLAY or QT_QPA_PLATFORM, which are outside text like any other.
        //: Printed when the game starts without a screen to show its window on; %1 is the
        //: window system's reason.
        const QString line = QCoreApplication::translate("Startup", "cannot open a window: %1").arg(outsideText(why));
        std::fprintf(stderr, "tobrelo: %s\n", qUtf8Printable(forTerminal(line)));
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (isPlatform) {
        QString problem = message.trimmed();
        if (problem.startsWith(PlatformCategory))
            problem = problem.section(QStringLiteral(": "), 1);
        g_platformLines << problem;
        if (type != QtDebugMsg && type != QtInfoMsg)
            g_platformProblems << problem;
        return;
    }
    g_previousHandler(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    g_previousHandler = qInstallMessageHandler(windowlessStart);
    GameApplication application(argc, argv);
    // The window system is there: its warnings from now on are the toolkit's own business.
    qInstallMessageHandler(g_previousHandler);
    for (const QString &line : std::as_const(g_platformLines))
        std::fprintf(stderr, "%s\n", qUtf8Printable(forTerminal(outsideText(line))));

    QApplication::setApplicationName(QString::fromUtf8(ProductName));
    // Lets the desktop match the window to its launcher and icon.
    QGuiApplication::setDesktopFileName(QLatin1StringView(AppId));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/tobrelo.xpm")));

    GameApp game;
    application.setGame(&game);
    if (!game.start())
        return 1;
    return QApplication::exec();
}
