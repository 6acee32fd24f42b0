/*
 * Wraps an action and its parameters into the object that a frame carries, and takes such an
 * object apart again with its numbers checked. It also computes the digest that stands for a
 * password and puts refusals into words.
 */
#include "platform/kit/protocol.h"

#include "platform/engine/core/md5.h"
#include "platform/kit/codec.h"

#include <utility>

namespace kit {
namespace {

constexpr char controllerKey[] = "c";
constexpr char actionKey[] = "a";

constexpr std::pair<Refusal, const char*> reasons[] = {
    {Refusal::ClientTooOld, "The client is too old"},
    {Refusal::NoSuchZone, "There is no such zone"},
    {Refusal::UnknownName, "The name is unknown"},
    {Refusal::WrongPassword, "The password is wrong"},
    {Refusal::Banned, "The user is banned"},
    {Refusal::ZoneFull, "The zone is full"},
    {Refusal::AlreadyLoggedIn, "The user is logged in already"},
    {Refusal::ServerFull, "The server is full"},
    {Refusal::ZoneInactive, "The zone is closed"},
    {Refusal::ForbiddenName, "The name is forbidden"},
    {Refusal::NoGuests, "Guests are not admitted"},
    {Refusal::AddressBanned, "The address is banned"},
};

// Makes a missing key and a value that is no number the same case for `unpack`.
std::optional<std::int64_t> orNothing(const Value* value) {
    return value ? value->number() : std::nullopt;
}

// Codes without an entry in the table, such as 20 for `RoomFull`, get the general sentence.
const char* reasonOf(int code) {
    for (const auto& [refusal, reason] : reasons) {
        if (static_cast<int>(refusal) == code)
            return reason;
    }
    return "The server refused";
}

} // namespace

Object pack(Action action, Object params) {
    Object frame{{controllerKey, action.controller}, {actionKey, action.id}};
    frame.put(key::params, std::move(params));
    return frame;
}

Message unpack(Object frame) {
    const auto controller = orNothing(frame.find(controllerKey));
    const auto id = orNothing(frame.find(actionKey));
    // The ranges are checked before the casts below. Otherwise an id of 65,549 would shrink to 13
    // and pass for another action.
    if (!controller || !id || !std::in_range<std::int8_t>(*controller) || !std::in_range<std::int16_t>(*id))
        throw ProtocolError("a frame holds no message");
    return {{static_cast<std::int8_t>(*controller), static_cast<std::int16_t>(*id)},
            frame.takeObject(key::params)};
}

// The token comes first: "ab" and "cd" give the MD5 of "abcd". The digest therefore fits only the
// token it was made with.
std::string passwordDigest(std::string_view token, std::string_view password) {
    // Unconfirmed: that an empty password goes empty.
    return password.empty() ? std::string() : engine::md5(std::string(token).append(password));
}

std::string refusalText(const Object& refusal) {
    // A missing code reads as -1, which matches no reason and gives the general sentence.
    std::string text = reasonOf(refusal.integer(key::errorCode, -1));
    if (const auto* details = refusal.get<std::vector<std::string>>(key::errorDetails)) {
        // Code 3 with the details "a" and "b" gives "The password is wrong: a: b".
        for (const std::string& detail : *details)
            text += ": " + detail;
    }
    return text;
}

} // namespace kit
