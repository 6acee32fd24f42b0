#pragma once

#include <cstdint>

/// The dice for everything that is only shown. Not for secrets. For any thread.
namespace engine::random {

void seed(std::uint32_t value);
/// From `low` up to and including `high`.
int integer(int low, int high);
/// From `low` up to but not including `high`.
float real(float low, float high);

} // namespace engine::random
