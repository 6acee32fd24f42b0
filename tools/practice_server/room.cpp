/*
 * Sends a room's events to its members and lists rooms and users as the protocol's positional
 * arrays.
 */
#include "practice_server/room.h"

#include "practice_server/session.h"

namespace practice {

void Room::broadcast(const std::string& command, const kit::Object& params, const Session* except) const {
    // This walks the live list, so sending must not add or remove members.
    for (Session* member : members_) {
        if (member != except)
            member->send(command, params, this);
    }
}

kit::Array describe(const Room& room) {
    constexpr bool isGame = false;
    constexpr bool hidden = false;
    const auto users = static_cast<std::int16_t>(room.members().size());
    // Counts travel as 16-bit numbers, so a capacity has to stay within 32767.
    const auto capacity = static_cast<std::int16_t>(room.capacity);
    const kit::Array variables;
    // The fields have no keys: their order and their types are the format.
    return {room.id(), room.name(), "default", isGame, hidden, !room.password.empty(),
            users,     capacity,    variables};
}

kit::Array describeMembers(const Room& room) {
    constexpr std::int16_t privilege = 0;
    constexpr std::int16_t playerIndex = 0;
    const kit::Array variables;
    kit::Array users;
    for (Session* member : room.members())
        users.emplace_back(
            kit::Array{member->id(), member->account().name, privilege, playerIndex, variables});
    return users;
}

} // namespace practice
