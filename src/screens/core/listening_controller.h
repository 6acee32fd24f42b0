#pragma once

#include "app/controller.h"
#include "net/command_handlers.h"

/// A screen or popup that talks to the server while it is in the tree, and takes its view along when it
/// leaves.
class ListeningController : public Controller {
public:
    void onLinked() override;
    void onRemove() override;
    /// Runs the handler of a reply.
    void listen(Observer* from, engine::Object* data) override;

protected:
    CommandHandlers command_handlers;
};
