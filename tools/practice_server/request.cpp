/*
 * Sends a handler's answer to the session that asked.
 */
#include "practice_server/request.h"

#include "practice_server/session.h"

namespace practice {

void Request::reply(kit::Object answer) const {
    // Without a dot, npos + 1 wraps to 0 and keeps the whole name.
    session.send(name.substr(name.find('.') + 1), std::move(answer), room);
}

} // namespace practice
