#pragma once

#include "platform/engine/scene/node.h"

#include <string>
#include <vector>

/// Layouts built ahead, in spare moments, for a screen that is likely to open soon: its first frame then
/// takes the trees rather than building them. A tree is built as a file's own (no parent parser), and what a
/// parse tells its callback is told again from the file when the tree is taken.
namespace prepared_layouts {

/// Builds the files in the next spare moment. What was prepared before and not taken goes.
void prepare(std::vector<std::string> files);
/// The tree prepared for the file, pool-owned, or null. Each is taken once.
engine::Node* take(const std::string& file);
/// Whether a tree for the file waits to be taken.
bool waits(const std::string& file);
/// Lets go of what has not been taken, in a spare moment, and builds no more.
void forget();
/// While `into` is set, the file of each outermost layout that is built or taken is added to it.
void record(std::vector<std::string>* into);
/// Called by the parser for each file it builds or hands over.
void noteFile(const std::string& file);

} // namespace prepared_layouts
