// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "lesson_picture.h"

#include "screen_zoom.h"

#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// What drawing and saving a print picture needs at its peak, for each of its pixels: the
// picture itself (4 bytes) and the background picture drawn anew at its resolution (4),
// with room for the PNG. Measured with bench/print_memory_probe: 7.7 bytes a pixel above
// what the program used before, at 2553 x 1092 and at 10205 x 4365.
constexpr double kBytesPerPicturePixel = 9.0;

}  // namespace

double PrintPictureTimes(QSize lessonPixels, int times, double bytes) {
    const double pixels = double(lessonPixels.width()) * double(lessonPixels.height());
    if (pixels <= 0) {
        return times;
    }
    const double fits = std::sqrt(bytes / kBytesPerPicturePixel / pixels);
    if (fits >= times) {
        return times;
    }
    return std::max(1.0, std::floor(fits * 100) / 100);
}

QImage LessonPicture(QWidget& window, QRect lesson, double zoom, int times) {
    QScreen* screen = window.screen();
    if (times == 1 || screen == nullptr) {
        return window.grab().toImage();
    }
    const double shown = window.devicePixelRatioF();
    const double drawn =
        PrintPictureTimes(QSize(static_cast<int>(std::lround(lesson.width() * shown)),
                                static_cast<int>(std::lround(lesson.height() * shown))),
                          times);
    // The window paints at its screen's ratio: for as long as the drawing takes, the
    // screen is at `drawn` times the zoom, and the window is told so (it keeps the ratio it
    // was last told). Its window-system window is left as it is and no paint event is
    // handled in between, so nothing on the screen sees it; the next paint is a whole one
    // at the zoom again.
    SetScreenZoom(*screen, zoom * drawn);
    FollowScreenRatio(window);
    const QImage picture = window.grab(lesson).toImage();
    SetScreenZoom(*screen, zoom);
    FollowScreenRatio(window);
    window.update();
    return picture;
}
