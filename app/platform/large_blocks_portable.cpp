// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "large_blocks.h"

// Other systems' allocators keep their own way.
void GiveLargeBlocksBack() {}
