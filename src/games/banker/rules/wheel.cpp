#include "games/banker/rules/wheel.h"

#include <algorithm>
#include <cmath>

namespace roulette {
namespace {

float wrap(float angle) {
    angle = std::fmod(angle, 360.0f);
    return angle < 0 ? angle + 360 : angle;
}

} // namespace

float getFromAngle(int count) {
    float sum = 0;
    for (int i = 0; i < std::clamp(count, 0, pocketCount); ++i)
        sum += pocketWidths[static_cast<size_t>(i)];
    return sum;
}

float pocketMiddle(int pocket) {
    pocket = std::clamp(pocket, 0, pocketCount - 1);
    return getFromAngle(pocket) + pocketWidths[static_cast<size_t>(pocket)] / 2;
}

int pocketAt(float angle) {
    angle = wrap(angle);
    for (int pocket = 0; pocket < pocketCount; ++pocket) {
        if (angle < getFromAngle(pocket + 1))
            return pocket;
    }
    return pocketCount - 1;
}

void BallMotion::throwInto(int pocket, float angle) {
    pocket_ = std::clamp(pocket, 0, pocketCount - 1);
    angle_ = wrap(angle);
    radius_ = outerRadius;
    enter(Phase::outer);
}

void BallMotion::enter(Phase phase) {
    phase_ = phase;
    elapsed_ = 0;
    from_ = angle_;
    // The inner track runs on to the pocket's middle, less than a turn but not too short a way.
    constexpr float leastWay = 90;
    if (phase == Phase::inner) {
        rest_ = wrap(angle_ - pocketMiddle(pocket_));
        if (rest_ < leastWay)
            rest_ += 360;
    }
}

float BallMotion::spiralTurn(float seconds) {
    // The speed falls evenly from that of the outer track to that of the inner one.
    const float slowing = (outerSpeed - innerSpeed) / spiralSeconds;
    return outerSpeed * seconds - slowing * seconds * seconds / 2;
}

void BallMotion::step(float dt) {
    // A frame that spans the end of a phase gives its rest to the next one.
    while (dt > 0 && phase_ != Phase::idle && phase_ != Phase::stopped) {
        if (phase_ == Phase::outer) {
            const float used = std::min(dt, outerSeconds - elapsed_);
            elapsed_ += used;
            dt -= used;
            angle_ = wrap(from_ - outerSpeed * elapsed_);
            if (elapsed_ >= outerSeconds)
                enter(Phase::spiral);
        } else if (phase_ == Phase::spiral) {
            const float used = std::min(dt, spiralSeconds - elapsed_);
            elapsed_ += used;
            dt -= used;
            angle_ = wrap(from_ - spiralTurn(elapsed_));
            radius_ = outerRadius - (outerRadius - innerRadius) * elapsed_ / spiralSeconds;
            if (elapsed_ >= spiralSeconds) {
                radius_ = innerRadius;
                enter(Phase::inner);
            }
        } else {
            const float way = std::min(rest_, innerSpeed * dt);
            rest_ -= way;
            dt = rest_ > 0 ? 0 : dt - way / innerSpeed;
            angle_ = wrap(angle_ - way);
            if (rest_ <= 0) {
                angle_ = pocketMiddle(pocket_);
                phase_ = Phase::stopped;
            }
        }
    }
}

} // namespace roulette
