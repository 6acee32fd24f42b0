#pragma once

#include "platform/kit/value.h"

#include <vector>

namespace practice {

class Room;
class Server;
class Session;

/// One concern of the hall: the lobby, the account services, a game. Its constructor takes the server, adds
/// its rooms and registers its handlers; one line in modules.cpp wires it in. The server owns it.
class Module {
public:
    virtual ~Module() = default;

    /// The ids of the games that it serves, tables or rooms, in the order in which the lobby offers them.
    virtual std::vector<int> games() const { return {}; }

    /// After the login's reply. Anonymous sessions get neither this nor `onDisconnect`.
    virtual void onLogin(Session&) {}
    /// Before the reply to "lobby.user_info", which it may change.
    virtual void onUserInfo(Session&, kit::Object& /*reply*/) {}
    /// After that reply: the moment for announcements.
    virtual void afterUserInfo(Session&) {}
    /// After the join's reply.
    virtual void onJoin(Session&, Room&) {}
    /// For whatever reason; the session is no longer a member.
    virtual void onLeave(Session&, Room&) {}
    /// The user has logged out or is gone for good, and has left every room.
    virtual void onDisconnect(Session&) {}
};

/// Adds the hall's modules, in the order in which their hooks run.
void addModules(Server& server);

} // namespace practice
