// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "regular_file.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

FileKind KindOfFile(const QString& path) {
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? FileKind::Missing : FileKind::Other;
    }
    return S_ISREG(status.st_mode) ? FileKind::Regular : FileKind::Other;
}

FileToReplace RegularFileToReplace(const QString& path) {
    FileToReplace file{path, QString()};
    const QFileInfo link(path);
    if (link.isSymLink()) {
        const QString target = link.canonicalFilePath();  // empty while it leads nowhere
        file.path = target.isEmpty() ? link.symLinkTarget() : target;
    }
    struct stat status {};
    if (stat(QFile::encodeName(file.path).constData(), &status) != 0) {
        // Nothing there yet, or a folder missing on the way, which the writing reports.
        if (errno != ENOENT && errno != ENOTDIR) {
            file.notAFile = QString::fromLocal8Bit(std::strerror(errno));
        }
        return file;
    }
    if (S_ISFIFO(status.st_mode)) {
        file.notAFile = QStringLiteral("It is a FIFO (named pipe), not a file");
    } else if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) {
        file.notAFile = QStringLiteral("It is a device, not a file");
    } else if (S_ISSOCK(status.st_mode)) {
        file.notAFile = QStringLiteral("It is a socket, not a file");
    } else if (S_ISDIR(status.st_mode)) {
        file.notAFile = QStringLiteral("It is a folder, not a file");
    } else if (!S_ISREG(status.st_mode)) {
        file.notAFile = QStringLiteral("It is not a regular file");
    }
    return file;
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
