// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameapp.h"

#include "gameerror.h"
#include "messagebox.h"
#include "mmcontrol.h"
#include "outsidetext.h"
#include "placement.h"
#include "platform.h"
#include "vorlap.h"
#include "windowframe.h"
#include "zabout.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

QMargins frameMargins(const QWidget &window)
{
    return frameAround(window.frameGeometry(), window.geometry());
}

// Every placement of a window on the screen goes through here (the arithmetic is in
// placement.h). A frame the window manager told past belief is left out: the window itself is
// placed as if it had none, by its own geometry, and the frame goes around it where it stands.
void centre(QWidget &window, QMargins frame)
{
    const QRect area = window.screen()->availableGeometry();
    if (isBelievableFrame(frame, area))
        window.move(placedFramePosition(window.size(), frame, area));
    else
        window.setGeometry(QRect(placedClientPosition(window.size(), frame, area), window.size()));
}

// The same for a window that has been made, not shown, with its frame told by the window
// manager: Qt takes the frame into account only once the window is shown, so the window itself
// is placed inside the frame, which the window manager then puts around it where it stands.
void centreInFrame(QWidget &window, QMargins frame)
{
    const QRect area = window.screen()->availableGeometry();
    window.setGeometry(QRect(placedClientPosition(window.size(), frame, area), window.size()));
}

// Waits for the window manager to frame a window that was centred with a frame it could only
// guess, and centres the window again when the frame came out otherwise. Qt learns the frame
// when the window manager moves the window into it, which comes before the window's first
// paint. Lives as long as the wait.
class FrameWatch : public QObject
{
public:
    using Learned = std::function<void(QMargins)>;

    FrameWatch(QWidget &window, QMargins guessed, Learned learned)
        : QObject(&window), m_window(window), m_guessed(guessed), m_learned(std::move(learned))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Move)
            return false;
        const QMargins frame = frameMargins(m_window);
        if (frame.isNull())
            return false;
        m_window.removeEventFilter(this);
        if (frame != m_guessed)
            centre(m_window, frame);
        m_learned(frame);
        deleteLater();
        return false;
    }

private:
    QWidget &m_window;
    QMargins m_guessed;
    Learned m_learned;
};

} // namespace

GameApp::GameApp(ExitFunction exit, ExitFunction abandon)
    : m_exit(exit ? std::move(exit) : ExitFunction(&QCoreApplication::exit)),
      m_abandon(abandon ? std::move(abandon) : ExitFunction([](int status) { std::_Exit(status); }))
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
    // The first game start runs before the event loop, outside GameApplication::notify.
    try {
        return loadWindow();
    } catch (const std::bad_alloc &) {
        failForWantOfMemory();
        return false;
    }
}

bool GameApp::loadWindow()
{
    auto window = std::make_unique<Vorlap>(m_session);
    try {
        window->Form_Load();
    } catch (const GameError &error) {
        window.reset();
        fail(error);
        return false;
    }
    connect(window.get(), &Vorlap::aboutRequested, this, &GameApp::showAbout);
    window->installEventFilter(this);
    m_window = window.get();
    showCentred(*window);
    window.release();
    return true;
}

void GameApp::showCentred(QWidget &window)
{
    // Where the frame is not known before the window is mapped, the frame of the last window of
    // the same kind stands in for it; for the first of a kind the window manager is asked, and
    // where it does not answer, a first about window takes the game window's.
    const QString kind = window.objectName();
    QMargins frame = frameMargins(window);
    if (frame.isNull())
        frame = m_frames.value(kind);
    bool isToldByTheWindowManager = false;
    if (frame.isNull()) {
        frame = askFrameBeforeShowing(window);
        isToldByTheWindowManager = !frame.isNull();
    }
    if (frame.isNull())
        frame = m_frames.value(QStringLiteral("Vorlap"));
    if (isToldByTheWindowManager)
        centreInFrame(window, frame);
    else
        centre(window, frame);
    new FrameWatch(window, frame, [app = QPointer<GameApp>(this), kind](QMargins learned) {
        if (app)
            app->m_frames.insert(kind, learned);
    });
    window.show();
}

void GameApp::reloadWindow()
{
    if (m_hasFailed)
        return;
    Vorlap *old = m_window;
    m_window = nullptr;
    if (old)
        old->hide();
    loadWindow();
    // The old window's handlers are still running further up the stack (docs/click-flow.md).
    if (old)
        old->deleteLater();
}

void GameApp::fail(const GameError &error)
{
    // A second failure comes while the first one's message is up, or while the program is
    // already ending with it: there is nothing more to tell.
    if (m_hasFailed) {
        m_abandon(1);
        return;
    }
    m_hasFailed = true;
    std::fprintf(stderr, "tobrelo: %s\n", qUtf8Printable(forTerminal(error.message())));
    MessageBoxes::tell(nullptr, QStringLiteral("Tobrelo"), error.message(), QMessageBox::Critical);
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    m_exit(1);
}

void GameApp::failForWantOfMemory()
{
    if (m_hasFailed) {
        m_abandon(1);
        return;
    }
    try {
        fail(GameError(tr("There is not enough memory for the game to go on.")));
    } catch (const std::bad_alloc &) {
        // Not even the message could be made.
        m_abandon(1);
    }
}

void GameApp::showAbout()
{
    if (!m_about) {
        m_about = new zabout;
        m_about->installEventFilter(this);
        showCentred(*m_about);
    }
    // A window manager may give it a minimise box although it asks for none, and it has no
    // taskbar button to come back by: About brings it back.
    m_about->setWindowState(m_about->windowState() & ~Qt::WindowMinimized);
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

bool GameApp::eventFilter(QObject *watched, QEvent *event)
{
    // The program ends when its last window on the screen closes. A minimised about window is
    // not on the screen and has no taskbar button to come back by, so it closes with the game
    // window, or as soon as it is minimised once the game window has closed.
    // The windows are told apart by qobject_cast, which sees no window that is being destroyed:
    // a window's last events come when only its QWidget part is left.
    switch (event->type()) {
    case QEvent::Close:
        if (auto *window = qobject_cast<Vorlap *>(watched); window && window == m_window) {
            if (m_about && m_about->isMinimized())
                m_about->close();
        }
        break;
    case QEvent::WindowStateChange:
        if (auto *about = qobject_cast<zabout *>(watched); about && about->isMinimized()) {
            if (!m_window || !m_window->isVisible())
                QMetaObject::invokeMethod(about, [about] { about->close(); }, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void GameApp::playCue(const QString &fileName)
{
    if (m_window && !m_hasFailed)
        PlayCue(m_window->soundControl(), fileName);
}

bool GameApp::askYesNo(const QString &title, const QString &prompt)
{
    if (m_hasFailed)
        return false;
    return MessageBoxes::askYesNo(m_window, title, prompt);
}

void GameApp::tell(const QString &title, const QString &message)
{
    if (m_hasFailed)
        return;
    MessageBoxes::tell(m_window, title, message);
}

QString GameApp::secretWord() const
{
    return m_window ? m_window->secretWord() : QString();
}

void GameApp::endProgram()
{
    // The failure has asked for the end already, with its own status.
    if (m_hasFailed)
        return;
    m_session.channels.closeAll();
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    m_exit(0);
}
