// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "large_blocks.h"

#include <malloc.h>

void GiveLargeBlocksBack() {
#if defined(__GLIBC__)
    // A fixed bar, which the library then never raises. A frame's own blocks are smaller.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}
