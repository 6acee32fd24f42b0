/*
 * Turns a public chat request into one message and sends it to every member of the room, the
 * speaker included; say() also serves callers that have no session.
 */
#include "practice_server/chat.h"

#include "practice_server/server.h"

namespace practice {

Chat::Chat(Server& server) {
    server.on(builtin::chat, [](const Request& request) {
        // Requests made outside a room or of another message kind are dropped without a reply.
        if (request.room && request.params.integer(kit::key::messageKind) == kit::publicChat)
            say(*request.room, request.session.account().nick, request.params.text(kit::key::text),
                request.session.id());
    });
}

void say(const Room& room, const std::string& nick, const std::string& text, int speakerId) {
    const kit::Object message{
        {kit::key::messageKind, kit::publicChat},
        {kit::key::room, room.id()},
        {kit::key::sender, speakerId},
        {kit::key::text, text},
        {kit::key::params, kit::Object{{"send_name", nick}, {"send_from", "incomming-msg"}}}};
    for (Session* member : room.members())
        member->send(kit::action::publicMessage, message);
}

} // namespace practice
