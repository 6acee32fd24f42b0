#include "platform/engine/actions/actions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine::act {
namespace {

constexpr double endless = std::numeric_limits<double>::infinity();

using Actions = std::shared_ptr<const std::vector<Action>>;

Actions withoutEmpty(std::vector<Action> actions) {
    std::erase_if(actions, [](const Action& action) { return !action; });
    return std::make_shared<const std::vector<Action>>(std::move(actions));
}

// Plays `count` steps one after another, going round the list when it is shorter.
class Chain : public Playback {
public:
    Chain(Actions steps, size_t count) : steps_(std::move(steps)), count_(count) {}

    void seek(const Stage& stage, double seconds) override {
        while (done_ < count_ && !stage.stopped) {
            const Action& step = (*steps_)[done_ % steps_->size()];
            if (!playing_)
                playing_ = step.start(stage.node);
            if (seconds < stepStart_ + step.duration()) {
                playing_->seek(stage, seconds - stepStart_);
                return;
            }
            std::exchange(playing_, nullptr)->finish(stage);
            stepStart_ += step.duration();
            ++done_;
        }
    }
    void finish(const Stage& stage) override { seek(stage, endless); }
    double stillFor(const Node& node, double seconds, bool shown) const override {
        if (!playing_)
            return 0;
        const double stepLeft = stepStart_ + (*steps_)[done_ % steps_->size()].duration() - seconds;
        return std::min(playing_->stillFor(node, seconds - stepStart_, shown), stepLeft);
    }

private:
    Actions steps_;
    size_t count_;
    size_t done_ = 0;
    double stepStart_ = 0;
    std::unique_ptr<Playback> playing_;
};

class Chorus : public Playback {
public:
    Chorus(Actions actions, Node& node) : actions_(std::move(actions)) {
        for (const Action& action : *actions_)
            playing_.push_back(action.start(node));
    }

    void seek(const Stage& stage, double seconds) override {
        for (size_t i = 0; i < playing_.size() && !stage.stopped; ++i) {
            if (!playing_[i])
                continue;
            if (seconds < (*actions_)[i].duration())
                playing_[i]->seek(stage, seconds);
            else
                std::exchange(playing_[i], nullptr)->finish(stage);
        }
    }
    void finish(const Stage& stage) override { seek(stage, endless); }
    double stillFor(const Node& node, double seconds, bool shown) const override {
        double still = endless;
        for (size_t i = 0; i < playing_.size(); ++i) {
            if (playing_[i])
                still = std::min({still, playing_[i]->stillFor(node, seconds, shown),
                                  (*actions_)[i].duration() - seconds});
        }
        return still;
    }

private:
    Actions actions_;
    std::vector<std::unique_ptr<Playback>> playing_;
};

class EveryFrame : public Playback {
public:
    explicit EveryFrame(Action instant) : instant_(std::move(instant)) {}

    void seek(const Stage& stage, double) override { instant_.start(stage.node)->finish(stage); }
    void finish(const Stage&) override {}

private:
    Action instant_;
};

class Eased : public Playback {
public:
    Eased(const Action& action, Node& node, std::function<double(double)> curve)
        : duration_(action.duration()), inner_(action.start(node)), curve_(std::move(curve)) {}

    void seek(const Stage& stage, double seconds) override {
        inner_->seek(stage, curve_(std::clamp(seconds / duration_, 0.0, 1.0)) * duration_);
    }
    void finish(const Stage& stage) override { inner_->finish(stage); }
    // The inner action's own pauses come at other times, so only a hidden node's whole action is waited out.
    double stillFor(const Node& node, double seconds, bool shown) const override {
        const double inner = curve_(std::clamp(seconds / duration_, 0.0, 1.0)) * duration_;
        return !shown && inner_->stillFor(node, inner, false) > 0 ? duration_ - seconds : 0;
    }

private:
    double duration_;
    std::unique_ptr<Playback> inner_;
    std::function<double(double)> curve_;
};

class Stepped : public Playback {
public:
    Stepped(const Action& action, Node& node, int steps)
        : duration_(action.duration()), step_(duration_ / steps), inner_(action.start(node)) {}

    void seek(const Stage& stage, double seconds) override {
        const double held = heldFrom(seconds);
        if (std::exchange(held_, held) != held)
            inner_->seek(stage, held);
    }
    void finish(const Stage& stage) override { inner_->finish(stage); }
    double stillFor(const Node& node, double seconds, bool shown) const override {
        const double next = std::min(heldFrom(seconds) + step_, duration_);
        return std::max(next - seconds, inner_->stillFor(node, seconds, shown));
    }

private:
    /// A frame that comes a little before a step is late for none: it shows that step.
    double heldFrom(double seconds) const {
        constexpr double early = 0.002;
        return std::floor((seconds + early) / step_) * step_;
    }

    double duration_;
    double step_;
    std::unique_ptr<Playback> inner_;
    double held_ = -1;
};

bool ownOnly(const Actions& actions) {
    return std::ranges::all_of(*actions, &Action::ownOnly);
}

Action chain(double duration, const Actions& steps, size_t count) {
    return {duration, [=](Node&) { return std::make_unique<Chain>(steps, count); }, ownOnly(steps)};
}

double backIn(double t) {
    constexpr double overshoot = 1.70158; // a tenth of the way
    return t * t * ((overshoot + 1) * t - overshoot);
}

} // namespace

Action sequence(std::vector<Action> steps) {
    const Actions kept = withoutEmpty(std::move(steps));
    double duration = 0;
    for (const Action& step : *kept)
        duration += step.duration();
    return chain(duration, kept, kept->size());
}

Action together(std::vector<Action> actions) {
    const Actions kept = withoutEmpty(std::move(actions));
    double duration = 0;
    for (const Action& action : *kept)
        duration = std::max(duration, action.duration());
    return {duration, [=](Node& node) { return std::make_unique<Chorus>(kept, node); }, ownOnly(kept)};
}

Action repeat(const Action& action, int times) {
    if (!action || times <= 0)
        return {};
    return chain(action.duration() * times, withoutEmpty({action}), static_cast<size_t>(times));
}

Action forever(const Action& action) {
    constexpr double instant = 0.001;
    if (!action)
        return {};
    if (action.duration() < instant)
        return {endless, [=](Node&) { return std::make_unique<EveryFrame>(action); }, action.ownOnly()};
    return chain(endless, withoutEmpty({action}), std::numeric_limits<size_t>::max());
}

Action ease(const Action& action, std::function<double(double)> curve) {
    if (action.duration() == 0 || action.duration() == endless)
        return action;
    return {action.duration(), [=](Node& node) { return std::make_unique<Eased>(action, node, curve); },
            action.ownOnly()};
}

Action inSteps(const Action& action, int steps) {
    if (steps <= 0 || action.duration() == 0 || action.duration() == endless)
        return action;
    return {action.duration(), [=](Node& node) { return std::make_unique<Stepped>(action, node, steps); },
            action.ownOnly()};
}

Action easeIn(const Action& action, float rate) {
    return ease(action, [rate](double t) { return std::pow(t, rate); });
}

Action easeOut(const Action& action, float rate) {
    return ease(action, [rate](double t) { return std::pow(t, 1 / rate); });
}

Action easeInOut(const Action& action, float rate) {
    return ease(action, [rate](double t) {
        return t < 0.5 ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2;
    });
}

Action easeBackOut(const Action& action) {
    return ease(action, [](double t) { return 1 - backIn(1 - t); });
}

Action easeBackIn(const Action& action) {
    return ease(action, backIn);
}

} // namespace engine::act
