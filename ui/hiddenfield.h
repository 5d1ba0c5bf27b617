// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

// A text field that carries the game's data out of sight: the secret word, the latest letter,
// the count of clicks. While it is hidden it tells assistive programs nothing (no name, no
// text, no text changes), so that a screen reader cannot read the secret or hear the guesses
// that a sighted player cannot see. Shown, it is an ordinary text field.
class HiddenField : public QLineEdit
{
    Q_OBJECT

public:
    explicit HiddenField(const QString &text, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void forgetAccessibleInterface();
};
