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
// message that ends the program: at the game start, and from any event through
// GameApplication::notify.
class GameApp : public QObject, public GameHost
{
    Q_OBJECT

public:
    using ExitFunction = std::function<void(int)>;

    // `exit` ends the event loop with a status; `abandon` ends the process at once, where
    // nothing more can be done (not even the fatal message shown). Tests put in their own.
    explicit GameApp(ExitFunction exit = {}, ExitFunction abandon = {});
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

    // Shows the failure in the fatal message box and on standard error and ends the program
    // with status 1. From then on the game does nothing more: what was running when the
    // failure came only unwinds.
    void fail(const GameError &error);
    // The same for a want of memory; where not even the box can be made, the program ends at
    // once with status 1 and says nothing.
    void failForWantOfMemory();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool loadWindow();
    // Shows a window centred by its frame, as at every load.
    void showCentred(QWidget &window);

    Session m_session{*this};
    QPointer<Vorlap> m_window;
    QPointer<zabout> m_about;
    // The frames the window manager gave the game window and the about window, by object name.
    QHash<QString, QMargins> m_frames;
    ExitFunction m_exit;
    ExitFunction m_abandon;
    bool m_hasFailed = false;
};
