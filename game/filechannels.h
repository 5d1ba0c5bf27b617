// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <map>
#include <memory>

class QFile;

// The numbered file channels of the run. A file opened on a channel stays open until the
// close-all that comes before a new game or the end of the program.
class FileChannels
{
public:
    FileChannels();
    ~FileChannels();
    FileChannels(const FileChannels &) = delete;
    FileChannels &operator=(const FileChannels &) = delete;

    // Opens a file by bare name, so it is looked up in the working directory, for reading.
    // A channel that is still open, or a file that cannot be opened or is no regular file,
    // is an error.
    QFile &openForInput(int channel, const QString &fileName);
    bool isOpen(int channel) const;
    void closeAll();

private:
    std::map<int, std::unique_ptr<QFile>> m_open;
};

// The message for a file of the working folder that cannot be opened, naming the folder as the
// system reports it, or telling that it no longer exists; `why` is the reason.
QString cannotOpen(const QString &fileName, const QString &why);
