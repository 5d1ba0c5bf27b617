// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Converts the program icon between picture formats: at build time from the XPM to the PNG
// that the desktop shows, and by hand (packaging/make-ico.sh) from the XPM to the Windows ICO,
// which is kept in git because the cross-build for Windows cannot run this program.
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: iconconvert INPUT OUTPUT (the format follows the output's suffix)\n");
        return 2;
    }
    const QImage image(arguments[1]);
    if (image.isNull()) {
        std::fprintf(stderr, "iconconvert: cannot read %s\n", qUtf8Printable(arguments[1]));
        return 1;
    }
    // The icon's transparent background must stay transparent in every format.
    QImageWriter writer(arguments[2]);
    if (!writer.write(image.convertToFormat(QImage::Format_ARGB32))) {
        std::fprintf(stderr, "iconconvert: cannot write %s: %s\n", qUtf8Printable(arguments[2]),
                     qUtf8Printable(writer.errorString()));
        return 1;
    }
    return 0;
}
