// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "picture_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cmath>

QString SuggestedPicturePath(const QString& title, const QDateTime& when) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    // No colons, which some systems and file sharing refuse; no slashes from the title.
    QString name = title;
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name += when.toString(QStringLiteral(" yyyy-MM-dd HH-mm-ss")) + QStringLiteral(".png");
    return QDir(folder).filePath(name);
}

QString WritePng(const QImage& picture, const QString& path) {
    QImage image = picture;
    // A printer places it at its size on the screen: 96 dots an inch at each pixel ratio.
    const double ratio = picture.devicePixelRatio();
    const int perMetre = static_cast<int>(std::lround(96.0 / 0.0254 * ratio));
    image.setDotsPerMeterX(perMetre);
    image.setDotsPerMeterY(perMetre);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    if (!image.save(&file, "PNG")) {
        file.cancelWriting();
        return file.error() != QFileDevice::NoError
                   ? file.errorString()
                   : QStringLiteral("the picture could not be encoded");
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return QString();
}
