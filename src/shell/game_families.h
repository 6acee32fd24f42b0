#pragma once

#include <utility>

namespace games {

/// Registers the records of every game family that the build names. Only the first call does anything.
void registerFamilies();

} // namespace games
