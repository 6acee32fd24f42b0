#include "platform/engine/render/ring_parts.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

/// Rows about this high across the ring's middle: lower ones part it into more calls than they save pixels.
constexpr double rowPixels = 40;
/// Rows at equal steps of angle about the centre, across the ring's outer edge and its hole's: nine tenths
/// of a large disc then lies in its rows' held columns.
constexpr int mostRows = 12;

/// Half the width of an ellipse's chord at `offset` from its middle row, or 0 beyond it.
double halfChord(double halfWidth, double halfHeight, double offset) {
    if (!(halfHeight > 0) || std::abs(offset) >= halfHeight)
        return 0;
    const double share = offset / halfHeight;
    return halfWidth * std::sqrt(1 - share * share);
}

} // namespace

void partAcrossRing(const PixelRing& ring, const Viewport& area,
                    const std::function<void(const Viewport& part, bool held)>& take) {
    const int left = area.x, right = area.x + area.width;
    const int bottom = area.y, top = area.y + area.height;
    if (area.width <= 0 || area.height <= 0)
        return;
    // The rows' edges, from below the ring to above it, within the area: across the outer edge and the
    // hole's.
    std::vector<int> edges{bottom, top};
    for (const double halfHeight : {ring.outerY, ring.innerY}) {
        const int rows = std::clamp(static_cast<int>(std::lround(2 * halfHeight / rowPixels)), 1, mostRows);
        for (int row = 0; halfHeight > 0 && row <= rows; ++row) {
            const double angle = std::numbers::pi * (static_cast<double>(row) / rows - 0.5);
            const int edge = static_cast<int>(std::lround(ring.y + halfHeight * std::sin(angle)));
            if (edge > bottom && edge < top)
                edges.push_back(edge);
        }
    }
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    for (size_t row = 0; row + 1 < edges.size(); ++row) {
        const int low = edges[row], high = edges[row + 1];
        // The farthest and the nearest that the row's pixels come to the middle row.
        const double lowOffset = low - ring.y, highOffset = high - ring.y;
        const double far = std::max(std::abs(lowOffset), std::abs(highOffset));
        const double near =
            lowOffset <= 0 && highOffset >= 0 ? 0 : std::min(std::abs(lowOffset), std::abs(highOffset));
        const double outer = halfChord(ring.outerX, ring.outerY, far);
        const double inner = halfChord(ring.innerX, ring.innerY, near);
        // The columns held in every one of the row's pixels: one run, or two about the hole.
        const int heldFrom = std::clamp(static_cast<int>(std::ceil(ring.x - outer)), left, right);
        const int heldTo = std::clamp(static_cast<int>(std::floor(ring.x + outer)), heldFrom, right);
        const int holeFrom = std::clamp(static_cast<int>(std::floor(ring.x - inner)), heldFrom, heldTo);
        const int holeTo = std::clamp(static_cast<int>(std::ceil(ring.x + inner)), holeFrom, heldTo);
        const int height = high - low;
        const auto part = [&](int from, int to, bool held) {
            if (to > from)
                take({from, low, to - from, height}, held);
        };
        if (!(outer > inner) || heldTo <= heldFrom) {
            part(left, right, false);
            continue;
        }
        part(left, heldFrom, false);
        if (inner > 0) {
            part(heldFrom, holeFrom, true);
            part(holeFrom, holeTo, false);
            part(holeTo, heldTo, true);
        } else {
            part(heldFrom, heldTo, true);
        }
        part(heldTo, right, false);
    }
}

} // namespace engine
