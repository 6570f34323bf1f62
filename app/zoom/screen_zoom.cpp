// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "screen_zoom.h"

// Everything below Qt's public interface that the zoom uses, and why: nothing else in the
// program uses Qt's private parts.
#include "qt_private_zoom.h"

#include <QBackingStore>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>

#include <cmath>
#include <map>
#include <optional>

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
        const double own = qt_private::ScreenFactor(screen) / EnvironmentScaleFactor();
        found = OwnFactors().emplace(screen.name(), own).first;
        // Qt heeds the screens' factors only once one has been set to other than 1: set so
        // here, before the zoom's own, a zoom that makes it exactly 1 counts as well.
        qt_private::SetScreenFactor(screen, 2.0);
    }
    return found->second;
}

// The factor the program last set on each screen, by screen name.
std::map<QString, double>& SetFactors() {
    static std::map<QString, double> factors;
    return factors;
}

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

bool Near(double a, double b) {
    return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b));
}

// What a zoom of 2 and back to 1 does to `screen`, as the zoom needs Qt to do it.
bool RoundTripWorks(QScreen& screen) {
    const double factor = qt_private::ScreenFactor(screen);
    const double ratio = screen.devicePixelRatio();
    const QRect geometry = screen.geometry();
    const QRect windowSystem = qt_private::WindowSystemGeometry(screen);
    const bool active = qt_private::ScalingActive();
    SetScreenZoom(screen, 2.0);
    const QSize half = screen.geometry().size();
    const bool zoomed = Near(qt_private::ScreenFactor(screen), factor * 2) &&
                        Near(screen.devicePixelRatio(), ratio * 2) &&
                        std::abs(half.width() * 2 - geometry.width()) <= 2 &&
                        std::abs(half.height() * 2 - geometry.height()) <= 2 &&
                        qt_private::WindowSystemGeometry(screen) == windowSystem &&
                        qt_private::ScalingActive();
    SetScreenZoom(screen, 1.0);
    // Back as it was, Qt's mark of scaling too (which decides how fonts are set up).
    return zoomed && Near(qt_private::ScreenFactor(screen), factor) &&
           Near(screen.devicePixelRatio(), ratio) && screen.geometry() == geometry &&
           qt_private::ScalingActive() == active;
}

std::optional<bool>& Tried() {
    static std::optional<bool> works;
    return works;
}

}  // namespace

bool ScreenZoomWorks(QScreen& screen) {
    if (!Tried()) {
        Tried() = RoundTripWorks(screen);
    }
    return *Tried();
}

void SetScreenZoom(QScreen& screen, double zoom) {
    if (OwnFactors().count(screen.name()) == 0 && zoom == 1.0) {
        return;  // never zoomed: the screen stays exactly as Qt set it up
    }
    const double factor = OwnFactor(screen) * zoom;
    qt_private::SetScreenFactor(screen, factor);
    SetFactors()[screen.name()] = factor;
    if (qt_private::ScalingActive() && EveryScreenUnscaled()) {
        qt_private::ForgetScreenFactors();
        if (!qt_private::ScalingActive()) {
            qt_private::DropFonts();
        }
    }
}

void FollowScreenRatio(QWidget& window) {
    QWindow* handle = window.windowHandle();
    if (handle == nullptr || handle->handle() == nullptr) {
        return;
    }
    // Told now, before what uses it.
    qt_private::TellWindowRatio(*handle);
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
    return qt_private::ScreenFactor(screen);
}

QRect WindowSystemGeometry(const QScreen& screen) {
    return qt_private::WindowSystemGeometry(screen);
}

QRect WindowSystemAvailableGeometry(const QScreen& screen) {
    return qt_private::WindowSystemAvailableGeometry(screen);
}

QPoint FromWindowSystem(const QScreen& screen, QPoint point) {
    return qt_private::FromNativePixels(screen, point);
}
