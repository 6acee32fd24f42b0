#pragma once

#include "app/controller.h"
#include "net/cmd.h"
#include "net/extparamskey.h"
#include "net/messages.h"

#include <string_view>

/// How a controller talks to the game server.
namespace net {

/// Registers the controller and the connector with each other, as `Listening` does once it is linked.
void attach(Controller* controller);
void detach(Controller* controller);

/// `net::send<join_room_input>(this, name, password)`. The sender must be attached.
template <class Message, class... Fields>
void send(Observer* sender, Fields&&... fields) {
    sender->sendData(engine::make<Message>(std::forward<Fields>(fields)...).detach(), true);
}

/// `net::sendToZone(this, cmd::__LOBBY__, cmd::__LIST_ROOMS__, {{extparamskey::__GAME_ID__, id}})`.
void sendToZone(Observer* sender, std::string_view group, std::string_view command,
                const connection_object& params = {});
/// The same to a joined room. A `GameRoomController` sends to its own; any other sender names `roomId`.
void sendToRoom(Observer* sender, std::string_view group, std::string_view command,
                const connection_object& params = {}, int roomId = noRoom);

/// The parameters of `message` if it is the reply `command`, else null.
const connection_object* replyTo(const engine::Object* message, std::string_view command);

} // namespace net
