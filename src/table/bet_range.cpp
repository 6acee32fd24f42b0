#include "table/bet_range.h"

namespace bet_range {

std::int64_t between(std::int64_t least, std::int64_t most, int percent) {
    // Wide enough for any two 64-bit limits.
    const __int128 range = static_cast<__int128>(most) - least;
    return static_cast<std::int64_t>(least + range * percent / 100);
}

std::int64_t midway(std::int64_t least, std::int64_t most) {
    return static_cast<std::int64_t>(most + (static_cast<__int128>(least) - most) / 2);
}

} // namespace bet_range
