/*
 * Runs a three-dice betting game for one room in an endless loop of timers: startMatch opens the
 * bets and schedules roll, which schedules both settle and the next startMatch. Bets are debited
 * from the account as they arrive and credited by settle if they win. stakes_ holds them by player
 * name and wallet, totals_ by wallet and symbol, and the two must change together. Invented house
 * stakes join both without touching any account.
 */
#include "practice_server/dice/bau_cua_room.h"

#include "practice_server/server.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace practice {
namespace {

constexpr char roomName[] = "Room Bau Cua";
constexpr char group[] = "baucua";
constexpr std::int64_t houseStakes[] = {1'000, 5'000, 10'000, 50'000};
/// Beyond this a stake is taken for a damaged request.
constexpr std::int64_t largestStake = 1'000'000'000'000;

// request("bet") gives "baucua.baucua_bet", while event("new_match") below gives
// "baucua_new_match" without the prefix.
std::string request(const char* word) {
    return std::string(group) + "." + group + "_" + word;
}

std::string event(const char* word) {
    return std::string(group) + "_" + word;
}

std::vector<std::int64_t> longs(const BauCuaRoom::Stakes& stakes) {
    return {stakes.begin(), stakes.end()};
}

/// What a stake on each symbol brings back: itself and once more for each die that shows the symbol.
std::int64_t returned(const BauCuaRoom::Stakes& stakes, const BauCuaRoom::Dice& dice) {
    // With dice 2, 2, 5, a stake of 1,000 on symbol 2 brings back 1,000 * (1 + 2) = 3,000, and one
    // on symbol 4 brings back nothing.
    std::int64_t total = 0;
    for (int symbol = 0; symbol < BauCuaRoom::symbolCount; ++symbol) {
        const auto shown = std::ranges::count(dice, symbol);
        if (shown > 0)
            total += stakes[symbol] * (1 + shown);
    }
    return total;
}

// The log rows carry plain ints, so 3,000,000,000 is cut to 2,147,483,647 instead of wrapping.
// There is no lower bound, as the amounts passed in are never negative.
int clampedInt(std::int64_t amount) {
    return static_cast<int>(std::min<std::int64_t>(amount, std::numeric_limits<int>::max()));
}

// Returns a reference into the account, so that callers debit and credit the real balance.
std::int64_t& wallet(Account& account, BauCuaRoom::Wallet kind) {
    return kind == BauCuaRoom::coins ? account.coins : account.chips;
}

} // namespace

BauCuaRoom::BauCuaRoom(Server& server) : server_(server), room_(server.addRoom(roomName)) {
    room_.on(request("get_table_info"), [this](const Request& asked) { onTableInfo(asked); });
    room_.on(request("bet"), [this](const Request& asked) { onBet(asked); });
    room_.on(request("leave_room"), [this](const Request& asked) { onLeaveRoom(asked); });
    // A leave of a room that the player is no longer in is answered all the same.
    server.on(request("leave_room"), [this](const Request& asked) { onLeaveRoom(asked); });
    // Registered on the server and not on the room, so the log can be asked for from outside it.
    server.on("lobby.get_log_baucua", [this](const Request& asked) { onLog(asked); });
    server.timers().every(this, "house", houseStakeSeconds, [this](float) { stakeForHouse(); });
    startMatch();
}

// The timer callbacks hold this, so they must not outlive the room object.
BauCuaRoom::~BauCuaRoom() {
    server_.timers().cancelAll(this);
}

BauCuaRoom::Stakes BauCuaRoom::stakesOf(const std::string& player, Wallet wallet) const {
    const auto found = stakes_.find(player);
    return found == stakes_.end() ? Stakes{} : found->second.stakes[wallet];
}

// Clears the stakes, so settle has to run first for the match before to be paid.
void BauCuaRoom::startMatch() {
    match_ += 1;
    betting_ = true;
    phaseEnds_ = server_.now() + bettingSeconds;
    stakes_.clear();
    totals_ = {};
    room_.broadcast(event("new_match"),
                    {{"t", static_cast<int>(bettingSeconds)}, {"im", std::int64_t{match_}}});
    server_.timers().after(this, "roll", bettingSeconds, [this] {
        std::uniform_int_distribution<int> face(0, symbolCount - 1);
        // Braces evaluate the three throws from left to right, so the same generator state always
        // gives the same dice in the same order.
        roll({face(server_.dice()), face(server_.dice()), face(server_.dice())});
    });
}

