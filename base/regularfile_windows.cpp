// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// On Windows a name in a folder is a file or a folder: pipes and devices have names of their
// own (\\.\pipe\..., CON), which a bare file name never reaches.
QString openRegularFile(QFile &file, const QString &fileName)
{
    const QFileInfo info(fileName);
    if (info.isDir())
        return QCoreApplication::translate("RegularFile", "it is a folder, not a regular file");
    if (info.exists() && !info.isFile())
        return QCoreApplication::translate("RegularFile", "it is not a regular file");
    file.setFileName(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    return {};
}

QString openRegularFile(QFile &file, const QByteArray &systemName)
{
    return openRegularFile(file, QFile::decodeName(systemName));
}

QString decodeSystemName(const QByteArray &name)
{
    return QFile::decodeName(name);
}

WorkingFolder workingFolder()
{
    const QString path = QDir::currentPath();
    return {QDir::toNativeSeparators(path), !path.isEmpty()};
}
