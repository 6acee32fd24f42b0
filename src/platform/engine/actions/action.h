#pragma once

#include <functional>
#include <memory>

namespace engine {

class Node;

/// One performance of an action on one node.
class Playback {
public:
    struct Stage {
        Node& node;
        /// Turns true when a callback stops the action; nothing more may happen then.
        const bool& stopped;
    };

    virtual ~Playback() = default;
    /// Shows the state at `seconds` from the start. An easing may ask for a time outside the duration.
    virtual void seek(const Stage& stage, double seconds) = 0;
    /// Does whatever is still to do and ends exactly on the target.
    virtual void finish(const Stage& stage) = 0;
};

/// The description of a change over time, made by the functions of "actions.h". It is a value: copy it
/// freely and run it on any number of nodes. A default one is empty, and does nothing wherever it is used.
class Action {
public:
    using Starter = std::function<std::unique_ptr<Playback>(Node&)>;

    Action() = default;
    Action(double duration, Starter starter)
        : duration_(duration > 0 ? duration : 0), starter_(std::make_shared<Starter>(std::move(starter))) {}

    explicit operator bool() const { return starter_ != nullptr; }
    /// In seconds; infinite for one that repeats forever.
    double duration() const { return duration_; }
    /// Begins from the node's present state.
    std::unique_ptr<Playback> start(Node& node) const { return (*starter_)(node); }

private:
    double duration_ = 0;
    std::shared_ptr<const Starter> starter_;
};

} // namespace engine
