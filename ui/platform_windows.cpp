// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Windows: the faces the windows name ("Times New Roman", "Comic Sans MS") are part of the
// system, so no stand-ins. The pictures come
// as PNGs that the build renders from the same vector sources at each of Windows' display
// scales (see ui/CMakeLists.txt); Qt Svg is not part of the Windows build.
#include "platform.h"

#include <QHash>
#include <QSize>
#include <QString>

#include <array>

void registerFontSubstitutes()
{
}

namespace {

// Windows' display scales in per cent; ui/CMakeLists.txt renders the same list.
constexpr std::array<int, 5> Scales = {100, 125, 150, 200, 300};

// The smallest rendering at least as fine as the screen, so that it is only ever scaled down.
int scaleFor(qreal ratio)
{
    for (int scale : Scales) {
        if (scale >= qRound(ratio * 100))
            return scale;
    }
    return Scales.back();
}

// ":/pictures/figure.svg" at 150 % is ":/pictures/figure@150.png".
QImage renderingOf(const QString &source, int scale)
{
    static QHash<QString, QImage> loaded;
    const qsizetype dot = source.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return {};
    const QString name = source.left(dot) + QStringLiteral("@%1.png").arg(scale);
    auto found = loaded.find(name);
    if (found == loaded.end())
        found = loaded.insert(name, QImage(name));
    return *found;
}

} // namespace

QImage drawPicture(const QString &source, const QSize &pixels, qreal ratio)
{
    const QImage rendering = renderingOf(source, scaleFor(ratio));
    if (rendering.isNull())
        return {};
    if (rendering.size() == pixels)
        return rendering;
    return rendering.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
