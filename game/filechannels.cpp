// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "filechannels.h"

#include "gameerror.h"
#include "regularfile.h"

#include <QCoreApplication>
#include <QFile>

QString cannotOpen(const QString &fileName, const QString &why)
{
    const WorkingFolder folder = workingFolder();
    const QString file = outsideText(fileName);
    if (!folder.exists)
        return QCoreApplication::translate("FileChannels", "Cannot open the file \"%1\": the working folder no longer exists.")
            .arg(file);
    if (folder.path.isEmpty()) {
        //: %2 is the system's reason, such as "No such file or directory" or "it is a folder, not a regular file".
        return QCoreApplication::translate("FileChannels", "Cannot open the file \"%1\" in the working folder: %2")
            .arg(file, systemReason(why));
    }
    //: %1 is a file name, %2 a folder, %3 the system's reason.
    return QCoreApplication::translate("FileChannels", "Cannot open the file \"%1\" in the folder \"%2\": %3")
        .arg(file, outsideText(folder.path), systemReason(why));
}

FileChannels::FileChannels() = default;
FileChannels::~FileChannels() = default;

QFile &FileChannels::openForInput(int channel, const QString &fileName)
{
    if (isOpen(channel))
        throw GameError(QCoreApplication::translate("FileChannels", "File already open: channel %1 still holds \"%2\".")
                            .arg(channel)
                            .arg(m_open.at(channel)->fileName()));

    auto file = std::make_unique<QFile>();
    if (const QString why = openRegularFile(*file, fileName); !why.isEmpty())
        throw GameError(cannotOpen(fileName, why));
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
