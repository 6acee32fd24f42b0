// Seats, host and banker.
#include "practice_server/tables/table.h"

#include "practice_server/tables/bots.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace practice {
namespace {

/// A referee that asks for more seats than a table has, or for a seat twice, is told so at start.
TableSetup checked(TableSetup setup) {
    // Player and house seats are checked as one list, since a number may not be in both: seats {0,
    // 1, 2} with house seat {2} sort to 0, 1, 2, 2, and the equal neighbours throw.
    std::vector<int> numbers = setup.seats;
    numbers.insert(numbers.end(), setup.houseSeats.begin(), setup.houseSeats.end());
    std::ranges::sort(numbers);
    // The test for no seats comes first, so that front() is not called on an empty list. The limit
    // of mostSeats applies to the player seats alone.
    if (setup.seats.empty() || setup.seats.size() > TableSetup::mostSeats || numbers.front() < 0 ||
        std::ranges::adjacent_find(numbers) != numbers.end())
        throw std::invalid_argument(fmt::format("the table {} of game {} has seats {} and house seats {}",
                                                setup.number, setup.gameId, setup.seats, setup.houseSeats));
    return setup;
}

} // namespace

// The room's name is built from setup_, as in table_4_3 for table 3 of game 4, so setup_ has to be
// initialised before room_. A setup that checked() rejects throws before any room is added.
Table::Table(Server& server, Bots& bots, TableSetup setup, TableRules rules)
    : server_(server), bots_(bots), setup_(checked(std::move(setup))), rules_(std::move(rules)),
      room_(server.addRoom(fmt::format("table_{}_{}", setup_.gameId, setup_.number))) {
    room_.on("game.get_table_info", [this](const Request& request) { onTableInfo(request); });
    room_.on("game.choose_seat", [this](const Request& request) { onChooseSeat(request); });
    room_.on("game.player_seat", [this](const Request& request) { onPlayerSeat(request); });
    room_.on("game.ready", [this](const Request& request) { onReady(request); });
    room_.on("game.set_room_pass", [this](const Request& request) { onSetPassword(request); });
    // For somebody who only watches, seatOf gives noSeat, and unseat returns at once.
    room_.on("game.stand_up",
             [this](const Request& request) { unseat(seatOf(request.session), LeaveReason::StoodUp); });
    room_.on("game.leave_room", [this](const Request& request) {
        // While still in the room, so that the leaver hears of it too.
        unseat(seatOf(request.session), LeaveReason::LeftRoom);
        server_.leave(request.session, room_);
    });
    // The exchange requests are registered only at tables where players bring a stack; at others
    // the room has no handler for them from here.
    if (stacks()) {
        room_.on("game.request_exchange_money", [this](const Request& request) { onAskTopUp(request); });
        room_.on("game.exchange_money", [this](const Request& request) { onTopUp(request); });
    }
    // From here on the room's copy is the one that counts: onSetPassword changes it and leaves
    // setup_ as it was.
    room_.password = setup_.password;
    // Runs until moveOneBot returns false, so it must do so at some point or the constructor never
    // ends.
    while (moveOneBot()) {
    }
}

Table::~Table() {
    // Timers registered under this table must not fire once it is gone.
    server_.timers().cancelAll(this);
}

// Compares session addresses. A bot's entry has a null session and so never matches.
int Table::seatOf(const Session& session) const {
    const auto found =
        std::ranges::find_if(players_, [&](const auto& entry) { return entry.second.session == &session; });
    return found == players_.end() ? noSeat : found->first;
}

// Where a player can be banker, the host is the banker. Without such a rule, or while there is no
// host, the first house seat is, and noSeat if the table has none.
int Table::banker() const {
    if (rules_.banker && host_ != noSeat)
        return host_;
    return setup_.houseSeats.empty() ? noSeat : setup_.houseSeats.front();
}

