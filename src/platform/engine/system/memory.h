#pragma once

namespace engine::memory {

enum class Phase { startingUp, running };

/// Has large blocks, such as decoded pictures, come from the system and go back to it when freed. Otherwise
/// the allocator, having seen a large block freed, serves the next ones from its heap, which then grows with
/// each screen that comes and goes and is never given back. While the program starts up, only larger blocks:
/// OpenGL, as it starts, takes and frees many blocks of a few hundred KiB, each of which would otherwise be
/// a call to the system. Afterwards what start-up freed goes back.
///
/// A heap shared by all threads through start-up would have OpenGL's copies of the first pictures reuse the
/// memory of the decoded pictures, a few milliseconds sooner to the first frame, but it keeps some 7 MiB more
/// for good once the small blocks of later screens have settled in among the large ones.
void returnLargeBlocks(Phase phase = Phase::running);

/// Gives the system back the pages that freed blocks leave whole inside the heaps. The many small blocks of a
/// tree that is let go lie free among those still in use, and would otherwise stay in memory until a later
/// screen happened to reuse them.
void giveBackFreed();

} // namespace engine::memory
