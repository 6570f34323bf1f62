// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

struct _XDisplay;

// A client of the X server that drives another process's window as a learner would:
// real pointer and key events through the XTEST extension, and a close request as a
// window manager sends it.
class XSession {
  public:
    using Window = unsigned long;  // an X window id; Xlib itself stays out of Qt code

    // The server DISPLAY names, or the one given (":141").
    explicit XSession(const char* display = nullptr);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool Connected() const { return display_ != nullptr; }

    // Waits up to `ms` for a mapped top-level window whose title contains `title`.
    Window WaitForWindow(const QString& title, int ms);

    // A click of the left button at a point of the window's client area.
    void Click(Window window, int x, int y);
    void PressKey(const char* keysymName);  // "Tab", "space", "Return", "a", ...
    void TypeText(const QString& latin1Text);

    // A click of any pointer button (1 left, 2 middle, 3 right) at a point of the window.
    void ClickButton(Window window, int x, int y, unsigned int button);

    // A key held down (the server repeats it as long as it is held) and let go.
    void HoldKey(const char* keysymName);
    void ReleaseKey(const char* keysymName);

    // A key pressed while a modifier ("Shift_L", "Control_L") is held down.
    void PressKeyWith(const char* modifierKeysym, const char* keysymName);

    // Asks the window to close, as the window frame's close button does.
    void RequestClose(Window window);

    // The colour of one pixel of the window as the server shows it, 0xRRGGBB.
    std::uint32_t PixelAt(Window window, int x, int y);

    // The whole window as the server shows it.
    QImage Grab(Window window);

    // Where the window's client area is on the screen, in the server's pixels.
    QRect Geometry(Window window);

    // The size of the server's first screen.
    QSize ScreenSize();

    // Gives the window the keyboard, as a window manager does for the window clicked.
    void Focus(Window window);

    // A part of the window, for looks repeated often; empty when the window is gone.
    QImage Grab(Window window, const QRect& area);

    // A property of the window made of 32-bit items (such as _NET_WM_ICON), empty when the
    // window has none.
    std::vector<std::uint32_t> CardinalProperty(Window window, const char* name);

    void Sync();

  private:
    _XDisplay* display_ = nullptr;
};
