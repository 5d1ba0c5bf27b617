// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameapp.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tobrelo"));
    // Lets the desktop match the window to its launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Tobrelo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/tobrelo.xpm")));

    GameApp game;
    if (!game.start())
        return 1;
    return QApplication::exec();
}
