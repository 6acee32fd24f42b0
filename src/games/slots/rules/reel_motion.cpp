/*
 * Moves the five reels by working out speed and offset anew each frame. start sets the reels
 * going, each with its own delay; step then runs stepReel on each and gathers the outcomes into
 * one frame. A reel counts its wraps, reverses its acceleration on the last one and snaps onto the
 * resting offset. The result falls due by timer or by the last stop, and one flag keeps it to a
 * single time.
 */
#include "games/slots/rules/reel_motion.h"

#include <algorithm>
#include <cmath>

namespace slots {

namespace {

// Per second: 200 upward against −2000 turns the reel downward after 0.1 s, which makes the
// wind-up.
constexpr float startSpeed = 200;
constexpr float startAcceleration = -2000;
constexpr int turns = 3;
constexpr float delayStep = 0.2f;
/// Braking never slows a reel below this, so it keeps moving down until it stops.
constexpr float slowestSpeed = -40;
/// A reel stops when it is this close to its place and no faster than the speed below.
constexpr float stopDistance = 200;
constexpr float stopSpeed = -1200;

/// The top of the strip, the position of its last cell.
float wrapHeight(float rowHeight) {
    return rowHeight * (stripLength - 0.5f);
}

} // namespace

float stripCellY(int cell, float offset, float rowHeight) {
    const float y = static_cast<float>(cell) * rowHeight + offset;
    const float top = wrapHeight(rowHeight);
    // The strip is six rows long, so a cell past the top drops by 6 × rowHeight. At rest cell 3
    // comes to 6.5 rows and lands at 0.5, the middle of the bottom row.
    return y > top ? y - (top + rowHeight / 2) : y;
}

float restingOffset(float rowHeight) {
    return rowHeight * 3.5f;
}

void startReel(Reel& reel, int index) {
    reel = {.offset = reel.offset,
            .delay = delayStep * static_cast<float>(index),
            .speed = startSpeed,
            .acceleration = startAcceleration,
            .wrapsLeft = turns,
            .spinning = true};
}

ReelStep stepReel(Reel& reel, float dt, float rowHeight) {
    if (!reel.spinning)
        return ReelStep::idle;
    if (reel.delay > 0) {
        reel.delay -= dt;
        return ReelStep::waiting;
    }
    reel.offset += dt * reel.speed;
    if (reel.offset <= -rowHeight / 2) {
        reel.offset = wrapHeight(rowHeight);
        // The third wrap turns −2000 into +2000; with wrapsLeft at 0, later wraps leave the
        // braking alone.
        if (reel.wrapsLeft > 0 && --reel.wrapsLeft == 0)
            reel.acceleration = -reel.acceleration;
    }
    if (reel.acceleration < 0)
        reel.speed += reel.acceleration * dt;
    if (reel.acceleration > 0) {
        if (reel.speed < slowestSpeed)
            reel.speed += reel.acceleration * dt;
        const float target = restingOffset(rowHeight);
        if (std::abs(reel.offset - target) < stopDistance && reel.speed >= stopSpeed) {
            reel.offset = target;
            reel.spinning = false;
            return ReelStep::stopped;
        }
    }
    return ReelStep::moving;
}

ReelSet::ReelSet(float rowHeight) : rowHeight_(rowHeight) {
    for (Reel& reel : reels_)
        reel.offset = restingOffset(rowHeight);
}

void ReelSet::start() {
    for (int i = 0; i < reelCount; ++i)
        startReel(reels_[static_cast<size_t>(i)], i);
    resultTimer_ = resultSeconds;
    resultWritten_ = false;
}

ReelSet::Frame ReelSet::step(float dt) {
    Frame frame;
    if (resultTimer_ > 0) {
        resultTimer_ -= dt;
        if (resultTimer_ <= 0 && !resultWritten_)
            frame.writeResult = resultWritten_ = true;
    }
    for (int i = 0; i < reelCount; ++i)
        frame.reels[static_cast<size_t>(i)] = stepReel(reels_[static_cast<size_t>(i)], dt, rowHeight_);
    frame.done = std::none_of(reels_.begin(), reels_.end(), [](const Reel& reel) { return reel.spinning; });
    // For reels that have all stopped before the timer runs out. Before the first start the flag
    // is already true, so standing reels ask for no result.
    if (frame.done && !resultWritten_)
        frame.writeResult = resultWritten_ = true;
    return frame;
}

} // namespace slots
