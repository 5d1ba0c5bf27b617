// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures as the program loads them from its resources. A picture that stops parsing, or
// an icon edited to another size or palette, would show as nothing or as something else without
// any error, so these are checked here rather than by eye alone.
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>

#include <optional>

namespace {

const QString iconXpm = QStringLiteral(":/pictures/tobrelo.xpm");
const QString iconSvg = QStringLiteral(":/pictures/tobrelo.svg");

// The icon's gallows is drawn in this one dark red.
bool isGallows(QRgb pixel)
{
    return qAlpha(pixel) >= 128 && qAbs(qRed(pixel) - 128) <= 24 && qGreen(pixel) <= 24 && qBlue(pixel) <= 24;
}

QImage iconImage(const QString &source)
{
    if (source.endsWith(QLatin1String(".xpm")))
        return QImage(source).convertToFormat(QImage::Format_ARGB32);
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(source).render(&painter);
    return image;
}

bool isMostlyGallows(const QImage &icon, int y)
{
    int gallows = 0;
    for (int x = 0; x < icon.width(); ++x)
        gallows += isGallows(icon.pixel(x, y));
    return gallows > icon.width() / 2;
}

// The top of the ground line: the lowest band of rows that the gallows colour fills most of
// (the beam above is such a band too).
std::optional<int> groundRow(const QImage &icon)
{
    int y = icon.height() - 1;
    while (y >= 0 && !isMostlyGallows(icon, y))
        --y;
    if (y < 0)
        return std::nullopt;
    while (y > 0 && isMostlyGallows(icon, y - 1))
        --y;
    return y;
}

// The lowest row with a pixel of the figure: anything drawn below the cyan top line that is
// neither the gallows nor the transparent ground.
std::optional<int> lowestFigureRow(const QImage &icon, int belowRow)
{
    std::optional<int> lowest;
    for (int y = 1; y < belowRow; ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb pixel = icon.pixel(x, y);
            if (qAlpha(pixel) >= 128 && !isGallows(pixel))
                lowest = y;
        }
    return lowest;
}

} // namespace

class PicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void picturesParseAtTheirOwnSizes_data();
    void picturesParseAtTheirOwnSizes();
    void iconIsThirtyTwoSquareInSixteenColours();
    void iconFigureHangsClearOfTheGround_data();
    void iconFigureHangsClearOfTheGround();
};

void PicturesTest::picturesParseAtTheirOwnSizes_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QSize>("size");

    QTest::newRow("figure") << QStringLiteral(":/pictures/figure.svg") << QSize(131, 341);
    QTest::newRow("fist") << QStringLiteral(":/pictures/fist.svg") << QSize(331, 269);
    QTest::newRow("plank") << QStringLiteral(":/pictures/plank.svg") << QSize(557, 39);
    QTest::newRow("post") << QStringLiteral(":/pictures/post.svg") << QSize(39, 557);
    QTest::newRow("short piece") << QStringLiteral(":/pictures/piece.svg") << QSize(19, 151);
    QTest::newRow("icon") << iconSvg << QSize(32, 32);
}

void PicturesTest::picturesParseAtTheirOwnSizes()
{
    QFETCH(QString, source);
    QFETCH(QSize, size);

    const QSvgRenderer renderer(source);
    QVERIFY2(renderer.isValid(), qPrintable(source));
    QCOMPARE(renderer.defaultSize(), size);
}

void PicturesTest::iconIsThirtyTwoSquareInSixteenColours()
{
    const QImage icon = iconImage(iconXpm);
    QCOMPARE(icon.size(), QSize(32, 32));

    QSet<QRgb> colours;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            colours.insert(icon.pixel(x, y));
    QVERIFY2(colours.size() <= 16, qPrintable(QStringLiteral("%1 colours").arg(colours.size())));
    QVERIFY2(colours.contains(qRgba(0, 0, 0, 0)), "the ground should be transparent");
}

void PicturesTest::iconFigureHangsClearOfTheGround_data()
{
    QTest::addColumn<QString>("source");

    QTest::newRow("window icon") << iconXpm;
    QTest::newRow("scalable icon") << iconSvg;
}

void PicturesTest::iconFigureHangsClearOfTheGround()
{
    QFETCH(QString, source);

    const QImage icon = iconImage(source);
    const std::optional<int> ground = groundRow(icon);
    QVERIFY2(ground, "no ground line");
    const std::optional<int> feet = lowestFigureRow(icon, *ground);
    QVERIFY2(feet, "no figure");
    // At least two clear rows between his shoes and the ground, so that he cannot be seen as
    // standing on it.
    QVERIFY2(*ground - *feet > 2, qPrintable(QStringLiteral("feet on row %1, ground from row %2").arg(*feet).arg(*ground)));
}

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
