#pragma once

#include "net/messages.h"

#include <string>

class Controller;

/// The way into the room of a mini game or a slot machine: ask the hall to play, then join the room that it
/// names. Replies and joins reach every controller, so a request heeds only those that it is waiting for.
class PlayRequest {
public:
    /// `sender` owns this request, and is attached to the connector.
    explicit PlayRequest(Controller* sender) : sender_(sender) {}

    /// Sends "lobby.`command`". Replaces a request that is under way.
    void send(const std::string& command, join_room_input::Mode joinMode);
    /// Takes the next step. Gives `message` back when it is the successful join, and null otherwise.
    const join_room_output* listen(const engine::Object* message);
    /// Gives a request up when the server has been silent for too long.
    void update(float dt);

    bool isPending() const { return step_ != Step::Idle; }

private:
    enum class Step { Idle, Asking, Joining };

    void join(const connection_object& reply);

    Controller* sender_;
    Step step_ = Step::Idle;
    std::string command_;
    join_room_input::Mode joinMode_ = join_room_input::leaveNoRoom;
    std::string room_name;
    float waited_ = 0;
};
