// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>

class QString;
class QWidget;

// The program's message boxes. Their texts are shown as they are, never as markup: they may
// hold a word from the player's word list.
namespace MessageBoxes {

// A modal question with Yes and No, Yes the default, no icon. It can only be answered:
// neither Escape nor the close box dismisses it. True for Yes.
bool askYesNo(QWidget *parent, const QString &title, const QString &prompt);

// A modal message with an OK button.
void tell(QWidget *parent, const QString &title, const QString &text,
          QMessageBox::Icon icon = QMessageBox::NoIcon);

} // namespace MessageBoxes
