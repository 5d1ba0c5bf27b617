// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QPushButton;

// The about window: the maker, the product, its version and the maker's addresses, on black,
// with a picture of a fist. Its Close button or Enter closes it; Escape does not.
class zabout : public QDialog
{
    Q_OBJECT

public:
    explicit zabout(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Command1_Click();

    QPushButton *Command1 = nullptr;
};
