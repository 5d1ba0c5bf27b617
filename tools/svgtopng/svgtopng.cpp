// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Renders one of the game's SVG pictures to a PNG at a display scale, with the same renderer
// the Linux game draws it with, so that the Windows pictures look the same at every scale.
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool isNumber = false;
    const int percent = arguments.size() == 4 ? arguments[3].toInt(&isNumber) : 0;
    if (!isNumber || percent < 1 || percent > 1000) {
        std::fprintf(stderr, "usage: svgtopng INPUT.svg OUTPUT.png PERCENT\n");
        return 2;
    }
    QSvgRenderer renderer(arguments[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svgtopng: cannot read %s\n", qUtf8Printable(arguments[1]));
        return 1;
    }
    // At 100 % the picture has its own size, the pixel size the window's picture boxes were laid
    // out for.
    const QSize pixels = (QSizeF(renderer.defaultSize()) * (percent / 100.0)).toSize();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.end();

    QImageWriter writer(arguments[2], "png");
    if (!writer.write(image)) {
        std::fprintf(stderr, "svgtopng: cannot write %s: %s\n", qUtf8Printable(arguments[2]),
                     qUtf8Printable(writer.errorString()));
        return 1;
    }
    return 0;
}
