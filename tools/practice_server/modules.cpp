#include "practice_server/chat.h"
#include "practice_server/membership.h"
#include "practice_server/server.h"

namespace practice {

void addModules(Server& server) {
    server.add<Membership>();
    server.add<Chat>();
}

} // namespace practice