bool Table::isHouse(int seat) const {
    return std::ranges::count(setup_.houseSeats, seat) > 0;
}

// Starts from the player seats, so a house seat is never offered.
std::vector<int> Table::freeSeats() const {
    std::vector<int> free = setup_.seats;
    std::erase_if(free, [this](int seat) { return players_.contains(seat); });
    return free;
}

kit::Object Table::listing() const {
    // Bots count among the players here, and the lock follows the room's current password.
    return {{"number_players", static_cast<int>(players_.size())},
            {"max_player", static_cast<int>(setup_.seats.size())},
            {"title", setup_.number},
            {"table_fee", setup_.fee},
            {"min_join_money", static_cast<int>(minimumMoney())},
            {"bet_min", setup_.fee},
            {"bet_max", static_cast<int>(minimumMoney())},
            {"room_name", room_.name()},
            {"is_lock", !room_.password.empty()},
            {"is_vip", false},
            {"type", setup_.chips ? 0 : 1}};
}

void Table::onLeave(Session& session) {
    unseat(seatOf(session), LeaveReason::LeftRoom);
    // Relies on the session being out of the room's members by now; otherwise the last person to
    // go would not put the table to sleep.
    if (room_.members().empty())
        fallAsleep();
    else
        adjustBots();
}

void Table::onTableInfo(const Request& request) {
    // True for the first request since the table was last asleep. A busy table then starts in the
    // middle of a game, before the players are described, so that the reply already shows that
    // game.
    const bool waking = !std::exchange(awake_, true);
    if (waking && setup_.busy && enoughPlayers() && !players_.empty()) {
        playing_ = true;
        startUnderWay();
    }
    const Account& account = request.session.account();
    kit::Array listed;
    for (const auto& [seat, _] : players_)
        listed.emplace_back(describePlayer(seat));
    // The families read the own avatar under either name.
    kit::Object info{
        {"host_id", host_},
        {"is_playing", playing_},
        {"table_fee", setup_.fee},
        {"list_players", std::move(listed)},
        {"player_info", kit::Object{{"user_id", rules_.numbersAccounts ? kit::Value{account.number}
                                                                       : kit::Value{account.name}},
                                    {"nick_name", account.nick},
                                    {"avatar", account.avatar},
                                    {"avatar_img", account.avatar},
                                    {"is_vip", account.vipLevel > 0 ? 1 : 0}}}};
    if (auto match = describeMatch())
        info.put("match_info", std::move(*match));
    // Comes last, so that it works on an object with all the common fields in place.
    describeTable(info);
    request.session.send(rules_.tableInfoReply, std::move(info), &room_);

    // Follows the reply, so that the newcomer knows the table before hearing of a match. A table
    // that has just started under way is playing and skips this.
    if (waking && !playing_ && enoughPlayers())
        announceMatch();
    adjustBots();
}

// Gives the reason for a refusal, or an empty string when the seat may be taken. A request without
// a seat number falls back to noSeat, which is never among the free seats.
std::string Table::refusalOfSeat(const Request& request) const {
    if (seatOf(request.session) != noSeat)
        return "Bạn đã có chỗ ngồi ở bàn này.";
    if (std::ranges::count(freeSeats(), request.params.integer("seat", noSeat)) == 0)
        return "Chỗ này đã có người ngồi.";
    return admits(request.session.account()) ? "" : "Bạn không đủ tiền để ngồi bàn này.";
}

// Only tells whether the seat could be had and, at a table with stacks, how much may be brought.
// Nothing is reserved, which is why onPlayerSeat checks everything again.
void Table::onChooseSeat(const Request& request) {
    const std::string refusal = refusalOfSeat(request);
    kit::Object reply{
        {"can_seat", refusal.empty() ? 1 : 0}, {"seat", request.params.integer("seat")}, {"des", refusal}};
    if (stacks() && refusal.empty()) {
        const auto [least, most] = buyInRange(request.session.account());
        reply.put("total_money", purse(request.session.account()))
            .put("money_join_min", least)
            .put("money_join_max", most);
    }
    request.reply(std::move(reply));
}

