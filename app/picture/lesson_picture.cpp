// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "lesson_picture.h"

#include "screen_zoom.h"

#include <QPixmap>
#include <QScreen>
#include <QWidget>

QImage LessonPicture(QWidget& window, double zoom, int times) {
    QScreen* screen = window.screen();
    if (times == 1 || screen == nullptr) {
        return window.grab().toImage();
    }
    // The window paints at its screen's ratio: for as long as the drawing takes, the
    // screen is at `times` the zoom, and the window is told so (it keeps the ratio it was
    // last told). Its window-system window is left as it is and no paint event is handled
    // in between, so nothing on the screen sees it; the next paint is a whole one at the
    // zoom again.
    SetScreenZoom(*screen, zoom * times);
    FollowScreenRatio(window);
    const QImage picture = window.grab().toImage();
    SetScreenZoom(*screen, zoom);
    FollowScreenRatio(window);
    window.update();
    return picture;
}
