// The practice server on somebody else's clock. It prints its two ports; then each line read is a number of
// seconds to let pass, and is answered with an empty line; "where", which is answered with where the newest
// player is (see `describe`); or "fill", which seats as many bots at the newest player's table as leave one
// seat for them, and is answered with an empty line.
#include "practice_server/banker/roulette_table.h"
#include "practice_server/banker/xoc_dia_table.h"
#include "practice_server/dice/bau_cua_room.h"
#include "practice_server/dice/tai_xiu_rooms.h"
#include "practice_server/server.h"
#include "practice_server/tables/hall.h"

#include <fmt/core.h>

#include <iostream>
#include <limits>
#include <map>
#include <numeric>
#include <optional>

namespace {

/// What moves at the table while nothing is asked of the player, by the server's own phases.
std::string phaseOf(const practice::Table& table) {
    using practice::banker::RouletteTable, practice::banker::XocDiaTable;
    const auto* roulette = dynamic_cast<const RouletteTable*>(&table);
    if (roulette && roulette->phase() == RouletteTable::Phase::Spinning)
        return "wheel";
    const auto* xocDia = dynamic_cast<const XocDiaTable*>(&table);
    if (xocDia && xocDia->phase() == XocDiaTable::Phase::Shaking)
        return "shake";
    return table.playing() ? "match" : "still";
}

/// The Tài xỉu boards shake the bowl from the roll until they reveal the dice, this long after.
constexpr double taiXiuShakeSeconds = 4;

/// Of the dice boards, which are rooms of their own rather than the hall's tables: "shake" from the roll
/// until the dice show, "match" for the rest; none for another room.
std::optional<std::string> dicePhaseOf(practice::Server& server, const practice::Room& room) {
    using practice::BauCuaRoom, practice::TaiXiuRooms;
    auto& taiXiu = *server.find<TaiXiuRooms>();
    for (const TaiXiuRooms::Game* game : {&taiXiu.room(), &taiXiu.mini()}) {
        if (game->room == &room) {
            const double rolled = game->phaseEnds - TaiXiuRooms::resultSeconds;
            return !game->betting && server.now() < rolled + taiXiuShakeSeconds ? "shake" : "match";
        }
    }
    const auto& bauCua = *server.find<BauCuaRoom>();
    if (&bauCua.room() == &room)
        return bauCua.shaking() ? "shake" : "match";
    return std::nullopt;
}

/// The phase of the table or dice board that the player joined last; "none" when it is at neither.
std::string phaseOf(practice::Server& server, const practice::Session& player, const practice::Table* table) {
    if (table)
        return phaseOf(*table);
    const auto& rooms = player.rooms();
    for (auto room = rooms.rbegin(); room != rooms.rend(); ++room) {
        if (auto phase = dicePhaseOf(server, **room))
            return *phase;
    }
    return "none";
}

constexpr char listRequest[] = "lobby.get_full_list_table";

/// The room lists asked for so far, by session.
std::map<int, int> listsAsked;

void countLists(practice::Server& server) {
    for (const auto& request : server.tap().received(listRequest))
        ++listsAsked[request.sessionId];
    server.tap().forgetReceived();
}

/// The newest player, if anybody is logged in.
practice::Session* newestPlayer(practice::Server& server) {
    const auto sessions = server.sessions();
    return sessions.empty() ? nullptr : sessions.back();
}

/// The table of the room that the player joined last among those it is still in: a room that the server
/// keeps it in after it was put out of a table is older.
practice::Table* newestTable(practice::Server& server, const practice::Session& player) {
    const auto& rooms = player.rooms();
    for (auto room = rooms.rbegin(); room != rooms.rend(); ++room) {
        if (practice::Table* table = server.find<practice::Hall>()->tableOf(*room))
            return table;
    }
    return nullptr;
}

/// "rooms=A|B seat=S seated=N seats=T lists=L matches=M money=C phase=P", tab-separated: the rooms that the
/// player is in, in the order joined; the seat at its table (-1 for none); how many sit at that table, and of
/// how many seats; the room lists that it has asked for; the matches that its account has played at tables;
/// its coins and chips added up, which every stake and spin changes; and the phase of its table or dice
/// board. "nobody" when nobody is logged in.
std::string describe(practice::Server& server) {
    practice::Session* newest = newestPlayer(server);
    if (!newest)
        return "nobody";
    practice::Session& player = *newest;
    std::string rooms;
    for (const practice::Room* room : player.rooms())
        rooms += (rooms.empty() ? "" : "|") + room->name();
    const practice::Table* table = newestTable(server, player);
    const practice::Account& account = player.account();
    const int matches = std::accumulate(account.games.begin(), account.games.end(), 0,
                                        [](int sum, const auto& game) { return sum + game.second.matches; });
    return fmt::format("rooms={}\tseat={}\tseated={}\tseats={}\tlists={}\tmatches={}\tmoney={}\tphase={}",
                       rooms, table ? table->seatOf(player) : -1, table ? table->players().size() : 0,
                       table ? table->setup().seats.size() : 0, listsAsked[player.id()], matches,
                       account.coins + account.chips, phaseOf(server, player, table));
}

/// The table keeps a bot in every seat but the one that the newest player takes or has taken.
void fill(practice::Server& server) {
    practice::Session* player = newestPlayer(server);
    practice::Table* table = player ? newestTable(server, *player) : nullptr;
    if (table)
        table->setBots(static_cast<int>(table->setup().seats.size()));
}

} // namespace

int main() {
    // Its time runs many times faster than the client's line watch polls, which then takes the long gaps for
    // a computer that slept and sends no pings: a quiet player is never closed here for being idle.
    practice::Server server({.idleSeconds = std::numeric_limits<double>::infinity(), .recordRequests = true});
    std::cout << server.port() << ' ' << server.web().port() << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
        if (line == "where")
            std::cout << describe(server) << std::endl;
        else if (line == "fill")
            fill(server), std::cout << std::endl;
        else
            server.poll(std::stof(line)), countLists(server), std::cout << std::endl;
    }
}
