#pragma once

#include "platform/engine/actions/action.h"
#include "platform/engine/core/object.h"

#include <vector>

namespace engine {

/// The running actions of one node. The node owns it, and stops everything before it is destroyed.
class ActionRunner : public Object {
public:
    explicit ActionRunner(Node& node) : node_(node) {}

    void run(const Action& action, int tag);
    void stop(int tag);
    void stopAll();
    size_t count() const;

    /// Steps the actions of every running node. The main loop calls it before the scheduler.
    static void advanceAll(float dt);
    /// How long all of them will change nothing: 0 while any moves, infinite when none runs.
    static double stillForAll();

private:
    struct Run {
        Action action;
        int tag;
        std::uint64_t startedInPass;
        std::unique_ptr<Playback> playback;
        double elapsed = 0;
        bool over = false;
    };

    void advance(float dt);
    double stillFor() const;
    void step(Run& run, float dt);

    Node& node_;
    std::vector<std::unique_ptr<Run>> runs_;
    bool listed_ = false;
};

} // namespace engine
