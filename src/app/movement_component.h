#pragma once

#include "platform/engine/core/geometry.h"
#include "platform/engine/scene/component.h"

/// Moves its owner each frame under a constant acceleration.
class MovementComponent : public engine::Component {
public:
    MovementComponent() : Component("movement") {}

    /// Back to rest, with one step a frame of the frame's own time.
    bool init();
    void update(float dt) override;

    engine::Vec3 velocity;
    engine::Vec3 acceleration;
    int stepsPerFrame = 1;
    /// Makes every step last a sixtieth of a second.
    bool fixedStep = false;

private:
    void step(float seconds);
};
