#pragma once

#include "platform/kit/value.h"

#include <functional>

namespace practice {

class Room;
class Session;

/// A client's request, as a loan to its handler. Nothing in `params` can be trusted.
struct Request {
    Session& session;
    /// The joined room that it was sent to; null for the zone.
    Room* room;
    /// "group.command".
    const std::string& name;
    const kit::Object& params;

    /// Answers under the bare command word, from the room that was asked.
    void reply(kit::Object answer) const;
};

using Handler = std::function<void(const Request&)>;

/// The names of the protocol's own messages, in both directions. Their parameters are those of the wire.
namespace builtin {
inline constexpr char handshake[] = "@handshake";
inline constexpr char login[] = "@login";
inline constexpr char logout[] = "@logout";
inline constexpr char join[] = "@join";
inline constexpr char chat[] = "@chat";
inline constexpr char disconnect[] = "@disconnect";
} // namespace builtin

} // namespace practice
