// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Linux and the other Unix desktops: the faces the windows name ("Times New Roman" and "Comic
// Sans MS") are missing and are stood in for by free look-alikes (Liberation Serif, Comic
// Neue), and the pictures are drawn from their vector sources with Qt Svg.
#include "platform.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <memory>

void registerFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
}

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

QImage drawPicture(const QString &source, const QSize &pixels, qreal)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    rendererFor(source).render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
}
