#pragma once

#include "platform/kit/value.h"

namespace kit {

struct Room {
    int id = 0;
    std::string name;
};

namespace event {

/// The outcome of `connect`: a success once the server has answered the handshake.
struct Connection {
    bool success = false;
};
/// An established connection has ended for good, and not by `disconnect`.
struct ConnectionLost {};
/// The line has dropped, and the client is trying to resume the session.
struct ConnectionRetry {};
struct ConnectionResume {};
struct Login {
    Object data;
};
struct LoginError {
    std::string errorMessage;
};
struct Logout {};
/// May come unasked, when the server moves the user.
struct RoomJoin {
    Room room;
};
struct RoomJoinError {
    int code = 0;
};
struct PublicMessage {
    std::string message;
    Object data;
};
struct ExtensionResponse {
    std::string cmd;
    Object params;
    std::optional<int> sourceRoom;
};

} // namespace event

using Event =
    std::variant<event::Connection, event::ConnectionLost, event::ConnectionRetry, event::ConnectionResume,
                 event::Login, event::LoginError, event::Logout, event::RoomJoin, event::RoomJoinError,
                 event::PublicMessage, event::ExtensionResponse>;

} // namespace kit
