/*
 * Draws the slice of a texture between two stored angles by finding, at each draw, where the slice
 * meets the box and fanning triangles from the centre to those points.
 */
#include "table/ratio_circle.h"

#include "platform/engine/render/canvas.h"

#include <algorithm>

using engine::Vec2;

RatioCircle* RatioCircle::create(engine::Texture* texture, engine::Size size) {
    return engine::createAndInit<RatioCircle>(texture, size);
}

bool RatioCircle::init(engine::Texture* texture, engine::Size size) {
    texture_ = texture;
    setContentSize(size);
    setAnchor(engine::centerAnchor);
    return true;
}

void RatioCircle::setAngle(float start, float end) {
    start_ = start;
    end_ = end;
}

Vec2 RatioCircle::borderPoint(float degrees) const {
    const Vec2 center = contentSize().center();
    const Vec2 ray{std::sin(engine::radians(degrees)), std::cos(engine::radians(degrees))};
    // Dividing by the larger ratio stops the ray at the first side it meets: in a 100 by 60 box,
    // 90 degrees gives (100, 30).
    return center + ray / std::max(std::abs(ray.x) / center.x, std::abs(ray.y) / center.y);
}

std::vector<Vec2> RatioCircle::outline() const {
    const float topRight = std::atan2(width(), height()) / engine::radians(1);
    std::vector<Vec2> points{borderPoint(start_)};
    // Clockwise order keeps the fan's edges on the box; in a square, a sector from 0 to 90 gains
    // only the corner at 45.
    for (float corner : {topRight, 180 - topRight, 180 + topRight, 360 - topRight}) {
        if (corner >= start_ && corner <= end_)
            points.push_back(borderPoint(corner));
    }
    points.push_back(borderPoint(end_));
    return points;
}

void RatioCircle::drawSurface(engine::Canvas& canvas, const engine::DrawState& state) {
    // An empty box would make borderPoint and the texture coordinates divide by zero.
    if (!texture_ || width() <= 0 || height() <= 0)
        return;
    const std::vector<Vec2> points = outline();
    std::vector<engine::MeshVertex> fan;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        for (Vec2 point : {contentSize().center(), points[i], points[i + 1]})
            fan.push_back({point, {point.x / width(), 1 - point.y / height()}});
    }
    canvas.drawTriangles(state, fan, texture_);
}
