#include "platform/engine/system/memory.h"

#include <malloc.h>

namespace engine::memory {
namespace {

/// About a picture of 180 × 180 pixels; smaller blocks come and go too often to be worth a call each.
constexpr int largeBlockBytes = 128 * 1024;
/// Larger than any picture that start-up decodes.
constexpr int largeBlockBytesWhileStarting = 16 * 1024 * 1024;

} // namespace

void returnLargeBlocks(Phase phase) {
    // One heap for all threads, since a thread's own heap serves no other. It has to be chosen before any
    // other thread asks for memory, and holds from then on.
    if (phase == Phase::startingUp)
        mallopt(M_ARENA_MAX, 1);
    // A fixed threshold also keeps the allocator from raising it.
    mallopt(M_MMAP_THRESHOLD, phase == Phase::startingUp ? largeBlockBytesWhileStarting : largeBlockBytes);
    // What start-up freed inside the heap goes back too.
    if (phase == Phase::running)
        malloc_trim(0);
}

} // namespace engine::memory
