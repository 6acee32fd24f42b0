/*
 * Checks how an area is split into rectangles around an elliptical ring. partAcrossRing hands its
 * callback one part at a time, with a flag telling whether the ring holds that part whole. The
 * test walks the pixels of the parts, counts how often each pixel of the area is met, and measures
 * the corners of held pixels against the outer and inner ellipses. A last check on the large areas
 * keeps a split that holds almost nothing from passing.
 */
#include "platform/engine/render/ring_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace engine;

namespace {

/// Below 1 inside the ellipse, 1 on it.
double ellipseValue(double x, double y, double halfWidth, double halfHeight) {
    // With both half sizes 150, the point (90, 120) gives 0.36 + 0.64 = 1 and so lies on the edge.
    return (x * x) / (halfWidth * halfWidth) + (y * y) / (halfHeight * halfHeight);
}

// Leaves room for rounding where a corner falls right on an edge.
constexpr double slack = 1e-9;

// Whatever the ring and wherever the area, the parts cover the area once, and the ring holds every corner of
// every pixel of a held part.
TEST(RingParts, TileTheAreaAndHoldOnlyWhatLiesWithinTheRing) {
    struct Case {
        const char* what;
        // Centre, outer half sizes, then inner half sizes; inner sizes of 0 make a disc.
        PixelRing ring;
        Viewport area;
    };
    const Case cases[] = {
        {"a disc within the area", {300, 200, 150, 150, 0, 0}, {100, 20, 420, 380}},
        {"a ring", {300, 200, 150, 150, 60, 60}, {100, 20, 420, 380}},
        {"a stretched ring, off centre", {310.5, 190.25, 180, 120, 90, 50}, {100, 20, 420, 380}},
        {"an area inside the ring's hole and across its edge",
         {300, 200, 150, 150, 60, 60},
         {250, 150, 130, 90}},
        {"an area beside the ring", {300, 200, 100, 100, 0, 0}, {500, 0, 60, 60}},
        {"a small disc", {30, 30, 10, 10, 0, 0}, {0, 0, 64, 64}},
    };
    for (const Case& each : cases) {
        const Viewport& area = each.area;
        std::vector<int> times(static_cast<size_t>(area.width * area.height), 0);
        long held = 0;
        partAcrossRing(each.ring, area, [&](const Viewport& part, bool holds) {
            ASSERT_GT(part.width, 0) << each.what;
            ASSERT_GT(part.height, 0) << each.what;
            for (int y = part.y; y < part.y + part.height; ++y) {
                for (int x = part.x; x < part.x + part.width; ++x) {
                    // Guards the index below. A failed ASSERT leaves just this callback, so later
                    // parts are still visited.
                    ASSERT_TRUE(x >= area.x && x < area.x + area.width && y >= area.y &&
                                y < area.y + area.height)
                        << each.what;
                    // Row by row from the area's own corner: in the area at (100, 20) that is 420
                    // wide, pixel (103, 22) counts at 2 * 420 + 3 = 843.
                    ++times[static_cast<size_t>((y - area.y) * area.width + x - area.x)];
                    if (!holds)
                        continue;
                    ++held;
                    // Pixel x spans x to x + 1. An ellipse is convex, so four corners within the
                    // outer one put the whole pixel within it.
                    for (const int cornerX : {x, x + 1}) {
                        for (const int cornerY : {y, y + 1}) {
                            const double dx = cornerX - each.ring.x, dy = cornerY - each.ring.y;
                            ASSERT_LE(ellipseValue(dx, dy, each.ring.outerX, each.ring.outerY), 1 + slack)
                                << each.what;
                            // A disc has no hole to stay out of, and its inner sizes of 0 would be
                            // divisors.
                            if (each.ring.innerX > 0)
                                ASSERT_GE(ellipseValue(dx, dy, each.ring.innerX, each.ring.innerY), 1 - slack)
                                    << each.what;
                        }
                    }
                }
            }
        });
        // A gap would leave a 0 and an overlap a 2, so both lower this count.
        EXPECT_EQ(std::ranges::count(times, 1), static_cast<long>(times.size())) << each.what;
        // Most of a large ring inside the area is held.
        if (each.area.width == 420) {
            // The rings of these cases lie wholly inside their area, so the full ring is the
            // measure. For the 150 and 60 ring that is pi * (22500 - 3600), about 59376 pixels, of
            // which more than 41563 must be held.
            const PixelRing& ring = each.ring;
            const double ringPixels = M_PI * (ring.outerX * ring.outerY - ring.innerX * ring.innerY);
            EXPECT_GT(static_cast<double>(held), 0.7 * ringPixels) << each.what;
        }
    }
}

} // namespace
