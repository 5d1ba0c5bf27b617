// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamehost.h"
#include "session.h"

#include <QHash>
#include <QMargins>
#include <QObject>
#include <QPointer>

#include <functional>

class GameError;
class QWidget;
class Vorlap;
class zabout;

// The running program: the game state of the run, the one game window and the about window.
// It is what the end of a game talks to, and the one place where a failure becomes the fatal
// message that ends the program.
class GameApp : public QObject, public GameHost
{
    Q_OBJECT

public:
    using ExitFunction = std::function<void(int)>;

    // `exit` ends the event loop with a status; tests put in their own.
    explicit GameApp(ExitFunction exit = {});
    ~GameApp() override;

    // Loads and shows the first game window. False when the game could not start: the
    // failure has been reported and the exit asked for.
    bool start();

    Session &session() { return m_session; }
    Vorlap *window() const;
    zabout *aboutWindow() const;
    void showAbout();

    void playCue(const QString &fileName) override;
    bool askYesNo(const QString &title, const QString &prompt) override;
    void tell(const QString &title, const QString &message) override;
    QString secretWord() const override;
    void reloadWindow() override;
    void endProgram() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool loadWindow();
    // Shows a window centred by its frame, as at every load.
    void showCentred(QWidget &window);
    void fail(const GameError &error);

    Session m_session{*this};
    QPointer<Vorlap> m_window;
    QPointer<zabout> m_about;
    // The frames the window manager gave the game window and the about window, by object name.
    QHash<QString, QMargins> m_frames;
    ExitFunction m_exit;
};
