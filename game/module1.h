// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

// Sixteen text cells, 0 to 15, with every index tested against those bounds.
class TextCells
{
public:
    static constexpr int Last = 15;

    QString &operator()(int i);
    const QString &operator()(int i) const;

private:
    std::array<QString, Last + 1> m_cells;
};

// The run-wide game state: it outlives every game window.
struct Module1
{
    qint16 ClickCount = 0; // letter clicks of the whole run
    qint16 WrongCount = 0; // wrong letters of the current game
    TextCells Letters;     // the secret word, one character per cell from 1
    TextCells Shown;       // what the masked word shows at each position: "." or the letter

    // One more letter click. The count keeps to 16 bits: after 32767 it starts again at 1,
    // so that the text handed on for every click still differs from the one before.
    void raiseClickCount();
    void raiseWrongCount();
};
