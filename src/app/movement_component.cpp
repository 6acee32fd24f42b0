/*
 * Advances its owner by velocity and acceleration, with z changing the depth.
 */
#include "app/movement_component.h"

#include "platform/engine/core/frames.h"
#include "platform/engine/scene/node.h"

namespace {

constexpr float fixedStepSeconds = 1.0f / 60;

} // namespace

bool MovementComponent::init() {
    velocity = acceleration = {};
    stepsPerFrame = 1;
    fixedStep = false;
    return true;
}

void MovementComponent::update(float dt) {
    engine::wantFrame();
    // The owner is checked again before each step, and without fixedStep every step lasts the full
    // dt.
    for (int i = 0; owner() && i < stepsPerFrame; ++i)
        step(fixedStep ? fixedStepSeconds : dt);
}

void MovementComponent::step(float seconds) {
    // Uses the velocity from before the step: 10 with acceleration 4 over 0.5 seconds moves 5.5,
    // then becomes 12.
    const auto offset = velocity * seconds + acceleration * (seconds * seconds / 2);
    owner()->setPosition(owner()->position() + engine::Vec2{offset.x, offset.y});
    owner()->setDepth(owner()->depth() + offset.z);
    velocity = velocity + acceleration * seconds;
}
