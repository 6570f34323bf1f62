// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "x_session.h"

#include <QElapsedTimer>
#include <QThread>

#include <vector>

// Xlib last: its macros (Bool, Status, ...) clash with Qt's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

QString TitleOf(Display* display, Window window) {
    Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    QString title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr) {
        title = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(count));
        XFree(data);
    }
    return title;
}

// Xlib's own handler ends the process on any error, say a look at a window whose program
// has just ended; the call that failed returns nothing instead, and the test says so.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

XSession::XSession(const char* display) : display_(XOpenDisplay(display)) {
    XSetErrorHandler(IgnoreError);
}

XSession::~XSession() {
    if (display_ != nullptr) {
        XCloseDisplay(display_);
    }
}

XSession::Window XSession::WaitForWindow(const QString& title, int ms) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms) {
        Window root = DefaultRootWindow(display_);
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display_, root, &root, &parent, &children, &count) != 0) {
            std::vector<Window> windows(children, children + count);
            XFree(children);
            for (Window w : windows) {
                XWindowAttributes attributes{};
                if (XGetWindowAttributes(display_, w, &attributes) != 0 &&
                    attributes.map_state == IsViewable && TitleOf(display_, w).contains(title)) {
                    return w;
                }
            }
        }
        QThread::msleep(20);
    }
    return 0;
}

void XSession::Click(Window window, int x, int y) {
    ClickButton(window, x, y, 1);
}

void XSession::PressKey(const char* keysymName) {
    const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keysymName));
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XFlush(display_);
}

void XSession::HoldKey(const char* keysymName) {
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, XStringToKeysym(keysymName)), True,
                      CurrentTime);
    XFlush(display_);
}

void XSession::ReleaseKey(const char* keysymName) {
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, XStringToKeysym(keysymName)), False,
                      CurrentTime);
    XFlush(display_);
}

void XSession::TypeText(const QString& latin1Text) {
    for (QChar c : latin1Text) {
        const QByteArray name =
            c.isDigit() || c.isLetter() ? QByteArray(1, c.toLatin1()) : QByteArray("space");
        PressKey(name.constData());
    }
}

void XSession::ClickButton(Window window, int x, int y, unsigned int button) {
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &rootX, &rootY,
                          &child);
    XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(display_, button, True, CurrentTime);
    XTestFakeButtonEvent(display_, button, False, CurrentTime);
    XFlush(display_);
}

void XSession::PressKeyWith(const char* modifierKeysym, const char* keysymName) {
    const KeyCode modifier = XKeysymToKeycode(display_, XStringToKeysym(modifierKeysym));
    const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keysymName));
    XTestFakeKeyEvent(display_, modifier, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XTestFakeKeyEvent(display_, modifier, False, CurrentTime);
    XFlush(display_);
}

void XSession::RequestClose(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
}

std::uint32_t XSession::PixelAt(Window window, int x, int y) {
    XImage* image = XGetImage(display_, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return 0;
    }
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return static_cast<std::uint32_t>(pixel & 0xFFFFFF);
}

QImage XSession::Grab(Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display_, window, &attributes) == 0) {
        return {};
    }
    return Grab(window, QRect(0, 0, attributes.width, attributes.height));
}

QImage XSession::Grab(Window window, const QRect& area) {
    XImage* image =
        XGetImage(display_, window, area.x(), area.y(), static_cast<unsigned>(area.width()),
                  static_cast<unsigned>(area.height()), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return {};
    }
    QImage grabbed(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            grabbed.setPixel(x, y, static_cast<QRgb>(XGetPixel(image, x, y) & 0xFFFFFF));
        }
    }
    XDestroyImage(image);
    return grabbed;
}

QRect XSession::Geometry(Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display_, window, &attributes) == 0) {
        return {};
    }
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window, attributes.root, 0, 0, &x, &y, &child);
    return QRect(x, y, attributes.width, attributes.height);
}

QSize XSession::ScreenSize() {
    return QSize(DisplayWidth(display_, DefaultScreen(display_)),
                 DisplayHeight(display_, DefaultScreen(display_)));
}

void XSession::Focus(Window window) {
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    XSync(display_, False);
}

std::vector<std::uint32_t> XSession::CardinalProperty(Window window, const char* name) {
    std::vector<std::uint32_t> items;
    const Atom property = XInternAtom(display_, name, False);
    long offset = 0;  // in 32-bit units, as the protocol counts
    unsigned long after = 1;
    while (after > 0) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display_, window, property, offset, 65536, False, XA_CARDINAL, &type,
                               &format, &count, &after, &data) != Success) {
            break;
        }
        if (data != nullptr && format == 32) {
            // Xlib hands format-32 items over as longs, whatever their width.
            const auto* longs = reinterpret_cast<const unsigned long*>(data);
            for (unsigned long i = 0; i < count; ++i) {
                items.push_back(static_cast<std::uint32_t>(longs[i]));
            }
        }
        if (data != nullptr) {
            XFree(data);
        }
        if (format != 32) {
            break;
        }
        offset += static_cast<long>(count);
    }
    return items;
}

void XSession::Sync() {
    XSync(display_, False);
}
