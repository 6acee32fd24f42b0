#pragma once

#include "platform/engine/render/texture.h"
#include "platform/engine/scene/node.h"

/// A picture of which only a sector shows: the turn ring. Angles run clockwise from straight up.
class RatioCircle : public engine::Node {
public:
    static RatioCircle* create(engine::Texture* texture, engine::Size size);
    virtual bool init(engine::Texture* texture, engine::Size size);

    void setAngle(float start, float end);
    float startAngle() const { return start_; }
    /// Where the sector meets the node's box: at its start, at the corners within it, and at its end.
    std::vector<engine::Vec2> outline() const;

protected:
    void draw(engine::Canvas& canvas, const engine::DrawState& state) override { drawSurface(canvas, state); }
    virtual void drawSurface(engine::Canvas& canvas, const engine::DrawState& state);

private:
    engine::Vec2 borderPoint(float degrees) const;

    engine::Ptr<engine::Texture> texture_;
    float start_ = 0;
    float end_ = 0;
};