// Stops all three pending steps first, since startMatch schedules its own roll and a leftover
// timer would fire into the new match. The "house" timer keeps running.
void BauCuaRoom::nextMatch() {
    server_.timers().cancel(this, "settle");
    server_.timers().cancel(this, "next");
    server_.timers().cancel(this, "roll");
    startMatch();
}

void BauCuaRoom::roll(Dice dice) {
    // Needed when roll is called ahead of the clock: the pending timer would otherwise throw a
    // second time in the same match.
    server_.timers().cancel(this, "roll");
    dice_ = dice;
    betting_ = false;
    phaseEnds_ = server_.now() + resultSeconds;
    history_.push_back(dice);
    while (history_.size() > historyLength)
        history_.pop_front();
    // Taken after the push, so the history and symbol counts sent with the result already include
    // this throw.
    kit::Object result = history();
    result.put("items", std::vector<int>(dice.begin(), dice.end()));
    room_.broadcast(event("result_match"), result);
    // Both delays count from the roll, and settle must come before "next", because startMatch
    // empties stakes_.
    server_.timers().after(this, "settle", settleSeconds, [this] { settle(); });
    server_.timers().after(this, "next", resultSeconds, [this] { startMatch(); });
}

bool BauCuaRoom::shaking() const {
    // phaseEnds_ - resultSeconds is the moment of the roll, so this holds from the roll until
    // settle is due.
    return !betting_ && server_.now() < phaseEnds_ - resultSeconds + settleSeconds;
}

void BauCuaRoom::settle() {
    std::map<std::string, std::array<std::int64_t, 2>> wins;
    for (const auto& [name, own] : stakes_) {
        // House stakes stand under names such as "house 7"; names without an account are passed
        // over. A player who has left the room is still paid.
        Account* account = server_.accounts().find(name);
        if (!account)
            continue;
        for (const Wallet kind : {coins, freeChips}) {
            const Stakes& stakes = own.stakes[kind];
            // An unused wallet gets no log row, while a losing one is logged with 0 received.
            // Betting from both wallets gives two rows.
            if (std::accumulate(stakes.begin(), stakes.end(), std::int64_t{0}) == 0)
                continue;
            const std::int64_t back = returned(stakes, dice_);
            wallet(*account, kind) += back;
            wins[name][kind] = back;
            logMatch(name, stakes, back);
        }
    }
    for (Session* member : room_.members()) {
        const Account& account = member->account();
        // Members who did not bet get zeros here, so everyone in the room receives the message.
        // The win fields hold the full return, stake included, not the net gain.
        const auto won = wins[account.name];
        member->send(event("finish_match"),
                     {{"m", account.coins},
                      {"free_chip_money", account.chips},
                      {"mw", won[coins]},
                      {"free_chip_win", won[freeChips]}},
                     &room_);
    }
}

// Reads match_ and dice_, so it must run before the next match begins. Newest rows come first, and
// the oldest fall off the back.
void BauCuaRoom::logMatch(const std::string& player, const Stakes& stakes, std::int64_t received) {
    std::deque<kit::Object>& log = logs_[player];
    log.push_front({{"session", match_},
                    {"gen_date", server_.date()},
                    {"dice1", dice_[0]},
                    {"dice2", dice_[1]},
                    {"dice3", dice_[2]},
                    {"bet_money", clampedInt(std::accumulate(stakes.begin(), stakes.end(), std::int64_t{0}))},
                    {"win_money", clampedInt(received)}});
    while (log.size() > logLength)
        log.pop_back();
}

void BauCuaRoom::stakeForHouse() {
    // The timer runs through all phases, so stakes are added only while bets are open and somebody
    // is there to see them.
    if (!betting_ || room_.members().empty())
        return;
    std::uniform_int_distribution<size_t> pick(0, std::size(houseStakes) - 1);
    std::uniform_int_distribution<int> symbol(0, symbolCount - 1);
    // The distribution needs its lower bound first, so freeChips must not be greater than coins.
    std::uniform_int_distribution<int> kind(freeChips, coins);
    // The counter gives each stake a name of its own, so none is added to an earlier one.
    const auto player = "house " + std::to_string(++houseStakes_);
    const Wallet chosen = static_cast<Wallet>(kind(server_.dice()));
    const int on = symbol(server_.dice());
    const std::int64_t amount = houseStakes[pick(server_.dice())];
    stakes_[player].stakes[chosen][on] += amount;
    totals_[chosen][on] += amount;
    announceTotals();
}

