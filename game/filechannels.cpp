// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "filechannels.h"

#include "gameerror.h"

#include <QDir>
#include <QFile>

FileChannels::FileChannels() = default;
FileChannels::~FileChannels() = default;

QFile &FileChannels::openForInput(int channel, const QString &fileName)
{
    if (isOpen(channel))
        throw GameError(QStringLiteral("File already open: channel %1 still holds \"%2\".")
                            .arg(channel)
                            .arg(m_open.at(channel)->fileName()));

    auto file = std::make_unique<QFile>(fileName);
    if (!file->open(QIODevice::ReadOnly))
        throw GameError(QStringLiteral("Cannot open the file \"%1\" in the folder \"%2\": %3")
                            .arg(fileName, QDir::toNativeSeparators(QDir::currentPath()),
                                 systemReason(file->errorString())));
    QFile &opened = *file;
    m_open[channel] = std::move(file);
    return opened;
}

bool FileChannels::isOpen(int channel) const
{
    return m_open.contains(channel);
}

void FileChannels::closeAll()
{
    m_open.clear();
}
