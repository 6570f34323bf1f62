#pragma once

// Chooses how the X11 window system receives what the window paints; call before the
// QApplication is made.
//
// By default Qt hands each repaint over in shared memory and, before it paints the same
// pixels again, waits on a round trip until the server has read them. A ride repaints
// the figure's few hundred overlapping pixels a hundred times a second, so that wait
// comes at every frame and costs more than the painting. Sent over the connection
// instead, the small images need no wait: the program and the server both spend less
// (measured with bench/run.sh).
void PreferImagesOverTheConnection();
