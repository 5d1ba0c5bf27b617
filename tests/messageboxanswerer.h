// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <deque>
#include <functional>

// Answers the program's modal message boxes the way a player would, by clicking their
// buttons, and writes down what each box said.
class MessageBoxAnswerer : public QObject
{
public:
    struct Box
    {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
        Qt::TextFormat format;
    };

    MessageBoxAnswerer()
    {
        connect(&m_timer, &QTimer::timeout, this, &MessageBoxAnswerer::answerOpenBox);
        m_timer.start(2);
    }

    // The buttons to click, in the order the boxes come; a box beyond them gets its default.
    void script(std::initializer_list<QMessageBox::StandardButton> answers) { m_answers = answers; }
    // Runs while a box is up, before it is answered: the window as the player sees it then.
    std::function<void(const Box &)> whileShown;

    QList<Box> boxes;

private:
    void answerOpenBox()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box->property("answered").toBool() || !box->isVisible())
            return;
        box->setProperty("answered", true);
        QMessageBox::StandardButtons buttons;
        for (QAbstractButton *button : box->buttons())
            buttons |= box->standardButton(button);
        const Box seen{box->windowTitle(), box->text(), box->icon(), buttons,
                       box->defaultButton() ? box->standardButton(box->defaultButton())
                                            : QMessageBox::NoButton,
                       box->textFormat()};
        boxes << seen;
        if (whileShown)
            whileShown(seen);
        QMessageBox::StandardButton answer = seen.defaultButton;
        if (!m_answers.empty()) {
            answer = m_answers.front();
            m_answers.pop_front();
        }
        if (answer == QMessageBox::NoButton)
            answer = QMessageBox::Ok;
        QAbstractButton *button = box->button(answer);
        (button ? button : box->buttons().constFirst())->click();
    }

    QTimer m_timer;
    std::deque<QMessageBox::StandardButton> m_answers;
};
