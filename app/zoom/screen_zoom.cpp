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

}  // namespace

void SetScreenZoom(QScreen& screen, double zoom) {
    if (OwnFactors().count(screen.name()) == 0 && zoom == 1.0) {
        return;  // never zoomed: the screen stays exactly as Qt set it up
    }
    QHighDpiScaling::setScreenFactor(&screen, OwnFactor(screen) * zoom);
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
