#pragma once

#include <cstdint>

/// How a betting board picks an amount between two limits with its slider.
namespace bet_range {

/// `percent` of the way from `least` to `most`, rounded towards `least`, without overflow.
std::int64_t between(std::int64_t least, std::int64_t most, int percent);
/// What a board shows when it opens: half way, an odd range rounded towards the maximum.
std::int64_t midway(std::int64_t least, std::int64_t most);

} // namespace bet_range