// Counts cover the matches still kept, oldest first: dice 2, 2, 5 add two to symbol 2 and one to
// symbol 5.
kit::Object BauCuaRoom::history() const {
    kit::Array matches;
    std::vector<int> counts(symbolCount, 0);
    for (const Dice& dice : history_) {
        matches.push_back(kit::Object{{"r", std::vector<int>(dice.begin(), dice.end())}});
        for (const int symbol : dice)
            counts[symbol] += 1;
    }
    return {{"hs", matches}, {"ihs", counts}};
}

void BauCuaRoom::announceTotals() const {
    room_.broadcast(event("update_match"),
                    {{"total_bets", longs(totals_[coins])}, {"total_bets_free", longs(totals_[freeChips])}});
}

void BauCuaRoom::onTableInfo(const Request& asked) {
    const Account& account = asked.session.account();
    kit::Object info = history();
    info.put("imp", betting_);
    info.put("m", account.coins);
    info.put("free_chip_money", account.chips);
    // Rounded to the nearest second: 4.6 left gives 5 and 4.3 gives 4, never below 0.
    info.put("tr", std::max(0, static_cast<int>(phaseEnds_ - server_.now() + 0.5)));
    info.put("unit_bets", std::vector<int>(unitBets.begin(), unitBets.end()));
    info.put("total_bets", longs(totals_[coins]));
    info.put("total_bets_free", longs(totals_[freeChips]));
    info.put("bets", longs(stakesOf(account.name, coins)));
    info.put("bets_free", longs(stakesOf(account.name, freeChips)));
    info.put("im", std::int64_t{match_});
    // During betting dice_ still holds the previous throw, so it is left out.
    if (!betting_)
        info.put("items", std::vector<int>(dice_.begin(), dice_.end()));
    asked.reply(info);
}

void BauCuaRoom::onBet(const Request& asked) {
    const int type = asked.params.integer("type", -1);
    auto refuse = [&](const char* reason) { asked.reply({{"is", false}, {"type", type}, {"r", reason}}); };
    if (!betting_)
        return refuse("Đã hết thời gian đặt cược, mời bạn chờ ván sau");
    const auto* added = asked.params.get<std::vector<std::int64_t>>("bets");
    // The null test must precede the size and range tests, which read the list. Negative stakes
    // are refused because they would lower a stake and raise the balance.
    if ((type != coins && type != freeChips) || !added || added->size() != symbolCount ||
        std::ranges::any_of(*added, [](std::int64_t stake) { return stake < 0 || stake > largestStake; }))
        return refuse("Số tiền đặt không hợp lệ");
    const std::int64_t sum = std::accumulate(added->begin(), added->end(), std::int64_t{0});
    if (sum == 0)
        return refuse("Số tiền đặt không hợp lệ");
    const auto kind = static_cast<Wallet>(type);
    Account& account = asked.session.account();
    std::int64_t& balance = wallet(account, kind);
    if (sum > balance)
        return refuse(kind == coins ? "Bạn không đủ xu để đặt" : "Bạn không đủ chip để đặt");
    // balance refers to the account itself, so "mr" in the reply is already the new amount.
    balance -= sum;
    Stakes& own = stakes_[account.name].stakes[kind];
    for (int symbol = 0; symbol < symbolCount; ++symbol) {
        // A further bet adds to the earlier ones, and "bets" in the reply carries the sums so far.
        own[symbol] += (*added)[symbol];
        totals_[kind][symbol] += (*added)[symbol];
    }
    asked.reply({{"is", true}, {"type", std::int64_t{type}}, {"mr", balance}, {"bets", longs(own)}});
    announceTotals();
}

void BauCuaRoom::onLeaveRoom(const Request& asked) {
    // Answered before the membership test, so a player who is already out gets a reply too.
    asked.reply({});
    if (asked.session.isIn(room_))
        server_.leave(asked.session, room_);
}

void BauCuaRoom::onLog(const Request& asked) {
    kit::Array rows;
    // A player without any logged match gets an empty list here and so an empty reply.
    for (const kit::Object& row : logs_[asked.session.account().name])
        rows.push_back(row);
    asked.reply({{"log_baucua", rows}});
}

} // namespace practice
