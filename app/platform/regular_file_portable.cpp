// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "regular_file.h"

#include <QFile>
#include <QFileInfo>

FileKind KindOfFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return FileKind::Missing;
    }
    // Qt takes a FIFO, a device or a socket for no file.
    return info.isFile() ? FileKind::Regular : FileKind::Other;
}

FileToReplace RegularFileToReplace(const QString& path) {
    FileToReplace file{path, QString()};
    const QFileInfo link(path);
    if (link.isSymLink()) {
        const QString target = link.canonicalFilePath();  // empty while it leads nowhere
        file.path = target.isEmpty() ? link.symLinkTarget() : target;
    }
    const QFileInfo info(file.path);
    if (info.isDir()) {
        file.notAFile = QStringLiteral("It is a folder, not a file");
    } else if (info.exists() && !info.isFile()) {
        file.notAFile = QStringLiteral("It is not a regular file");
    }
    return file;
}

QByteArray ReadRegularFile(const QString& path, qint64 cap, FileKind& kind) {
    kind = KindOfFile(path);
    QFile file(path);
    if (kind != FileKind::Regular || !file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.read(cap);
}
