#pragma once

#include "platform/kit/events.h"
#include "platform/kit/protocol.h"

namespace kit {

/// Adds the event, if any, that a message of an open session makes; the message's parameters may be moved
/// out. False for a kind of message that nobody handles. Throws `ProtocolError` for a join that names no
/// room.
bool readEvent(Message& message, std::vector<Event>& events);

} // namespace kit
