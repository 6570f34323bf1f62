// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "screen_zoom.h"

#include <QBackingStore>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>

// Qt's public interface fixes the scale factor when the program starts (QT_SCALE_FACTOR);
// its own high-DPI scaling, changed here at run time through its private interface, is
// what grows every widget, text, check mark and our own painting together, drawn at the
// device resolution. Nothing else in the program uses Qt's private parts.
#include <QtGui/private/qfont_p.h>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qwindowsysteminterface.h>

#include <map>

namespace {

// Qt's factor of each screen before the program first zoomed it, by screen name. Qt's
// screen factor replaces what the screen's own ratio gives (and is multiplied by
// QT_SCALE_FACTOR): zooming on top of it needs it kept.
std::map<QString, double>& OwnFactors() {
    static std::map<QString, double> factors;
    return factors;
}

double OwnFactor(QScreen& screen) {
    auto found = OwnFactors().find(screen.name());
    if (found == OwnFactors().end()) {
        // Qt's factor is QT_SCALE_FACTOR's times the screen's own.
        const double own = QHighDpiScaling::factor(&screen) / EnvironmentScaleFactor();
        found = OwnFactors().emplace(screen.name(), own).first;
        // Qt heeds the screens' factors only once one has been set to other than 1: set so
        // here, before the zoom's own, a zoom that makes it exactly 1 counts as well.
        QHighDpiScaling::setScreenFactor(&screen, 2.0);
    }
    return found->second;
}

// The factor the program last set on each screen, by screen name.
std::map<QString, double>& SetFactors() {
    static std::map<QString, double> factors;
    return factors;
}

// Qt marks its scaling active for good once a screen's factor is other than 1, and the
// fonts it sets up while active are neither hinted nor antialiased as the font settings
// say: a zoom back to 1 would draw its texts unlike a start at 1 does. Qt has no way to
// unmark it; the marks are reached here through an explicit instantiation, where the
// access to private members is not checked.
void ForgetScreenFactors();
template <bool* Active, bool* ScreenFactorSet, bool* GlobalScaling, bool* PlatformScaling>
struct ScalingMarks {
    friend void ForgetScreenFactors() {
        // As Qt works it out when no screen factor was ever set.
        *ScreenFactorSet = false;
        *Active = *GlobalScaling || *PlatformScaling;
    }
};
template struct ScalingMarks<&QHighDpiScaling::m_active, &QHighDpiScaling::m_screenFactorSet,
                             &QHighDpiScaling::m_globalScalingActive,
                             &QHighDpiScaling::m_platformPluginDpiScalingActive>;

// Every screen back at the factor Qt gives it unzoomed, and that factor 1.
bool EveryScreenUnscaled() {
    // Factors from the environment for screens the program never zoomed.
    if (qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS")) {
        return false;
    }
    for (const auto& [name, factor] : SetFactors()) {
        if (factor != 1.0) {
            return false;
        }
    }
    return true;
}

}  // namespace

void SetScreenZoom(QScreen& screen, double zoom) {
    if (OwnFactors().count(screen.name()) == 0 && zoom == 1.0) {
        return;  // never zoomed: the screen stays exactly as Qt set it up
    }
    const double factor = OwnFactor(screen) * zoom;
    QHighDpiScaling::setScreenFactor(&screen, factor);
    SetFactors()[screen.name()] = factor;
    if (QHighDpiScaling::isActive() && EveryScreenUnscaled()) {
        ForgetScreenFactors();
        if (!QHighDpiScaling::isActive()) {
            // The fonts set up while scaled are dropped, those of every widget and text
            // with them (they are looked up anew in a cache of another number), and set up
            // again as at a start at 1.
            QFontCache::cleanup();
        }
    }
}

void FollowScreenRatio(QWidget& window) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    QWindow* handle = window.windowHandle();
    if (handle == nullptr || handle->handle() == nullptr) {
        return;
    }
    // From Qt 6.6 on a window keeps its device pixel ratio until it is told that it
    // changed (Qt 6.4 asked the screen each time); told now, before what uses it.
    QWindowSystemInterface::handleWindowDevicePixelRatioChanged<
        QWindowSystemInterface::SynchronousDelivery>(handle);
#else
    Q_UNUSED(window);
#endif
}

void FollowScreenZoom(QWidget& window) {
    QWindow* handle = window.windowHandle();
    if (handle == nullptr || handle->handle() == nullptr) {
        return;
    }
    FollowScreenRatio(window);  // before the resize and the paint that use it
    // The same size in pixels is a new size in the window system's.
    handle->resize(window.size());
    // The backing store keeps its buffer while its size in pixels stays; a size it never
    // had makes it take one at the new ratio on the next paint.
    if (QBackingStore* store = window.backingStore()) {
        store->resize(QSize(1, 1));
    }
    window.update();
}

double EnvironmentScaleFactor() {
    // Read as Qt reads it at start-up.
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && factor > 0 ? factor : 1.0;
}

double WindowSystemRatio(const QScreen& screen) {
    return QHighDpiScaling::factor(&screen);
}

QRect WindowSystemGeometry(const QScreen& screen) {
    return screen.handle()->geometry();
}

QRect WindowSystemAvailableGeometry(const QScreen& screen) {
    return screen.handle()->availableGeometry();
}

QPoint FromWindowSystem(const QScreen& screen, QPoint point) {
    return QHighDpi::fromNativePixels(point, &screen);
}
