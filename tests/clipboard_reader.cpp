// Reads the clipboard's image as another program would (a paste into an image editor) and
// writes it to the PNG file named on the command line. Status 1: no image there.

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        return 2;
    }
    const QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull()) {
        return 1;
    }
    return image.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 2;
}
