// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Every picture the windows show can be drawn at every display scale: from the SVGs on Linux,
// from the PNG renderings the build made on Windows.
#include "platform.h"

#include <QImage>
#include <QSet>
#include <QTest>

class PictureDrawingTest : public QObject
{
    Q_OBJECT

private slots:
    void drawsEveryPictureAtEveryScale_data();
    void drawsEveryPictureAtEveryScale();
    void unknownPictureDrawsNothing();
};

void PictureDrawingTest::drawsEveryPictureAtEveryScale_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<qreal>("ratio");
    // Each picture in a box of the size the windows give it (the plank in two of its three).
    const struct
    {
        const char *source;
        QSize box;
    } pictures[] = {
        {":/pictures/title.svg", {257, 78}},   {":/pictures/plank.svg", {389, 17}},
        {":/pictures/plank.svg", {109, 33}},   {":/pictures/post.svg", {21, 337}},
        {":/pictures/piece.svg", {9, 17}},     {":/pictures/figure.svg", {105, 273}},
        {":/pictures/fist.svg", {137, 119}},
    };
    // Windows' scales, one between two of them, and one beyond the largest rendering.
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0, 4.0}) {
        for (const auto &picture : pictures) {
            QTest::addRow("%s %dx%d at %g", picture.source + 11, picture.box.width(),
                          picture.box.height(), ratio)
                << QString::fromLatin1(picture.source) << picture.box << ratio;
        }
    }
}

void PictureDrawingTest::drawsEveryPictureAtEveryScale()
{
    QFETCH(QString, source);
    QFETCH(QSize, box);
    QFETCH(qreal, ratio);
    const QSize pixels = (QSizeF(box) * ratio).toSize();
    const QImage image = drawPicture(source, pixels, ratio);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), pixels);
    // A picture, not an empty or one-coloured box.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height() && colours.size() < 2; ++y) {
        for (int x = 0; x < image.width() && colours.size() < 2; ++x)
            colours.insert(image.pixel(x, y));
    }
    QCOMPARE(colours.size(), 2);
}

void PictureDrawingTest::unknownPictureDrawsNothing()
{
    const QImage image = drawPicture(QStringLiteral(":/pictures/nothing.svg"), QSize(20, 20), 1.0);
    const bool isEmpty = image.isNull() || image.pixel(10, 10) == qRgba(0, 0, 0, 0);
    QVERIFY(isEmpty);
}

QTEST_MAIN(PictureDrawingTest)
#include "tst_picturedrawing.moc"
