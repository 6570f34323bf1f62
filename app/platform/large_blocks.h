// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

// Has the memory allocator give every large block (a picture, a window's buffer: a megabyte
// or more) back to the system as soon as it is freed; call first thing in main(). The GNU C
// library otherwise raises its bar for such blocks to the largest one freed, so after a
// zoom to x3 and back the pictures and buffers of each later zoom stay in the program's
// heap when freed (bench/run.sh: memory at x1 after 20 zoom steps).
void GiveLargeBlocksBack();
