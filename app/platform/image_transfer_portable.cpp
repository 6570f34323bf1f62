// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "image_transfer.h"

// Only Qt's X11 platform hands repaints over in shared memory with a wait; the others
// keep their own way.
bool ImagesOverTheConnection(double) {
    return false;
}

void ChooseImageTransfer(double) {}
