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
    /// For how long from `seconds` it will change nothing that shows, so that the main loop may sleep: 0
    /// while it moves, which is what an action that cannot tell says. While the node is not `shown`, a change
    /// to the node alone does not count.
    virtual double stillFor(const Node& /*node*/, double /*seconds*/, bool /*shown*/) const { return 0; }
};

/// The description of a change over time, made by the functions of "actions.h". It is a value: copy it
/// freely and run it on any number of nodes. A default one is empty, and does nothing wherever it is used.
class Action {
public:
    using Starter = std::function<std::unique_ptr<Playback>(Node&)>;

    Action() = default;
    /// `ownOnly`: it changes nothing but its node, so a hidden node's action needs no frames.
    Action(double duration, Starter starter, bool ownOnly = false)
        : duration_(duration > 0 ? duration : 0), starter_(std::make_shared<Starter>(std::move(starter))),
          ownOnly_(ownOnly) {}

    explicit operator bool() const { return starter_ != nullptr; }
    /// In seconds; infinite for one that repeats forever.
    double duration() const { return duration_; }
    bool ownOnly() const { return ownOnly_; }
    /// Begins from the node's present state.
    std::unique_ptr<Playback> start(Node& node) const { return (*starter_)(node); }

private:
    double duration_ = 0;
    std::shared_ptr<const Starter> starter_;
    bool ownOnly_ = false;
};

} // namespace engine
