// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "regularfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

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
        return QCoreApplication::translate("RegularFile", "it is a folder, not a regular file");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("RegularFile", "it is a named pipe, not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("RegularFile", "it is a device, not a regular file");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("RegularFile", "it is a socket, not a regular file");
    return QCoreApplication::translate("RegularFile", "it is not a regular file");
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QString openRegularFile(QFile &file, const QString &fileName)
{
    return openRegularFile(file, QFile::encodeName(fileName));
}

QString openRegularFile(QFile &file, const QByteArray &name)
{
    // The name is handed to the system as it is, relative: it names a file in the working
    // folder itself, and in no other folder even when that one has been deleted.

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
    file.setFileName(QFile::decodeName(name));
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

QString decodeSystemName(const QByteArray &name)
{
    QString text;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    for (qsizetype at = 0; at < name.size();) {
        // The longest run that decodes cleanly, then one byte that does not.
        qsizetype end = at;
        while (end < name.size()) {
            const uchar lead = uchar(name[end]);
            const qsizetype length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2
                                   : lead >= 0xE0 && lead < 0xF0           ? 3
                                   : lead >= 0xF0 && lead < 0xF5           ? 4 : 0;
            if (length == 0 || end + length > name.size())
                break;
            const QByteArrayView sequence = name.sliced(end, length);
            QStringDecoder one(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
            if (QString(one(sequence)).isEmpty() || one.hasError())
                break;
            end += length;
        }
        text += utf8(name.sliced(at, end - at));
        if (end < name.size()) {
            text += QStringLiteral("\\x%1").arg(uint(uchar(name[end])), 2, 16, QLatin1Char('0'));
            ++end;
        }
        at = end;
    }
    return text;
}
