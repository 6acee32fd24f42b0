/*
 * Plays a peer's part at a practice table, settling the line after each request, join or clock
 * step so that the next check sees its effects.
 */
#include "support/line/table_steps.h"

#include "practice_server/room.h"

namespace test {

void sendToTable(Line& line, Peer& peer, const practice::Room& room, const std::string& command,
                 kit::Object params) {
    peer.client.sendExtension("game." + command, std::move(params), room.id());
    line.settle();
}

Peer& enterTable(Line& line, const practice::Room& room, const std::string& name) {
    Peer& peer = line.logIn(name);
    peer.client.joinRoom(room.name());
    line.settle();
    sendToTable(line, peer, room, "get_table_info");
    return peer;
}

void pollFor(practice::Server& server, Line& line, float seconds, float step) {
    // One second in steps of 0.25 polls the server four times; a remainder shorter than a step
    // still costs a whole one.
    for (; seconds > 0; seconds -= step) {
        server.poll(step);
        line.settle();
    }
}

} // namespace test
