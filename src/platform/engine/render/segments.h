#pragma once

#include "platform/engine/scene/node.h"

#include <vector>

namespace engine {

/// Thick straight strokes, each in a colour of its own, with round ends so that strokes meeting at a point
/// join smoothly. The node's colour tints them all.
class Segments : public Node {
public:
    struct Segment {
        Vec2 from;
        Vec2 to;
        /// Half the stroke's thickness.
        float radius;
        Color color;
    };

    void add(Vec2 from, Vec2 to, float radius, Color color);
    void clear();
    const std::vector<Segment>& segments() const { return segments_; }

protected:
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    std::vector<Segment> segments_;
};

} // namespace engine
