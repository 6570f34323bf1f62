// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

// Xlib's macros (None, Bool, KeyPress...) clash with Qt's names: include this after Qt's
// headers.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <initializer_list>

// Keys pressed through the X server as the keyboard gives them, any modifiers held, and
// the pointer moved, for the in-process X tests.
class Keyboard {
  public:
    Keyboard() : display_(XOpenDisplay(nullptr)) {}
    ~Keyboard() {
        if (display_ != nullptr) {
            XCloseDisplay(display_);
        }
    }
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;
    bool Connected() const { return display_ != nullptr; }
    void Press(std::initializer_list<const char*> held, const char* key) {
        for (const char* modifier : held) {
            XTestFakeKeyEvent(display_, Code(modifier), True, CurrentTime);
        }
        XTestFakeKeyEvent(display_, Code(key), True, CurrentTime);
        XTestFakeKeyEvent(display_, Code(key), False, CurrentTime);
        for (const char* modifier : held) {
            XTestFakeKeyEvent(display_, Code(modifier), False, CurrentTime);
        }
        XFlush(display_);
    }

    // The pointer to a point of the screen.
    void MovePointer(int x, int y) {
        XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
        XFlush(display_);
    }

  private:
    unsigned int Code(const char* keysym) {
        return XKeysymToKeycode(display_, XStringToKeysym(keysym));
    }
    Display* display_;
};
