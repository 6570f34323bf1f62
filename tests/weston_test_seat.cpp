// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

// A weston module for the tests: one seat with a keyboard and a pointer. Weston's headless
// screen has none, and without a seat a Wayland window is never given the keyboard focus
// and no client can set or read the clipboard. With it, the shell makes each new window
// active, as a desktop does, and the clipboard passes between clients. No device feeds
// it: the tests still make their presses through Qt.
//
// Loaded into weston itself (--modules=), so built without the sanitizers: their runtime
// is not in weston's process.

extern "C" {
#include <libweston/libweston.h>
}

#include <new>

// The seat calls of libweston that its installed headers leave to the backends (the same
// in libweston 10 and 14).
extern "C" {
void weston_seat_init(weston_seat* seat, weston_compositor* compositor, const char* name);
int weston_seat_init_keyboard(weston_seat* seat, struct xkb_keymap* keymap);
int weston_seat_init_pointer(weston_seat* seat);

WL_EXPORT int wet_module_init(weston_compositor* compositor, int* /*argc*/, char* /*argv*/[]) {
    // Weston's for as long as it runs: a seat is never given back before it ends.
    auto* seat = new (std::nothrow) weston_seat{};
    if (seat == nullptr) {
        return -1;
    }
    weston_seat_init(seat, compositor, "escalator-test");
    if (weston_seat_init_keyboard(seat, nullptr) < 0) {  // the compositor's default keymap
        return -1;
    }
    if (weston_seat_init_pointer(seat) < 0) {
        return -1;
    }
    return 0;
}
}