void Table::onPlayerSeat(const Request& request) {
    if (const std::string refusal = refusalOfSeat(request); !refusal.empty())
        return request.reply({{"can_seat", 0}, {"des", refusal}});
    Account& account = request.session.account();
    std::int64_t stack = 0;
    if (stacks()) {
        // A client that names no amount brings the least.
        const auto [least, most] = buyInRange(account);
        // With a range of 20'000 to 100'000, a request for 5'000 brings 20'000 and one for 150'000
        // brings 100'000. The amount moves from the purse to the stack, and unseat moves back what
        // is left.
        stack = std::clamp(request.params.number("money_join", least), least, most);
        purse(account) -= stack;
    }
    // Also for a client that never asked to see the table.
    awake_ = true;
    // Must come after awake_ is set, because seat() announces no match at a sleeping table.
    seat(request.params.integer("seat"), account, &request.session, stack);
    adjustBots();
}

void Table::onSetPassword(const Request& request) {
    const std::string& password = request.params.text("pass");
    // Without the first test, a watcher at a table with no host would pass, since both sides would
    // be noSeat.
    const bool allowed = host_ != noSeat && seatOf(request.session) == host_;
    if (allowed)
        room_.password = password;
    request.reply({{"pass", password}, {"is_success", allowed}});
}

// Expects a free seat, as an entry already there would be overwritten along with its stack, and a
// stack that the caller has already taken from the purse. A null session means a bot.
void Table::seat(int seat, Account& account, Session* session, std::int64_t stack) {
    players_[seat] = {.account = &account, .session = session, .stack = stack};
    // The first to sit becomes host, except where the host is the banker, who is set through
    // setBanker.
    if (host_ == noSeat && !rules_.banker)
        host_ = seat;
    if (session) {
        kit::Object reply{{"can_seat", 1},
                          {"seat", seat},
                          {"host_id", host_},
                          {"is_playing", playing_},
                          {"state", 0},
                          {"avatar", account.avatar},
                          {"total_money", balance(seat)}};
        if (stacks())
            reply.put("money_join", stack);
        session->send("player_seat", std::move(reply), &room_);
    }
    room_.broadcast("new_player",
                    {{"player_seat", seat},
                     {"user_id", userId(account)},
                     {"name", account.nick},
                     {"player_money", balance(seat)},
                     {"player_state", 0},
                     {"player_avatar", account.avatar},
                     {"host_id", host_}},
                    session);
    if (!awake_ || playing_)
        return;
    // A count that runs goes on: whoever sees it sees when the deal comes.
    if (!dealDue_ && (session || std::ssize(players_) == std::max(rules_.fewestPlayers, 2)))
        announceMatch();
    else
        reviewCountdown();
}

void Table::botLeaves(int seat) {
    // The seat may be empty or a person's by the time of the call, and both are left alone.
    if (players_.contains(seat) && isBot(seat))
        unseat(seat, LeaveReason::LeftRoom);
}

