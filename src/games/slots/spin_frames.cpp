/*
 * Turns picture names into frame lists and builds the actions that step a sprite through them or
 * blink a node. The loaders keep the order of the names, and each step of playFrames() captures
 * its own pointer to its frame, so the caller's list is not needed once the action is built.
 */
#include "games/slots/spin_frames.h"

#include "app/atlas_cache.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/log.h"
#include "platform/engine/render/sprite.h"

#include <cmath>

namespace act = engine::act;

namespace slots {

Frames atlasFrames(const std::string& atlas, const std::vector<std::string>& names) {
    Frames frames;
    for (const std::string& name : names) {
        if (engine::SpriteFrame* frame = atlas_cache::getSpriteFrame(atlas, name))
            frames.emplace_back(frame);
    }
    return frames;
}

Frames fileFrames(const std::vector<std::string>& paths) {
    Frames frames;
    for (const std::string& path : paths) {
        if (engine::SpriteFrame* frame = engine::SpriteFrame::load(path))
            frames.emplace_back(frame);
        else
            engine::log::warning("An animation frame \"{}\" is missing", path);
    }
    return frames;
}

engine::Action playFrames(const Frames& frames, float seconds, bool forever) {
    // This returns before the forever wrapper, so an empty list is not repeated even when
    // `forever` is set.
    if (frames.empty())
        return act::call({});
    std::vector<engine::Action> steps;
    for (const auto& frame : frames) {
        steps.push_back(act::callWithNode([frame](engine::Node& node) {
            // On a node that is not a Sprite the picture step does nothing, but the delay still
            // runs.
            if (auto* sprite = dynamic_cast<engine::Sprite*>(&node))
                sprite->setFrame(frame);
        }));
        // The last frame is held too: three frames at 0.1 take 0.3 seconds a round.
        steps.push_back(act::delay(seconds));
    }
    const engine::Action once = act::sequence(std::move(steps));
    return forever ? act::forever(once) : once;
}

engine::Action blinking(float seconds, float stepsPerSecond) {
    // Half a second at 10 steps a second gives 5 steps each way.
    const int steps = static_cast<int>(std::lround(seconds * stepsPerSecond));
    return act::forever(act::sequence(
        {act::inSteps(act::fadeOut(seconds), steps), act::inSteps(act::fadeIn(seconds), steps)}));
}

} // namespace slots
