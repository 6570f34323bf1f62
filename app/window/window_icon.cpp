// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "window_icon.h"

#include "app_icon.h"

#include <QApplication>
#include <QEvent>
#include <QStandardPaths>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kIconSizes[] = {48, 64, 128, 256};

QString ThemePath(int size) {
    return QStringLiteral("icons/hicolor/%1x%1/apps/%2.png")
        .arg(size)
        .arg(QLatin1String(kAppIconName));
}

}  // namespace

QIcon LessonWindowIcon() {
    // The installed pictures are looked up in the data folders where the package puts the
    // hicolor theme: a few file tests, where asking Qt's icon theme reads the index of every
    // theme installed (some 10 ms).
    QIcon installed;
    for (const int size : kIconSizes) {
        const QString path =
            QStandardPaths::locate(QStandardPaths::GenericDataLocation, ThemePath(size));
        if (!path.isEmpty()) {
            installed.addFile(path, QSize(size, size));
        }
    }
    if (!installed.isNull()) {
        return installed;
    }
    QIcon builtIn;
    for (const int size : kIconSizes) {
        builtIn.addFile(
            QStringLiteral(":/") +
                ThemePath(size).replace(QLatin1String("icons/hicolor"), QLatin1String("icon")),
            QSize(size, size));
    }
    return builtIn;
}

void GiveIconAfterFirstPaint(QWidget& window) {
    // On X11 a window's icon is every size of it, converted and sent to the server at once
    // (some 4 ms): given once the first frame is on the screen, it does not delay it.
    class AfterFirstPaint final : public QObject {
      public:
        using QObject::QObject;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                QTimer::singleShot(0, this, [this] {
                    QApplication::setWindowIcon(LessonWindowIcon());
                    deleteLater();
                });
            }
            return false;
        }
    };
    window.installEventFilter(new AfterFirstPaint(&window));
}
