// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "regularfile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Empty for a regular file, else what it is instead.
QString notRegular(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return QStringLiteral("it is a folder, not a regular file");
    if (S_ISFIFO(mode))
        return QStringLiteral("it is a named pipe, not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("it is a device, not a regular file");
    if (S_ISSOCK(mode))
        return QStringLiteral("it is a socket, not a regular file");
    return QStringLiteral("it is not a regular file");
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QString openRegularFile(QFile &file, const QString &fileName)
{
    // The name is handed to the system as it is, relative: it names a file in the working
    // folder itself, and in no other folder even when that one has been deleted.
    const QByteArray name = QFile::encodeName(fileName);

    // Looked at before it is opened, so that a device is not even opened...
    struct stat before;
    if (::stat(name.constData(), &before) != 0)
        return systemError(errno);
    if (QString why = notRegular(before.st_mode); !why.isEmpty())
        return why;

    // ...and opened without waiting, then looked at again, in case another file took its name
    // in between: opening a named pipe for reading would otherwise wait for a writer.
    int fd = -1;
    do
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return systemError(errno);
    struct stat opened;
    if (::fstat(fd, &opened) != 0) {
        const int error = errno;
        ::close(fd);
        return systemError(error);
    }
    if (QString why = notRegular(opened.st_mode); !why.isEmpty()) {
        ::close(fd);
        return why;
    }
    // Reads of a regular file never wait for a writer; the flag is cleared all the same, so
    // that the file behaves as any other.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file.setFileName(fileName);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    return {};
}

WorkingFolder workingFolder()
{
    for (size_t size = 4096; size <= 1 << 20; size *= 2) {
        const std::unique_ptr<char[]> buffer(new char[size]);
        if (::getcwd(buffer.get(), size))
            return {QFile::decodeName(buffer.get()), true};
        if (errno == ENOENT)
            return {{}, false};
        if (errno != ERANGE)
            break;
    }
    return {{}, true};
}
