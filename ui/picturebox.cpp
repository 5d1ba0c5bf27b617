// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturebox.h"

#include "platform.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

#include <utility>

PictureBox::PictureBox(const QString &source, QWidget *parent) : QWidget(parent), m_source(source)
{
}

void PictureBox::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (pixels.isEmpty())
        return;

    const QString key = QStringLiteral("%1@%2x%3").arg(m_source).arg(pixels.width()).arg(pixels.height());
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        QImage image = drawPicture(m_source, pixels, ratio);
        // Handed over, not copied: on raster screens the pixmap takes the image's pixels as they are.
        pixmap = QPixmap::fromImage(std::move(image));
        pixmap.setDevicePixelRatio(ratio);
        QPixmapCache::insert(key, pixmap);
    }
    // Costs a copy of the pixels, but only where two screens of different ratios share a size.
    pixmap.setDevicePixelRatio(ratio);
    QPainter(this).drawPixmap(0, 0, pixmap);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    emit doubleClicked();
}
