// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "outsidetext.h"

#include <QString>

#include <stdexcept>

// The one kind of failure the game knows: a word list it cannot use, a word too long for the
// game state, an index out of bounds. Wherever it is thrown, it ends the program with its
// message: the windows (ui/) catch it where a game starts (GameApp::loadWindow) and where any
// event enters the game, a click, a change event or a menu command (GameApplication::notify),
// and hand it to GameApp::fail, which shows the fatal message box and ends the program with
// status 1. No exception may cross Qt's event loop.
class GameError : public std::runtime_error
{
public:
    explicit GameError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }

    QString message() const { return m_message; }

private:
    QString m_message;
};

// The system's reason for a failed read or open (QIODevice::errorString()) as the end of one of
// our sentences. Windows' reasons already end in a full stop, Linux's do not: the sentence gets
// exactly one.
inline QString systemReason(const QString &reason)
{
    return reason.endsWith(QLatin1Char('.')) ? reason : reason + QLatin1Char('.');
}
