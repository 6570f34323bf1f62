// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "picture_file.h"

#include "regular_file.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cmath>

QString SuggestedPicturePath(const QString& title, const QDateTime& when, const QString& note) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    // No colons, which some systems and file sharing refuse; no slashes from the title.
    QString name = title;
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name += when.toString(QStringLiteral(" yyyy-MM-dd HH-mm-ss"));
    if (!note.isEmpty()) {
        name += QLatin1Char(' ') + note;
    }
    name += QStringLiteral(".png");
    return QDir(folder).filePath(name);
}

QString WritePng(QImage image, const QString& path) {
    // A printer places it at its size on the screen: 96 dots an inch at each pixel ratio.
    // (Marked on the picture itself: a print picture is too large for a copy.)
    const double ratio = image.devicePixelRatio();
    const int perMetre = static_cast<int>(std::lround(96.0 / 0.0254 * ratio));
    image.setDotsPerMeterX(perMetre);
    image.setDotsPerMeterY(perMetre);
    // Never a device or a FIFO replaced by a file of PNG, as the rename at the end would.
    const FileToReplace target = RegularFileToReplace(path);
    if (!target.notAFile.isEmpty()) {
        return target.notAFile;
    }
    // Encoded first, so what goes wrong in the writing is the system's alone.
    QByteArray png;
    QBuffer encoded(&png);
    if (!encoded.open(QIODevice::WriteOnly) || !image.save(&encoded, "PNG")) {
        return QStringLiteral("The picture could not be encoded");
    }
    // Unbuffered, each write reaches the system at once: a write cut short by a full disc
    // is followed by one that fails with the system's reason ("No space left on device"),
    // read before the file is given up (from then on it is "canceled").
    QSaveFile file(target.path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return file.errorString();
    }
    for (qint64 written = 0; written < png.size();) {
        const qint64 n = file.write(png.constData() + written, png.size() - written);
        if (n <= 0) {
            const QString why = file.errorString();
            file.cancelWriting();
            return why;
        }
        written += n;
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return QString();
}
