#include "platform/engine/system/memory.h"

#include <malloc.h>

namespace engine::memory {
namespace {

/// About a picture of 250 × 250 pixels; smaller blocks come and go too often to be worth a call each.
constexpr int largeBlockBytes = 256 * 1024;

} // namespace

void returnLargeBlocks() {
    // A fixed threshold also keeps the allocator from raising it.
    mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
}

} // namespace engine::memory
