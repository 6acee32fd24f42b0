#pragma once

#include "platform/engine/actions/action.h"
#include "platform/engine/core/geometry.h"

#include <vector>

/// The vocabulary of animation, as in
///     card->runAction(act::sequence({act::easeInOut(act::moveTo(0.3f, seat), 1.5f), act::call(reveal)}));
/// Times are in seconds. Every action ends exactly on its target, and a long frame skips no step.
namespace engine::act {

// Over time

Action moveTo(float seconds, Vec2 position);
/// Adds to whatever else moves the node meanwhile.
Action moveBy(float seconds, Vec2 offset);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float x, float y);
Action scaleBy(float seconds, float x, float y);
/// Turns the shorter way round.
Action rotateTo(float seconds, float degrees);
/// To a node's skew, in degrees.
Action skewTo(float seconds, Vec2 degrees);
Action rotateTo(float seconds, Vec3 degrees);
Action rotateBy(float seconds, float degrees);
Action rotateBy(float seconds, Vec3 degrees);
Action fadeTo(float seconds, std::uint8_t opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
Action delay(float seconds);
/// Calls `step` with the progress from 0 to 1.
Action tween(float seconds, std::function<void(Node&, float progress)> step);

// At once

Action show();
Action hide();
Action removeSelf();
/// An empty function gives an empty action.
Action call(std::function<void()> callback);
Action callWithNode(std::function<void(Node&)> callback);

// Of other actions

Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> actions);
Action repeat(const Action& action, int times);
/// An action that takes no time is repeated once a frame.
Action forever(const Action& action);

/// Replays `action` at the pace of `curve`, which maps progress to progress.
Action ease(const Action& action, std::function<double(double)> curve);
/// Shows `action` as `steps` still pictures, each held for its share of the time: a change too small to
/// be seen from one frame to the next then costs that many frames, not one each frame.
Action inSteps(const Action& action, int steps);
Action easeIn(const Action& action, float rate);
Action easeOut(const Action& action, float rate);
Action easeInOut(const Action& action, float rate);
/// Overshoots the target a little and settles back.
Action easeBackOut(const Action& action);
/// Draws back a little before it sets off.
Action easeBackIn(const Action& action);

} // namespace engine::act
