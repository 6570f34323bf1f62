// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

// Redraws the two lesson pictures and the program's icon into the folder given as the only
// argument:
//   draw_pictures <folder>   (writes background.jpg, hito.jpg,
//                             icons/hicolor/NxN/apps/<icon name>.png and
//                             icons/hicolor/scalable/apps/<icon name>.svg)
// What it writes is committed; the build only embeds the pictures and installs the icons.

#include "app_icon.h"
#include "background_picture.h"
#include "figure_picture.h"
#include "jpeg_file.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

namespace {

constexpr int kJpegQuality = 95;

// The sizes desktops ask the hicolor theme for, from a menu or a panel (16 to 32) and a
// launcher list to a large grid; the SVG for any other.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

bool Save(const QImage& picture, const QString& path) {
    if (WriteJpeg(picture, path, kJpegQuality)) {
        return true;
    }
    QTextStream(stderr) << "cannot write " << path << '\n';
    return false;
}

bool SaveIcons(const QDir& folder) {
    for (const int size : kIconSizes) {
        const QString dir = QStringLiteral("icons/hicolor/%1x%1/apps").arg(size);
        const QString path = folder.filePath(dir + '/' + QLatin1String(kAppIconName) + ".png");
        if (!folder.mkpath(dir) || !DrawAppIcon(size).save(path, "PNG")) {
            QTextStream(stderr) << "cannot write " << path << '\n';
            return false;
        }
    }
    const QString dir = QStringLiteral("icons/hicolor/scalable/apps");
    QFile svg(folder.filePath(dir + '/' + QLatin1String(kAppIconName) + ".svg"));
    const QByteArray text = DrawAppIconSvg();
    if (!folder.mkpath(dir) || !svg.open(QIODevice::WriteOnly) || svg.write(text) != text.size()) {
        QTextStream(stderr) << "cannot write " << svg.fileName() << '\n';
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Text needs a platform plugin, but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: draw_pictures <output folder>\n";
        return 2;
    }
    const QDir folder(args.at(1));
    const bool ok = Save(DrawBackgroundPicture(OutlineBackgroundTexts()),
                         folder.filePath(QStringLiteral("background.jpg"))) &&
                    Save(DrawFigurePicture(), folder.filePath(QStringLiteral("hito.jpg"))) &&
                    SaveIcons(folder);
    return ok ? 0 : 1;
}
