#include "platform/engine/system/memory.h"

#include <malloc.h>

namespace engine::memory {
namespace {

/// About a picture of 180 × 180 pixels; smaller blocks come and go too often to be worth a call each.
constexpr int largeBlockBytes = 128 * 1024;
constexpr int largeBlockBytesWhileStarting = 256 * 1024;

} // namespace

void returnLargeBlocks(Phase phase) {
    // A fixed threshold also keeps the allocator from raising it.
    mallopt(M_MMAP_THRESHOLD, phase == Phase::startingUp ? largeBlockBytesWhileStarting : largeBlockBytes);
    // What start-up freed inside the heap goes back too.
    if (phase == Phase::running)
        giveBackFreed();
}

void giveBackFreed() {
    malloc_trim(0);
}

} // namespace engine::memory
