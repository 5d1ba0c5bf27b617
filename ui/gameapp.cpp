// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameapp.h"

#include "gameerror.h"
#include "messagebox.h"
#include "mmcontrol.h"
#include "platform.h"
#include "vorlap.h"
#include "zabout.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>

namespace {

void centre(QWidget &window)
{
    QRect frame = window.frameGeometry();
    frame.moveCenter(window.screen()->availableGeometry().center());
    window.move(frame.topLeft());
}

} // namespace

GameApp::GameApp(ExitFunction exit)
    : m_exit(exit ? std::move(exit) : ExitFunction(&QCoreApplication::exit))
{
    // The faces the windows name, where the machine has them under other names.
    registerFontSubstitutes();
}

GameApp::~GameApp()
{
    delete m_window;
    delete m_about;
}

Vorlap *GameApp::window() const
{
    return m_window;
}

zabout *GameApp::aboutWindow() const
{
    return m_about;
}

bool GameApp::start()
{
    return loadWindow();
}

bool GameApp::loadWindow()
{
    auto *window = new Vorlap(m_session);
    try {
        window->Form_Load();
    } catch (const GameError &error) {
        delete window;
        fail(error);
        return false;
    }
    connect(window, &Vorlap::aboutRequested, this, &GameApp::showAbout);
    m_window = window;
    centre(*window);
    window->show();
    return true;
}

void GameApp::reloadWindow()
{
    Vorlap *old = m_window;
    m_window = nullptr;
    if (old)
        old->hide();
    loadWindow();
    // The old window's handlers are still running further up the stack.
    if (old)
        old->deleteLater();
}

void GameApp::fail(const GameError &error)
{
    std::fprintf(stderr, "tobrelo: %s\n", qUtf8Printable(error.message()));
    ::tell(nullptr, QStringLiteral("Tobrelo"), error.message(), QMessageBox::Critical);
    m_exit(1);
}

void GameApp::showAbout()
{
    if (!m_about) {
        m_about = new zabout;
        centre(*m_about);
    }
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

void GameApp::playCue(const QString &fileName)
{
    if (m_window)
        PlayCue(m_window->soundControl(), fileName);
}

bool GameApp::askYesNo(const QString &title, const QString &prompt)
{
    return ::askYesNo(m_window, title, prompt);
}

void GameApp::tell(const QString &title, const QString &message)
{
    ::tell(m_window, title, message);
}

QString GameApp::secretWord() const
{
    return m_window ? m_window->secretWord() : QString();
}

void GameApp::endProgram()
{
    m_session.channels.closeAll();
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    m_exit(0);
}
