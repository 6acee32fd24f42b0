/*
 * Picks an event by a message's action and builds it from the parameters, moving nested objects
 * out of them. Replies to login and join turn into either a success or an error event, and the
 * caller's list grows by at most one event per message.
 */
#include "platform/kit/message_events.h"

#include "platform/kit/codec.h"

namespace kit {
namespace {

/// A room is a list that starts with its id and its name.
std::optional<Room> readRoom(const Array& items) {
    // Too few items or an id of another type gives null, which carries through to the name and
    // ends as no room. Items after the second are ignored.
    const int* id = items.size() >= 2 ? items[0].as<int>() : nullptr;
    const std::string* name = id ? items[1].as<std::string>() : nullptr;
    return name ? std::optional(Room{*id, *name}) : std::nullopt;
}

Event login(Object& reply) {
    // The key's presence decides, not its value, because code 0 is a refusal too.
    if (reply.has(key::errorCode))
        return event::LoginError{refusalText(reply)};
    return event::Login{reply.takeObject(key::loginData)};
}

Event join(const Object& reply) {
    if (reply.has(key::errorCode))
        return event::RoomJoinError{reply.integer(key::errorCode)};
    if (const auto room = readRoom(reply.array(key::room)))
        return event::RoomJoin{*room};
    throw ProtocolError("a join names no room");
}

Event extension(Object& reply) {
    // A missing room reads as -1 and becomes an empty `sourceRoom`, while room 0 is kept.
    const int room = reply.integer(key::sourceRoom, noRoom);
    return event::ExtensionResponse{reply.text(key::command), reply.takeObject(key::params),
                                    room >= 0 ? std::optional(room) : std::nullopt};
}

} // namespace

// A ping, or a public message of a kind other than `publicChat`, counts as handled though it adds
// no event. A missing kind reads as -1, so that it is not mistaken for `publicChat`, which is 0.
bool readEvent(Message& message, std::vector<Event>& events) {
    const Action kind = message.action;
    Object& params = message.params;
    if (kind == action::extension)
        events.push_back(extension(params));
    else if (kind == action::login)
        events.push_back(login(params));
    else if (kind == action::join)
        events.push_back(join(params));
    else if (kind == action::logout)
        events.emplace_back(event::Logout{});
    else if (kind == action::publicMessage && params.integer(key::messageKind, -1) == publicChat)
        events.emplace_back(event::PublicMessage{params.text(key::text), params.takeObject(key::params)});
    else
        return kind == action::publicMessage || kind == action::ping;
    return true;
}

} // namespace kit
