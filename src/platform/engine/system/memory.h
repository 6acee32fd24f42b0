#pragma once

namespace engine::memory {

enum class Phase { startingUp, running };

/// Has large blocks, such as decoded pictures, come from the system and go back to it when freed. Otherwise
/// the allocator, having seen a large block freed, serves the next ones from its heap, which then grows with
/// each screen that comes and goes and is never given back.
///
/// While the program starts up, none: every thread takes its blocks from one heap, and what is freed there is
/// taken again. So the memory of a picture decoded on another thread, freed once OpenGL has copied it, serves
/// OpenGL's copy of the next, where memory new from the system would first be handed over a page at a time;
/// and OpenGL, as it starts, takes and frees many blocks of a few hundred KiB without a call to the system
/// for each. Afterwards the freed memory goes back.
void returnLargeBlocks(Phase phase = Phase::running);

} // namespace engine::memory
