#pragma once

#include "net/command_handlers.h"
#include "net/game_room_controller.h"

/// The room-bound twin of `ListeningController`.
class ListeningRoomController : public GameRoomController {
public:
    void onLinked() override;
    void onRemove() override;
    /// Runs the handler of a reply.
    void listen(Observer* from, engine::Object* data) override;

protected:
    CommandHandlers command_handlers;
};
