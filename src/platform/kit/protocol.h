#pragma once

#include "platform/kit/value.h"

// What client and server say to each other. A fact marked "unconfirmed" has not been tried against the
// hall's real server, and stands only here.
namespace kit {

/// A message's controller and action. A reply carries those of its request.
/// Both are signed; an unknown one, negative or not, is skipped.
struct Action {
    std::int8_t controller;
    std::int16_t id;

    bool operator==(const Action&) const = default;
};

namespace action {
inline constexpr Action handshake{0, 0};
inline constexpr Action login{0, 1};
inline constexpr Action logout{0, 2};
inline constexpr Action join{0, 4};
inline constexpr Action publicMessage{0, 7};
inline constexpr Action disconnect{0, 26};
/// Empty. The client sends it when it has sent nothing for a while, and the server answers in kind.
inline constexpr Action ping{0, 29};
inline constexpr Action kicked{0, 1005};
inline constexpr Action resumeRefused{0, 1006};
inline constexpr Action extension{1, 13};
} // namespace action

namespace key {
inline constexpr char params[] = "p";
inline constexpr char room[] = "r";
inline constexpr char errorCode[] = "ec";
inline constexpr char errorDetails[] = "ep";
// Handshake
inline constexpr char apiVersion[] = "api";
inline constexpr char clientName[] = "cl";
inline constexpr char binary[] = "bin";     // unconfirmed
inline constexpr char resumeToken[] = "rt"; // unconfirmed
inline constexpr char token[] = "tk";
inline constexpr char compressAbove[] = "ct";
inline constexpr char maxSize[] = "ms";
// Login
inline constexpr char zone[] = "zn";
inline constexpr char userName[] = "un";
inline constexpr char password[] = "pw";
inline constexpr char userId[] = "id";
inline constexpr char privilege[] = "pi";
inline constexpr char resumeSeconds[] = "rs"; // unconfirmed: 0 means no resuming
inline constexpr char roomList[] = "rl";
inline constexpr char loginData[] = "p"; // unconfirmed in the reply
// Join; the request's keys are unconfirmed
inline constexpr char roomName[] = "n";
inline constexpr char roomPassword[] = "p";
inline constexpr char roomToLeave[] = "rl";
inline constexpr char spectator[] = "sp";
inline constexpr char userList[] = "ul";
// Public message
inline constexpr char messageKind[] = "t";
inline constexpr char sender[] = "u";
inline constexpr char text[] = "m";
// Extension
inline constexpr char command[] = "c";
inline constexpr char sourceRoom[] = "r"; // unconfirmed
} // namespace key

inline constexpr char apiVersion[] = "1.7.0"; // unconfirmed
inline constexpr std::int8_t publicChat = 0;
/// As a request's room, the zone; as the room to leave, none.
inline constexpr int noRoom = -1;

/// Why a login or a join was refused.
enum class Refusal : std::int16_t {
    ClientTooOld = 0,
    NoSuchZone = 1,
    UnknownName = 2,
    WrongPassword = 3,
    Banned = 4,
    ZoneFull = 5,
    AlreadyLoggedIn = 6,
    ServerFull = 7,
    ZoneInactive = 8,
    ForbiddenName = 9,
    NoGuests = 10,
    AddressBanned = 11,
    AlreadyJoined = 19,
    RoomFull = 20,
    WrongRoomPassword = 21,
    NoSuchRoom = 22,
    RoomLocked = 23,
    Generic = 28,
    AccessDenied = 40,
};

struct Message {
    Action action;
    Object params;
};

/// A message as the object of a frame.
Object pack(Action action, Object params);
/// Throws `ProtocolError` for an object without a controller and an action.
Message unpack(Object frame);

/// What a login sends in place of the password.
std::string passwordDigest(std::string_view token, std::string_view password);

/// The reason in words, followed by every detail unchanged: the hall's own reason travels in those.
std::string refusalText(const Object& refusal);

} // namespace kit
