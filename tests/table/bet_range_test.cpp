/*
 * Checks how a slider's percentage and the midpoint are rounded between two limits, up to the
 * largest 64-bit amount.
 */
#include "table/bet_range.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace bet_range {
namespace {

TEST(BetRange, ASliderPicksBetweenTheLimitsWithoutOverflow) {
    EXPECT_EQ(between(0, 100, 33), 33);
    // Halfway from 1 to 4 is 2.5, which between rounds down to 2 and midway up to 3.
    EXPECT_EQ(between(1, 4, 50), 2);
    EXPECT_EQ(midway(1, 4), 3);
    EXPECT_EQ(midway(1000, 5000), 3000);
    EXPECT_EQ(between(1000, 5000, 0), 1000);
    EXPECT_EQ(between(1000, 5000, 100), 5000);
    const std::int64_t wide = std::int64_t{1} << 40;
    EXPECT_EQ(between(0, wide, 50), wide / 2);
    EXPECT_EQ(between(0, std::numeric_limits<std::int64_t>::max(), 100),
              std::numeric_limits<std::int64_t>::max());
}

} // namespace
} // namespace bet_range
