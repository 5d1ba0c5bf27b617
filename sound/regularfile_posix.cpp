// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "regularfile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isRegularAndSmall(const struct stat &status, qint64 maxBytes)
{
    return S_ISREG(status.st_mode) && status.st_size >= 0 && status.st_size <= maxBytes;
}

} // namespace

std::optional<QByteArray> readRegularFile(const QString &fileName, qint64 maxBytes)
{
    const QByteArray path = QFile::encodeName(fileName);
    // Looked at before it is opened, so that no device is ever opened; looked at again once
    // open, since the name may have been given to another file in between. O_NONBLOCK keeps
    // the open itself from waiting, should it have become a named pipe.
    struct stat status;
    if (::stat(path.constData(), &status) != 0 || !isRegularAndSmall(status, maxBytes))
        return std::nullopt;
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<QByteArray> contents;
    if (::fstat(fd, &status) == 0 && isRegularAndSmall(status, maxBytes)) {
        // One byte more than allowed is asked for, so that a file grown since is seen.
        QByteArray bytes(qsizetype(status.st_size) + 1, Qt::Uninitialized);
        qsizetype done = 0;
        bool isRead = true;
        while (done < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                isRead = false;
                break;
            }
            if (got == 0)
                break;
            done += got;
        }
        if (isRead && done <= maxBytes) {
            bytes.truncate(done);
            contents = std::move(bytes);
        }
    }
    ::close(fd);
    return contents;
}
