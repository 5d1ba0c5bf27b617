// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturebox.h"

#include <QHash>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <memory>
#include <utility>

namespace {

// Each picture is parsed once per run, however many boxes and games show it.
QSvgRenderer &rendererFor(const QString &source)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    auto &renderer = renderers[source];
    if (!renderer)
        renderer = std::make_shared<QSvgRenderer>(source);
    return *renderer;
}

} // namespace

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
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter imagePainter(&image);
        imagePainter.setRenderHint(QPainter::Antialiasing);
        rendererFor(m_source).render(&imagePainter, QRectF(QPointF(0, 0), QSizeF(pixels)));
        imagePainter.end();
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
