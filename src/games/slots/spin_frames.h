#pragma once

#include "platform/engine/actions/action.h"
#include "platform/engine/core/object.h"
#include "platform/engine/render/texture.h"

#include <string>
#include <vector>

/// The pictures of a flip-book animation, from an atlas or from files, and the action that plays them on a
/// sprite; and the machines' blinks.
namespace slots {

using Frames = std::vector<engine::Ptr<engine::SpriteFrame>>;

/// Frames of an atlas by name; a missing one is skipped.
Frames atlasFrames(const std::string& atlas, const std::vector<std::string>& names);
/// Whole picture files; a missing one is skipped.
Frames fileFrames(const std::vector<std::string>& paths);
/// Shows each frame on the sprite that runs it for `seconds`, once or over and over. Nothing for no frames.
engine::Action playFrames(const Frames& frames, float seconds, bool forever);
/// Fades out and in again over `seconds` each way, over and over. With `stepsPerSecond`, in steps that far
/// apart and held still between them, so that a blink that nothing else moves with costs that many frames a
/// second, not one each frame; smoothly without.
engine::Action blinking(float seconds, float stepsPerSecond = 0);

} // namespace slots
