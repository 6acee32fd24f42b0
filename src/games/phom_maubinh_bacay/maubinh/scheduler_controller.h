#pragma once

#include "net/game_room_controller.h"

#include <functional>

/// Runs functions after a delay, and forgets at once whatever still waits, all of it or one group. Every
/// pending step is a node under the view that waits, calls and removes itself, so a step of a removed
/// scheduler never runs and time passes with the running scene.
class SchedulerController : public GameRoomController {
public:
    using Function = std::function<void()>;

    bool init() override;

    void schedule(float delay, Function function);
    /// The same, in the group of that tag.
    void schedule(int tag, float delay, Function function);
    /// Nothing that waits will run.
    void clearAllActions();
    /// Nothing that waits in the group will run; nothing happens for a group never used.
    void clearActionsByTag(int tag);
    /// How many steps still wait, in every group.
    int pendingCount() const;

private:
    void addStep(engine::Node* parent, float delay, Function function);
};
