// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

// Chooses how the X11 window system receives what the window paints; call before the
// QApplication is made, with the device pixels a pixel the lesson starts at.
//
// By default Qt hands each repaint over in shared memory and, before it paints the same
// pixels again, waits on a round trip until the server has read them. A ride repaints
// the figure's few hundred overlapping pixels a hundred times a second, so that wait
// comes at every frame and costs more than the painting: at the design size and up to
// twice its pixels the small images go over the connection instead, and the program and
// the server both spend less. From two and a half times the pixels on, copying the
// frame's images through the connection costs more than the wait, and Qt's own way is
// kept (both measured with bench/run.sh). The connection is made once, so the choice
// holds for the whole session: it is made for the most device pixels a pixel the lesson
// can reach there (x_screen_size.h), so that a zoom taken later never leaves a large
// window on the small images' way. A user's own QT_XCB_NO_MITSHM stands.
void ChooseImageTransfer(double largestRatio);

// Whether the repaints go over the connection at `ratio` device pixels a pixel.
bool ImagesOverTheConnection(double ratio);
