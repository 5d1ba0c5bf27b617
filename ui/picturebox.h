// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

// A picture stretched to fill its box, width and height independently. The pictures are
// vector drawings (on Windows, renderings of them at each display scale), drawn once for each
// size and pixel ratio and then kept, so they stay sharp on any screen and cost nothing on the
// next game.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(const QString &source, QWidget *parent = nullptr);

    QString source() const { return m_source; }

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QString m_source;
};
