#pragma once

#include "platform/engine/render/renderer.h"

#include <functional>

namespace engine {

/// A ring of window pixels about a point: what lies within the ellipse of the outer half axes and not within
/// that of the inner ones. Inner half axes of 0 make a disc.
struct PixelRing {
    double x = 0;
    double y = 0;
    double outerX = 0;
    double outerY = 0;
    double innerX = 0;
    double innerY = 0;
};

/// Parts `area` into rows across the ring, each the higher the more upright the ring's edge is there, and
/// each row into the columns whose pixels lie wholly within the ring and the columns between them. Hands on
/// every part, with whether the ring holds it, in no particular order; together they are the area, and no
/// two of them overlap.
void partAcrossRing(const PixelRing& ring, const Viewport& area,
                    const std::function<void(const Viewport& part, bool held)>& take);

} // namespace engine
