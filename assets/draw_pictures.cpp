// Redraws the two lesson pictures into the folder given as the only argument:
//   draw_pictures <folder>   (writes background.jpg and hito.jpg)
// The JPEGs it writes are committed; the build only embeds them.

#include "background_picture.h"
#include "figure_picture.h"
#include "jpeg_file.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

namespace {

constexpr int kJpegQuality = 95;

bool Save(const QImage& picture, const QString& path) {
    if (WriteJpeg(picture, path, kJpegQuality)) {
        return true;
    }
    QTextStream(stderr) << "cannot write " << path << '\n';
    return false;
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
    const bool ok =
        Save(DrawBackgroundPicture(), folder.filePath(QStringLiteral("background.jpg"))) &&
        Save(DrawFigurePicture(), folder.filePath(QStringLiteral("hito.jpg")));
    return ok ? 0 : 1;
}
