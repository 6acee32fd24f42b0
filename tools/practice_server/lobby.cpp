/*
 * Answers the lobby's fixed requests and, after each reply about the user, sends the list of games
 * and the notice. The fixed replies are built once, in the constructor.
 */
#include "practice_server/lobby.h"

#include "practice_server/server.h"

namespace practice {
namespace {

constexpr std::pair<const char*, const char*> playRooms[] = {{"lobby.play_taixiu", "Room Minigame Tai Xiu"},
                                                             {"lobby.play_baucua", "Room Bau Cua"},
                                                             {"lobby.play_minipoker", "Room Mini Poker"},
                                                             {"lobby.play_xeng", "Room Xeng"}};

// The handler keeps its own copy of the reply, so the caller's temporary may go.
void answer(Server& server, const std::string& name, const kit::Object& reply) {
    server.on(name, [reply](const Request& request) { request.reply(reply); });
}

} // namespace

Lobby::Lobby(Server& server) : server_(server) {
    server.addRoom("Room Tai Xiu");
    for (const auto& [request, room] : playRooms)
        answer(server, request, {{"room_name", server.addRoom(room).name()}});

    answer(server, "lobby.get_external_link", {{"link", server.web().url(path::notice)}});
}

void Lobby::offerAll() {
    offer({10, 7, 0, 12, 4, 11, 8, 6, 2, 1, 3, 5, 18, 14, 17, 16, 15, 19, 23});
}

void Lobby::afterUserInfo(Session& session) {
    // The modules are asked anew each time, so games of modules added after the lobby would count
    // too. A list set by `offer` takes precedence.
    session.send("game_view", {{"game", offered_.value_or(server_.games())}});
    session.send("message_title", {{"admin_mesage", notice}, {"link_ad", server_.web().url(path::notice)}});
}

} // namespace practice
