// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

// Reads the clipboard's image as another program would (a paste into an image editor) and
// writes it to the PNG file named on the command line. Status 1: no image there.
//
// On Wayland a client is offered the clipboard only while one of its windows has the
// keyboard focus, as a program being pasted into has: the reader shows a small window of
// its own and reads once the compositor has made it active (or after 10 s without).

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QRasterWindow>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        return 2;
    }
    QRasterWindow window;
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        window.resize(16, 16);
        window.show();
        QElapsedTimer waited;
        waited.start();
        while ((!window.isActive() || QGuiApplication::clipboard()->image().isNull()) &&
               waited.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
    }
    const QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull()) {
        return 1;
    }
    return image.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 2;
}
