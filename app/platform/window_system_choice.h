// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

// Chooses the window system the lesson opens its window on, where the desktop offers
// more than one and nobody chose (QT_QPA_PLATFORM, -platform); call before the
// QApplication is made.
//
// A Wayland desktop that also runs an X server for older programs (DISPLAY and
// WAYLAND_DISPLAY both set) gets the window through X11, with Wayland as the second
// choice. There the input gate has the X server's marks, so a press made during a frame
// never carries over to a control the frame enables; the window opens where the lesson
// places it, which Wayland leaves to the compositor; and it is the way the lesson is
// tested most. A desktop with Wayland alone gets a native Wayland window.
void ChooseWindowSystem();
