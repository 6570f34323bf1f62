// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

// Every part of Qt below its public interface that the zoom uses, each with why; included
// by screen_zoom.cpp alone. Qt keeps no promise for these from one release to the next:
// CMake builds the zoom against the Qt releases it was tried with only (app/zoom/
// CMakeLists.txt), and ScreenZoomWorks() (screen_zoom.h) tries them once at start-up, so
// that a Qt that behaves otherwise leaves the lesson at x1 with its zoom keys off.

#include <QtGui/private/qfont_p.h>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qwindowsysteminterface.h>

#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QWindow>

namespace qt_private {

// Qt's public interface fixes the scale factor when the program starts (QT_SCALE_FACTOR);
// its high-DPI scaling, changed at run time here, is what grows every widget, text, check
// mark and our own painting together, drawn at the device resolution.

// QHighDpiScaling::factor (exported): the factor Qt scales a screen by, QT_SCALE_FACTOR's
// and the screen's own together: what a zoom multiplies.
inline double ScreenFactor(const QScreen& screen) {
    return QHighDpiScaling::factor(&screen);
}

// QHighDpiScaling::setScreenFactor (exported): the one way to change a screen's factor
// while the program runs; Qt moves the screen's geometry to it at once.
inline void SetScreenFactor(QScreen& screen, double factor) {
    QHighDpiScaling::setScreenFactor(&screen, factor);
}

// QHighDpiScaling::isActive (exported): whether Qt scales at all, which decides how it
// sets up fonts (below).
inline bool ScalingActive() {
    return QHighDpiScaling::isActive();
}

// QHighDpiScaling's marks m_active, m_screenFactorSet, m_globalScalingActive and
// m_platformPluginDpiScalingActive (private static members). Qt marks its scaling active
// for good once a screen's factor is other than 1, and the fonts it sets up while active
// are neither hinted nor antialiased as the font settings say: a zoom back to 1 would draw
// its texts unlike a start at 1 does. Qt has no way to unmark it; the marks are reached
// through an explicit instantiation, where the access to private members is not checked,
// and set as Qt works them out when no screen factor was ever set. The only place the
// program writes any of Qt's state but through a function of Qt's.
void ForgetScreenFactors();
template <bool* Active, bool* ScreenFactorSet, bool* GlobalScaling, bool* PlatformScaling>
struct ScalingMarks {
    friend void ForgetScreenFactors() {
        *ScreenFactorSet = false;
        *Active = *GlobalScaling || *PlatformScaling;
    }
};
template struct ScalingMarks<&QHighDpiScaling::m_active, &QHighDpiScaling::m_screenFactorSet,
                             &QHighDpiScaling::m_globalScalingActive,
                             &QHighDpiScaling::m_platformPluginDpiScalingActive>;

// QFontCache::cleanup (exported): drops the fonts set up while scaled, those of every
// widget and text with them (they are looked up anew in a cache of another number), so
// that they are set up again as at a start at 1.
inline void DropFonts() {
    QFontCache::cleanup();
}

// QWindowSystemInterface::handleWindowDevicePixelRatioChanged (exported, Qt 6.6 on): from
// Qt 6.6 a window keeps its device pixel ratio until it is told that it changed (Qt 6.4
// asked the screen each time).
inline void TellWindowRatio(QWindow& window) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    QWindowSystemInterface::handleWindowDevicePixelRatioChanged<
        QWindowSystemInterface::SynchronousDelivery>(&window);
#else
    Q_UNUSED(window);
#endif
}

// QPlatformScreen::geometry / availableGeometry (Qt's platform interface): the screen in
// the window system's own pixels, which the zoom fits the window into.
inline QRect WindowSystemGeometry(const QScreen& screen) {
    return screen.handle()->geometry();
}
inline QRect WindowSystemAvailableGeometry(const QScreen& screen) {
    return screen.handle()->availableGeometry();
}

// QHighDpi::fromNativePixels (exported): a point of the window system's in Qt's pixels.
inline QPoint FromNativePixels(const QScreen& screen, QPoint point) {
    return QHighDpi::fromNativePixels(point, &screen);
}

}  // namespace qt_private
