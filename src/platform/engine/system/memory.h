#pragma once

namespace engine::memory {

/// Has large blocks, such as decoded pictures, come from the system and go back to it when freed. Otherwise
/// the allocator, having seen a large block freed, serves the next ones from its heap, which then grows with
/// each screen that comes and goes and is never given back.
void returnLargeBlocks();

} // namespace engine::memory
