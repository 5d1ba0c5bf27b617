// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gameapp.h"
#include "messageboxanswerer.h"
#include "vorlap.h"
#include "wordlistfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A running game in a folder of its own: the real program with its windows and message boxes,
// the boxes answered from a script, and the program's end written down instead of taken.
class GameFixture
{
public:
    GameFixture()
    {
        QDir::setCurrent(m_dir.path());
        game = std::make_unique<GameApp>([this](int status) { exits << status; },
                                         [this](int status) { abandoned << status; });
    }

    ~GameFixture()
    {
        game.reset();
        answerer.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir::setCurrent(QDir::tempPath());
    }

    // Starts the first game on a list holding only `word`.
    bool start(const QByteArray &word)
    {
        if (!writeWordList("1\r\n\"" + word + "\"\r\n"))
            qFatal("cannot write the word list");
        return game->start();
    }

    Vorlap *window() const { return game->window(); }

    template <typename T = QWidget>
    T *control(const char *name) const
    {
        auto *found = window()->findChild<T *>(QLatin1StringView(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    QPushButton *letterButton(char letter) const
    {
        const QByteArray name = "Command" + QByteArray::number(letter - 'a' + 1);
        return control<QPushButton>(name.constData());
    }

    // Clicks the letters' buttons, each in the window that is showing when its turn comes.
    void click(const QByteArray &letters)
    {
        for (char letter : letters)
            QTest::mouseClick(letterButton(letter), Qt::LeftButton);
    }

    QString weerg() const { return control<QLabel>("weerg")->text(); }
    Module1 &state() { return game->session().module1; }

    std::unique_ptr<MessageBoxAnswerer> answerer = std::make_unique<MessageBoxAnswerer>();
    std::unique_ptr<GameApp> game;
    QList<int> exits;
    QList<int> abandoned; // the program's ends at once, where nothing more could be done

private:
    QTemporaryDir m_dir;
};
