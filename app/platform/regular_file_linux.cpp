// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "regular_file.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

FileKind KindOfFile(const QString& path) {
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? FileKind::Missing : FileKind::Other;
    }
    return S_ISREG(status.st_mode) ? FileKind::Regular : FileKind::Other;
}

QByteArray ReadRegularFile(const QString& path, qint64 cap, FileKind& kind) {
    kind = KindOfFile(path);
    if (kind != FileKind::Regular) {
        return {};
    }
    // Not blocking, should a FIFO have taken the file's place since: it is let go below.
    const int fd =
        open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return {};
    }
    struct stat status {};
    QByteArray bytes;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        kind = FileKind::Other;
    } else {
        bytes.resize(static_cast<qsizetype>(cap));
        qsizetype filled = 0;
        while (filled < bytes.size()) {
            const ssize_t n =
                read(fd, bytes.data() + filled, static_cast<std::size_t>(bytes.size() - filled));
            if (n > 0) {
                filled += n;
            } else if (n == 0 || errno != EINTR) {
                break;
            }
        }
        bytes.truncate(filled);
    }
    close(fd);
    return bytes;
}
