#include "large_blocks.h"

// Other systems' allocators keep their own way.
void GiveLargeBlocksBack() {}
