#include "platform/engine/actions/actions.h"

#include "platform/engine/scene/node.h"

#include <algorithm>
#include <optional>

namespace engine::act {
namespace {

using Step = std::function<void(Node&, float progress)>;

/// In design units, about two pixels: a slow motion needs a frame only once it has come this far, which a
/// slow turn of a large picture then costs a few frames a second, not sixty.
constexpr double smallestStep = 2;

class Tween : public Playback {
public:
    /// How fast the node's farthest point moves, in design units a second, with so many seconds left.
    using Speed = std::function<double(const Node&, double secondsLeft)>;

    /// `ownOnly`: the step changes nothing but the node. Without a `speed` it wants every frame.
    Tween(double duration, Step step, bool ownOnly, Speed speed)
        : duration_(duration), step_(std::move(step)), ownOnly_(ownOnly), speed_(std::move(speed)) {}

    void seek(const Stage& stage, double seconds) override {
        if (duration_ <= 0)
            return;
        // A slow motion keeps its pace when frames come more often for something else.
        if (lastSeek_ && seconds - *lastSeek_ < secondsPerStep(stage.node, duration_ - *lastSeek_))
            return;
        lastSeek_ = seconds;
        step_(stage.node, static_cast<float>(seconds / duration_));
    }
    void finish(const Stage& stage) override { step_(stage.node, 1); }
    double stillFor(const Node& node, double seconds, bool shown) const override {
        const double left = duration_ - seconds;
        if (ownOnly_ && !shown)
            return left;
        const double sinceShown = lastSeek_ ? seconds - *lastSeek_ : 0;
        return std::clamp(secondsPerStep(node, left) - sinceShown, 0.0, left);
    }

private:
    /// 0 for a quick motion or an unknown one, which wants every frame.
    double secondsPerStep(const Node& node, double left) const {
        const double speed = speed_ && left > 0 ? speed_(node, left) : 0;
        return speed > 0 ? smallestStep / speed : 0;
    }

    double duration_;
    Step step_;
    bool ownOnly_;
    Speed speed_;
    std::optional<double> lastSeek_;
};

class Pause : public Playback {
public:
    explicit Pause(double duration) : duration_(duration) {}

    void seek(const Stage&, double) override {}
    void finish(const Stage&) override {}
    double stillFor(const Node&, double seconds, bool) const override { return duration_ - seconds; }

private:
    double duration_;
};

// `plan` looks at the node when the action starts, and returns the step; one of the node's own changes
// nothing else.
template <class Plan>
Action planned(float seconds, Plan plan, bool ownOnly = true, Tween::Speed speed = nullptr) {
    return {seconds,
            [seconds, plan, ownOnly, speed](Node& node) {
                return std::make_unique<Tween>(seconds, plan(node), ownOnly, speed);
            },
            ownOnly};
}

// std::lerp is exact at both ends, which is what lands an action on its target.
Vec2 mix(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(
        std::fmin(std::fmax(std::lerp(float(from), float(to), t), 0.0f), 255.0f));
}

float turnTowards(float from, float to, float t) {
    return t == 1 ? to : from + std::remainder(to - from, 360.0f) * t;
}

/// How far the corners of the node travel as it turns by so many degrees.
double turningReach(const Node& node, float degrees) {
    const float scale = std::max(std::abs(node.scaleX()), std::abs(node.scaleY()));
    return std::abs(radians(degrees)) * Vec2{node.width(), node.height()}.length() / 2 * scale;
}

Step scaling(const Node& node, Vec2 to) {
    return [from = Vec2{node.scaleX(), node.scaleY()}, to](Node& target, float t) {
        const Vec2 scale = mix(from, to, t);
        target.setScale(scale.x, scale.y);
    };
}

} // namespace

Action moveTo(float seconds, Vec2 position) {
    return planned(
        seconds,
        [=](const Node& start) {
            return [=, from = start.position()](Node& node, float t) {
                node.setPosition(mix(from, position, t));
            };
        },
        true, [=](const Node& node, double left) { return (position - node.position()).length() / left; });
}

Action moveBy(float seconds, Vec2 offset) {
    return planned(
        seconds,
        [=](const Node& start) {
            return [=, from = start.position(), last = start.position()](Node& node, float t) mutable {
                from += node.position() - last;
                last = from + offset * t;
                node.setPosition(last);
            };
        },
        true, [=](const Node&, double) { return offset.length() / seconds; });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float x, float y) {
    return planned(seconds, [=](const Node& start) { return scaling(start, {x, y}); });
}

Action scaleBy(float seconds, float x, float y) {
    return planned(seconds, [=](const Node& start) {
        return scaling(start, {start.scaleX() * x, start.scaleY() * y});
    });
}

Action skewTo(float seconds, Vec2 degrees) {
    return planned(seconds, [=](const Node& start) {
        return [=, from = start.skew()](Node& node, float t) { node.setSkew(mix(from, degrees, t)); };
    });
}

Action rotateTo(float seconds, float degrees) {
    return planned(
        seconds,
        [=](const Node& start) {
            return [=, from = start.rotation()](Node& node, float t) {
                node.setRotation(turnTowards(from, degrees, t));
            };
        },
        true,
        [=](const Node& node, double left) {
            return turningReach(node, std::remainder(degrees - node.rotation(), 360.0f)) / left;
        });
}

Action rotateTo(float seconds, Vec3 degrees) {
    return planned(seconds, [=](const Node& start) {
        return [=, from = start.rotation3D()](Node& node, float t) {
            node.setRotation3D({turnTowards(from.x, degrees.x, t), turnTowards(from.y, degrees.y, t),
                                turnTowards(from.z, degrees.z, t)});
        };
    });
}

Action rotateBy(float seconds, float degrees) {
    return planned(
        seconds,
        [=](const Node& start) {
            return
                [=, from = start.rotation()](Node& node, float t) { node.setRotation(from + degrees * t); };
        },
        true, [=](const Node& node, double) { return turningReach(node, degrees) / seconds; });
}

Action rotateBy(float seconds, Vec3 degrees) {
    return planned(seconds, [=](const Node& start) {
        return
            [=, from = start.rotation3D()](Node& node, float t) { node.setRotation3D(from + degrees * t); };
    });
}

Action fadeTo(float seconds, std::uint8_t opacity) {
    return planned(seconds, [=](const Node& start) {
        return [=, from = start.opacity()](Node& node, float t) { node.setOpacity(mix(from, opacity, t)); };
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, opaque);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color color) {
    return planned(seconds, [=](const Node& start) {
        return [=, from = start.color()](Node& node, float t) {
            node.setColor({mix(from.r, color.r, t), mix(from.g, color.g, t), mix(from.b, color.b, t)});
        };
    });
}

Action delay(float seconds) {
    return {seconds, [seconds](Node&) { return std::make_unique<Pause>(seconds); }, true};
}

Action tween(float seconds, Step step) {
    return planned(
        seconds, [step = std::move(step)](const Node&) { return step; }, false);
}

Action show() {
    return callWithNode([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return callWithNode([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return callWithNode([](Node& node) { node.removeFromParent(); });
}

Action call(std::function<void()> callback) {
    if (!callback)
        return {};
    return callWithNode([callback = std::move(callback)](Node&) { callback(); });
}

Action callWithNode(std::function<void(Node&)> callback) {
    return tween(0, [callback = std::move(callback)](Node& node, float) { callback(node); });
}

} // namespace engine::act