// The one way out of a seat. The order matters: the forfeit needs the player still in place and
// may change the stack, the money goes back before the entry is erased, and the host is chosen
// after it, so that the leaver cannot be picked again.
void Table::unseat(int seat, LeaveReason reason) {
    if (!players_.contains(seat))
        return;
    const bool tookPart = takesPart(seat);
    if (tookPart)
        forfeit(seat);
    Player& player = players_.at(seat);
    // Returns the stack and any top-up not yet added to it: 30'000 and 10'000 put 40'000 back in
    // the purse.
    purse(*player.account) += player.stack + player.topUp;
    // Back in the pool before adjustBots runs below, so this bot can be picked again there.
    if (isBot(seat))
        bots_.release(*player.account);
    players_.erase(seat);
    // The number sent for idling comes from the rules; the other reasons go out as their enum
    // values.
    kit::Object notice{
        {"seat", seat},
        {"reason", reason == LeaveReason::Idle ? rules_.idleReason : static_cast<int>(reason)}};
    if (rules_.explainsLeaving && reason == LeaveReason::Idle)
        notice.put("message", "Bạn đã bị mời ra vì không thao tác.");
    else if (rules_.explainsLeaving && reason == LeaveReason::NoMoney)
        notice.put("message", "Bạn không đủ tiền để chơi tiếp.");
    room_.broadcast("player_leave", std::move(notice));

    if (seat == host_)
        chooseHost();
    // A game that lost one of its players goes on without them, after everyone has heard of the
    // leave and of a new host. Between games, one player fewer may matter to the countdown
    // instead.
    if (tookPart)
        goOnWithout(seat);
    else if (awake_ && !playing_)
        reviewCountdown();
    adjustBots();
}

// Prefers a person and falls back to a bot only when no person sits. Where the host is the banker,
// the place is left empty rather than passed on.
void Table::chooseHost() {
    if (rules_.banker)
        return setBanker(noSeat);
    const auto person =
        std::ranges::find_if(players_, [](const auto& entry) { return entry.second.session; });
    host_ = person != players_.end() ? person->first : players_.empty() ? noSeat : players_.begin()->first;
    room_.broadcast("update_host", {{"host_id", host_}, {"is_playing", playing_}});
}

// Gives the number as text, whereas the player_info of onTableInfo carries it as a number.
std::string Table::userId(const Account& account) const {
    return rules_.numbersAccounts ? std::to_string(account.number) : account.name;
}

// Needs a taken seat, since at() throws on an empty one. The state is 1 only for those in the
// current game, so somebody who sat down during it shows 0.
kit::Object Table::describePlayer(int seat) const {
    const Account& account = *players_.at(seat).account;
    return {{"seat", seat},           {"user_id", userId(account)},       {"nick", account.nick},
            {"money", balance(seat)}, {"state", takesPart(seat) ? 1 : 0}, {"avatar", account.avatar}};
}

void Table::announceStates() const {
    kit::Array states;
    // Here the state follows playing_ for all seats alike, so playing_ has to be up to date before
    // the call.
    for (const auto& [seat, _] : players_)
        states.emplace_back(
            kit::Object{{"seat", seat}, {"state", playing_ ? 1 : 0}, {"money", balance(seat)}});
    room_.broadcast("update_state", {{rules_.statesKey, std::move(states)}});
}

void Table::setBanker(int seat, const kit::Object& notice, const std::string& command) {
    host_ = seat;
    // Works on a copy, to which the new host is added; the caller's notice stays as it was.
    kit::Object update = notice;
    update.put("host_id", host_).put("is_playing", playing_);
    room_.broadcast(command, update);
}

int Table::countPeople() const {
    return static_cast<int>(
        std::ranges::count_if(players_, [](const auto& entry) { return entry.second.session; }));
}

// Marks the seat's stake as won if it has one, and counts the win either way. Levels start at 1,
// so the win number 2 × winsPerLevel announces level 3; a bot's wins are counted but not
// announced.
void Table::countWin(int seat) {
    if (const auto stake = stakes_.find(seat); stake != stakes_.end())
        stake->second.won = true;
    const int wins = ++players_.at(seat).wins;
    if (!isBot(seat) && wins % winsPerLevel == 0)
        room_.broadcast("new_level", {{"seat", seat}, {"new_level", 1 + wins / winsPerLevel}});
}

// Counts misses in a row: after two misses, one turn taken sets the count to 0, and the next miss
// makes it 1.
void Table::countTurn(int seat, bool missed) {
    int& missedTurns = players_.at(seat).missedTurns;
    missedTurns = missed ? missedTurns + 1 : 0;
}

} // namespace practice
