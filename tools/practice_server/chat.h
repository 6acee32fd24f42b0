#pragma once

#include "practice_server/module.h"

namespace practice {

/// Relays public messages to the whole room, under the sender's real nick whatever the client claims.
class Chat : public Module {
public:
    explicit Chat(Server& server);
};

/// Shows a line in a room's chat. A speaker without a session, such as a bot, has the id 0.
void say(const Room& room, const std::string& nick, const std::string& text, int speakerId = 0);

} // namespace practice
