/*
 * Keeps the tables of all games in one list, in the order added, and finds them by game, session
 * or room by searching it. Lobby requests read that list to show tables or to name one to join,
 * but seat nobody: that is left to the handlers of the table's own room. Invitations take two
 * steps, a list of guests and then a pick by name, and each step works out the guests afresh. A
 * picked person gets a message, while a picked bot is handed to the table.
 */
#include "practice_server/tables/hall.h"

#include <algorithm>
#include <set>

namespace practice {

// The handlers capture this, so the hall must stay at its address for as long as the server can
// call them.
Hall::Hall(Server& server) : server_(server), bots_(server.web()) {
    server.on("lobby.get_full_list_table", [this](const Request& request) { onList(request); });
    server.on("lobby.quick_play", [this](const Request& request) { onQuickPlay(request); });
    server.on("game.get_list_invite", [this](const Request& request) { onInviteList(request); });
    server.on("game.game_invite", [this](const Request& request) { onInvite(request); });
}

// Only what differs between the tables is listed here. The loop below numbers them by position, so
// reordering the entries renumbers the tables: the locked one is number 5, those for few are 3 and
// 7.
std::vector<TableSetup> Hall::usualTables(const TableShape& shape) {
    // The empty seat lists stand for the tables for few.
    std::vector<TableSetup> tables{{.fee = 1'000, .bots = 3},
                                   {.fee = 1'000},
                                   {.fee = 1'000, .seats = {}, .bots = 1},
                                   {.fee = 2'000, .bots = 3, .busy = true},
                                   {.fee = 2'000, .password = lockedTablePassword, .bots = 2},
                                   {.fee = 5'000, .bots = 2},
                                   {.fee = 5'000, .seats = {}},
                                   {.fee = 10'000, .bots = 1},
                                   {.fee = 20'000, .bots = 2, .busy = true},
                                   {.fee = 500'000, .bots = 2}};
    int number = 0;
    for (TableSetup& table : tables) {
        table.gameId = shape.gameId;
        table.number = ++number;
        // With seats {0, 1, 2, 3} and fewSeats {0, 2}, table 3 gets two seats and table 1 gets
        // four. A shape without fewSeats falls back to the full list, because Table throws on a
        // setup that has no seats.
        const bool forFew = table.seats.empty() && !shape.fewSeats.empty();
        table.seats = forFew ? shape.fewSeats : shape.seats;
        table.houseSeats = shape.houseSeats;
    }
    return tables;
}

std::vector<int> Hall::games() const {
    std::vector<int> ids;
    for (const auto& table : tables_) {
        if (std::ranges::count(ids, table->setup().gameId) == 0)
            ids.push_back(table->setup().gameId);
    }
    return ids;
}

std::vector<Table*> Hall::tablesOf(int gameId) const {
    std::vector<Table*> found;
    for (const auto& table : tables_) {
        if (table->setup().gameId == gameId)
            found.push_back(table.get());
    }
    return found;
}

Table* Hall::table(int gameId, int number) const {
    const auto tables = tablesOf(gameId);
    const auto found =
        std::ranges::find(tables, number, [](const Table* table) { return table->setup().number; });
    return found == tables.end() ? nullptr : *found;
}

// Goes by the room and not by a seat, so somebody who only watches counts as being at the table.
Table* Hall::tableOf(const Session& session) const {
    const auto found =
        std::ranges::find_if(tables_, [&](const auto& table) { return session.isIn(table->room()); });
    return found == tables_.end() ? nullptr : found->get();
}

// Compares addresses, so a null room, or one that belongs to no table, gives null.
Table* Hall::tableOf(const Room* room) const {
    const auto found = std::ranges::find(tables_, room, [](const auto& table) { return &table->room(); });
    return found == tables_.end() ? nullptr : found->get();
}

void Hall::invite(Session& guest, const Table& table, const std::string& inviterNick) {
    guest.send("game_invite", {{"game_id", table.setup().gameId},
                               {"user_invite", inviterNick},
                               {"table_fee", table.setup().fee},
                               {"title", table.setup().number},
                               {"room_name", table.room().name()},
                               {"is_lock", !table.room().password.empty()}});
}

void Hall::onLeave(Session& session, Room& room) {
    // A room that is no table's is passed over.
    if (Table* table = tableOf(&room))
        table->onLeave(session);
}

void Hall::onList(const Request& request) const {
    kit::Array rooms;
    // The set sorts the fees and drops repeats: three tables at 1'000 and two at 2'000 give one
    // entry each.
    std::set<int> fees;
    for (const Table* table : tablesOf(request.params.integer("game_id"))) {
        rooms.emplace_back(table->listing());
        fees.insert(table->setup().fee);
    }
    const Account& account = request.session.account();
    // The round brackets matter in the fee list: with braces, the vector would be deduced to hold
    // the two iterators instead of the fees.
    request.reply({{"list_rooms", std::move(rooms)},
                   {"list_table_fee", std::vector(fees.begin(), fees.end())},
                   {"money", account.coins},
                   {"free_chip_money", account.chips}});
}

void Hall::onQuickPlay(const Request& request) const {
    const auto tables = tablesOf(request.params.integer("game_id"));
    // Takes the first fit in the order added, which among the usual tables is the cheapest. The
    // lock is read from the room, since the host can change the password there after the setup. No
    // seat is held for the player, so it may be taken before they ask for it.
    const auto found = std::ranges::find_if(tables, [&](const Table* table) {
        return table->room().password.empty() && !table->freeSeats().empty() && !table->setup().chips &&
               table->admits(request.session.account());
    });
    const bool isFound = found != tables.end();
    request.reply({{"is_found", isFound}, {"room_name", isFound ? (*found)->room().name() : std::string()}});
}

// Lists the people who are logged in and in no table's room, then five idle bots. Asking for idle
// bots hires more when too few are free, but does not take them out of the pool.
std::vector<Account*> Hall::invitable() {
    constexpr size_t botsOffered = 5;
    std::vector<Account*> accounts;
    for (Session* session : server_.sessions()) {
        if (!session->anonymous() && !tableOf(*session))
            accounts.push_back(&session->account());
    }
    std::ranges::copy(bots_.idle(botsOffered), std::back_inserter(accounts));
    return accounts;
}

void Hall::onInviteList(const Request& request) {
    kit::Array players;
    for (const Account* account : invitable())
        players.emplace_back(
            kit::Object{{"name", account->name}, {"user_nick", account->nick}, {"money", account->coins}});
    request.reply({{"list_invite", std::move(players)}});
}

void Hall::onInvite(const Request& request) {
    Table* table = tableOf(request.room);
    // Worked out again rather than remembered, so a person who has gone to a table since the list
    // was shown is no longer found, and nothing is sent.
    const auto accounts = invitable();
    const auto guest = std::ranges::find(accounts, request.params.text("name"), &Account::name);
    if (!table || guest == accounts.end())
        return;
    // An account without a session is a bot here, and the table is told to expect it instead.
    if (Session* session = server_.sessionOf(**guest))
        invite(*session, *table, request.session.account().nick);
    else
        table->expectBot(**guest);
}

} // namespace practice
