#pragma once

#include "support/line/line.h"

#include <string>

namespace practice {
class Room;
}

// A peer's steps at one practice table, for the tests of the referees.
namespace test {

/// Sends the table's request `command` as the peer, and returns when it is answered.
void sendToTable(Line& line, Peer& peer, const practice::Room& room, const std::string& command,
                 kit::Object params = {});

/// Logs `name` in, joins the table's room and asks for the table, as a client does before it sits.
Peer& enterTable(Line& line, const practice::Room& room, const std::string& name);

/// Lets the server's clock run on by `seconds`, in steps of `step`, settling the line after each.
void pollFor(practice::Server& server, Line& line, float seconds, float step = 0.25f);

} // namespace test
