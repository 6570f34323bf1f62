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

QByteArray ReadRegularFile(const QString& path, qint64 cap, FileKind& kind) {
    kind = KindOfFile(path);
    QFile file(path);
    if (kind != FileKind::Regular || !file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.read(cap);
}
