// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game in whatever language its environment chooses, played once as a player would, with
// everything a player sees and a screen reader says written to standard output, one
// "what<TAB>text" line each (a line feed in a text written as \n). tst_translations runs it
// under one locale after another.
#include "gamefixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>

#include <cstdio>

namespace {

void say(const char *what, QString text)
{
    text.replace(u'\n', QStringLiteral("\\n"));
    std::printf("%s\t%s\n", what, text.toUtf8().constData());
}

// The buttons of the box up now, as their captions, in their order.
QString buttonCaptions(const QMessageBox &box)
{
    QStringList captions;
    for (const QAbstractButton *button : box.buttons())
        captions << button->text();
    return captions.join(u'|');
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);

    {
        GameFixture game;
        QString buttons;
        game.answerer->whileShown = [&](const MessageBoxAnswerer::Box &) {
            if (const auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); box && buttons.isEmpty())
                buttons = buttonCaptions(*box);
        };
        game.answerer->script({QMessageBox::No, QMessageBox::Ok});
        if (!game.start("banana"))
            return 1;
        const QMenuBar *menuBar = game.window()->menuBar();
        const QList<QAction *> menus = menuBar->actions();
        say("File", menus.value(0)->text());
        say("Quit", menus.value(0)->menu()->actions().value(0)->text());
        say("Help", menus.value(1)->text());
        say("Help item", menus.value(1)->menu()->actions().value(0)->text());
        say("About", menus.value(1)->menu()->actions().value(1)->text());
        say("Word frame", game.control<QGroupBox>("Frame2")->title());
        say("Letters frame", game.control<QGroupBox>("Frame1")->title());
        say("Spoken word", game.control<QLabel>("weerg")->accessibleName());
        game.click("ban");
        if (game.answerer->boxes.size() < 1)
            return 1;
        say("Won title", game.answerer->boxes[0].title);
        say("Won text", game.answerer->boxes[0].text);
        say("Won buttons", buttons);
    }
    {
        GameFixture game;
        if (!writeWordList("many\nbanana\n"))
            return 1;
        if (game.game->start())
            return 1;
        if (game.answerer->boxes.size() != 1)
            return 1;
        say("Broken list", game.answerer->boxes[0].text);
    }
    return 0;
}
