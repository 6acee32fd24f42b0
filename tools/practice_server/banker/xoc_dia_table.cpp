/*
 * Runs a betting match on the clock as a chain of phases: shaking, betting, a selling phase if a
 * seat holds the bank, then the result, with each phase announced to the room. Stakes leave a
 * player's balance the moment they are placed, so taking back, selling a door and winning all
 * credit money, while losing moves nothing more. stakes_ is the one record of open bets, and door
 * totals are summed from it whenever they are sent. Bots go through the same refusal, placing and
 * selling code as clients.
 */
#include "practice_server/banker/xoc_dia_table.h"

#include "games/banker/rules/doors.h"
#include "practice_server/banker/dealer_games.h"
#include "practice_server/banker/roulette_table.h"
#include "practice_server/tables/hall.h"
#include "practice_server/times.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <utility>

namespace practice::banker {
namespace {

using xocdia::doorCount;
using xocdia::doorOrder;
using xocdia::doors;

constexpr int xocDiaId = 11;
constexpr int rouletteId = 17;
/// The "cua" of the host's sale that balances even against odd.
constexpr int balanceCua = 2;
/// Bots bet within this part of the betting time, at most this many times each.
constexpr float botsFrom = 1.5f;
// 15 - 2 = 13 seconds, which leaves a gap before closeBets ends the betting.
constexpr float botsUntil = XocDiaTable::betSeconds - 2;
constexpr int mostBotBets = 3;
/// In a hundred: how often a banking bot balances.
constexpr int botBalances = 40;

/// The list of one entry per door, in the order of the server's lists.
std::vector<std::int64_t> inListOrder(const XocDiaTable::Stakes& byDoor) {
    // Stakes are indexed by door key, but the messages list them in doorOrder, so an array must
    // pass through here before it is sent.
    std::vector<std::int64_t> list;
    for (int door : doorOrder)
        list.push_back(byDoor[static_cast<size_t>(door)]);
    return list;
}

// Idle would also come out as 5, but describeMatch returns before asking for it.
int gameState(XocDiaTable::Phase phase) {
    switch (phase) {
    case XocDiaTable::Phase::Shaking:
        return 2;
    case XocDiaTable::Phase::Betting:
        return 3;
    case XocDiaTable::Phase::Selling:
        return 4;
    default:
        return 5;
    }
}

} // namespace

void addGames(Hall& hall) {
    hall.addGame<XocDiaTable>(bankedShape(xocDiaId));
    hall.addGame<RouletteTable>(bankedShape(rouletteId));
    addDealerGames(hall);
}

XocDiaTable::XocDiaTable(Server& server, Bots& bots, TableSetup setup)
    : BankedTable(server, bots, std::move(setup), shakeSeconds) {
    room().on("game.bet", [this](const Request& request) { onBet(request); });
    room().on("game.dat_lai", [this](const Request& request) { onTakeBack(request); });
    room().on("game.player_ban_cua", [this](const Request& request) { onSell(request); });
}

// Returns a copy, all zeros for a seat without bets. takeBack relies on the copy, since it erases
// the entry afterwards.
XocDiaTable::Stakes XocDiaTable::stakes(int seat) const {
    const auto found = stakes_.find(seat);
    return found == stakes_.end() ? Stakes{} : found->second;
}

// Summed afresh on each call, so there is no running total to keep in step when stakes_ changes.
XocDiaTable::Stakes XocDiaTable::totals() const {
    Stakes sum{};
    for (const auto& [_, stakes] : stakes_) {
        for (size_t door = 0; door < doorCount; ++door)
            sum[door] += stakes[door];
    }
    return sum;
}

// An entry in stakes_ is enough, even one that giveBackOnDoor has reduced to zeros; takeBack
// erases the entry, and the seat then no longer takes part. The host has no stake and counts from
// the shaking onwards.
bool XocDiaTable::takesPart(int seat) const {
    return stakes_.contains(seat) || (phase_ != Phase::Idle && seat == host());
}

kit::Object XocDiaTable::withTotals(kit::Object object) const {
    const Stakes sum = totals();
    for (const xocdia::Door& door : doors)
        object.put(std::string(door.totalKey), sum[static_cast<size_t>(door.key)]);
    return object;
}

std::optional<kit::Object> XocDiaTable::describeMatch() const {
    if (phase_ == Phase::Idle)
        return std::nullopt;
    // Rounded up and held at zero: 2.1 seconds left are shown as 3, and a phase just past its end
    // as 0.
    const auto left = static_cast<int>(std::ceil(std::max(0.0, phaseEnds_ - server_.now())));
    return withTotals({{"game_state", gameState(phase_)}, {"time_remain", left}});
}

void XocDiaTable::clearMatch() {
    phase_ = Phase::Idle;
    stakes_.clear();
    cancelBotBets();
}

// The course of a match

void XocDiaTable::announceCountdown(float seconds) {
    // The bank changes hands before betting opens, because refusalOfBet turns the host away from
    // the doors.
    changeBank();
    enter(Phase::Shaking, seconds);
    room().broadcast("new_match", {{"time", milliseconds(seconds)}});
}

// Only records the phase and its end for the checks and describeMatch. The caller must schedule
// the following step itself, with the same length.
void XocDiaTable::enter(Phase phase, float seconds) {
    phase_ = phase;
    phaseEnds_ = server_.now() + seconds;
}

void XocDiaTable::deal() {
    enter(Phase::Betting, betSeconds);
    room().broadcast("begin_bet", {{"time", milliseconds(betSeconds)}});
    scheduleBotBets(botsFrom, botsUntil, mostBotBets, [this](int seat) { botBet(seat); });
    next(betSeconds, [this] { closeBets(); });
}

void XocDiaTable::closeBets() {
    room().broadcast("update_bet_money", withTotals({}));
    // Without a host nobody could sell, so the result follows at once and the Selling phase is
    // skipped.
    if (host() == noSeat)
        return reveal();
    enter(Phase::Selling, sellSeconds);
    room().broadcast("ban_cua", {{"time", milliseconds(sellSeconds)}, {"host_id", host()}});
    if (isBot(host()))
        server_.timers().after(this, "bots", thinkingTime(), [this] { botSells(); });
    next(sellSeconds, [this] { reveal(); });
}

// Draws the number of white counters, pays each door and then squares the host with the opposite
// of what the players won or lost together.
void XocDiaTable::reveal() {
    enter(Phase::Result, resultSeconds);
    int white = 0;
    // The exchange empties fixedWhite_, so a fixed result serves one match; a number out of range
    // is clamped to 0..coinCount.
    if (fixedWhite_)
        white = std::clamp(*std::exchange(fixedWhite_, std::nullopt), 0, xocdia::coinCount);
    else
        for (int coin = 0; coin < xocdia::coinCount; ++coin)
            white += std::bernoulli_distribution(0.5)(server_.dice()) ? 1 : 0;

    kit::Array results;
    std::int64_t bank = 0;
    for (const auto& [seat, stakes] : stakes_) {
        if (!players().contains(seat))
            continue;
        Stakes returns{};
        Stakes wins{};
        std::int64_t change = 0;
        for (const xocdia::Door& door : doors) {
            const auto key = static_cast<size_t>(door.key);
            if (stakes[key] == 0)
                continue;
            // If winningReturn gives 1,980 for a stake of 1,000, returns gets 1,000, wins gets 980
            // and change rises by 980. Had the door lost, both lists would keep 0 and change would
            // fall by 1,000.
            if (xocdia::wins(door, white)) {
                returns[key] = stakes[key];
                wins[key] = xocdia::winningReturn(door, stakes[key]) - stakes[key];
                change += wins[key];
            } else {
                change -= stakes[key];
            }
        }
        bank -= change;
        // Stake and winnings are both credited, because placeBet has already debited the stake. A
        // loser is credited 0.
        settleWithHouse(seat, std::accumulate(returns.begin(), returns.end(), std::int64_t{0}) +
                                  std::accumulate(wins.begin(), wins.end(), std::int64_t{0}));
        results.emplace_back(describeResult(seat, returns, wins, change));
    }
    // Must follow the loop, which completes bank: players who are up 980 and down 1,000 leave the
    // host 20. The row reports the amount settleWithHouse returns, not bank itself.
    if (host() != noSeat && players().contains(host())) {
        const std::int64_t moved = settleWithHouse(host(), bank);
        results.emplace_back(describeResult(host(), {}, {}, moved));
    }
    room().broadcast("finish_match", {{"host_id", host()},
                                      {"big_result", white % 2},
                                      {"small_result", white},
                                      {"list_players_result", std::move(results)}});
    // One result is added per match, so dropping a single old one keeps the list at historyLength.
    history_.push_back(white);
    if (history_.size() > historyLength)
        history_.pop_front();
    room().broadcast("update_history",
                     {{"list_history", std::vector<int>(history_.begin(), history_.end())}});
    endMatch(resultSeconds);
}

// Call it after settleWithHouse for the seat, as "money" reads the balance at this moment.
kit::Object XocDiaTable::describeResult(int seat, const Stakes& returns, const Stakes& wins,
                                        std::int64_t change) const {
    return {{"seat", seat},
            {"list_money_return", inListOrder(returns)},
            {"list_money_win", inListOrder(wins)},
            {"money_change", change},
            {"money", balance(seat)}};
}

// Bets

std::string XocDiaTable::refusalOfBet(int seat, int door, std::int64_t money) const {
    if (phase_ != Phase::Betting)
        return "Chưa đến lúc đặt cửa.";
    // Tested before the host: when the house banks, host() is noSeat too, and someone without a
    // seat would get the banker's refusal.
    if (seat == noSeat)
        return "Bạn cần ngồi vào bàn để đặt cửa.";
    if (seat == host())
        return "Nhà cái không được đặt cửa.";
    // A negative amount has to stop here, since placeBet debits by negating it and would credit
    // the seat instead. A negative door means that key_from_cua found none.
    if (door < 0 || money <= 0)
        return "Cửa này không có.";
    if (money > balance(seat))
        return "Bạn không đủ tiền để đặt cửa này.";
    return "";
}

// A refusal is answered to the asker alone; a bet that is taken gets no reply but shows in the
// "player_bet" broadcast.
void XocDiaTable::onBet(const Request& request) {
    const int seat = seatOf(request.session);
    const int door =
        xocdia::key_from_cua(request.params.integer("cua", -1), request.params.integer("type", -1));
    const std::int64_t money = request.params.number("money");
    if (const std::string refusal = refusalOfBet(seat, door, money); !refusal.empty())
        return request.reply({{"is_success", false}, {"reason", refusal}});
    placeBet(seat, door, money);
}

// Expects a bet that refusalOfBet has passed, as door is used as an index unchecked. Further bets
// on a door add up, while "money_bet" carries just the latest amount.
void XocDiaTable::placeBet(int seat, int door, std::int64_t money) {
    settleWithHouse(seat, -money);
    stakes_[seat][static_cast<size_t>(door)] += money;
    const xocdia::Door& placed = doors[static_cast<size_t>(door)];
    room().broadcast("player_bet", withTotals({{"is_success", true},
                                               {"seat", seat},
                                               {"type", static_cast<int>(placed.type)},
                                               {"cua", placed.cua},
                                               {"money_bet", money},
                                               {"money_remain", balance(seat)}}));
}

void XocDiaTable::onTakeBack(const Request& request) {
    const int seat = seatOf(request.session);
    // The request must name the asker's own seat, so no player can withdraw another's bets.
    // Anything else is ignored without a reply.
    if (phase_ == Phase::Betting && seat != noSeat && request.params.integer("seat", noSeat) == seat)
        takeBack(seat);
}

void XocDiaTable::takeBack(int seat) {
    const Stakes returned = stakes(seat);
    // Erased before the broadcast, so that withTotals no longer counts these stakes.
    stakes_.erase(seat);
    settleWithHouse(seat, std::accumulate(returned.begin(), returned.end(), std::int64_t{0}));
    room().broadcast(
        "dat_lai",
        withTotals({{"seat", seat}, {"list_money_return", inListOrder(returned)}, {"money", balance(seat)}}));
}

// The host

void XocDiaTable::onSell(const Request& request) {
    if (phase_ != Phase::Selling || seatOf(request.session) != host())
        return request.reply({{"message", "Chỉ nhà cái được bán cửa, khi đến lúc."}});
    sell(request.params.integer("type", -1), request.params.integer("cua", -1));
}

// Balancing even against odd gives back the excess of the larger side: with 700 on even and 500 on
// odd, 200 goes back to those on even. Equal sides give back nothing, yet the room is still told.
// For a single door the whole total goes back.
void XocDiaTable::sell(int type, int cua) {
    const Stakes sum = totals();
    if (type == xocdia::parity && cua == balanceCua) {
        const std::int64_t excess = sum[xocdia::even] - sum[xocdia::odd];
        giveBackOnDoor(excess > 0 ? xocdia::even : xocdia::odd, excess > 0 ? excess : -excess);
        room().broadcast("player_ban_cua", {{"message", "Nhà cái đã cân cửa chẵn lẻ"}});
    } else if (const int door = xocdia::key_from_cua(cua, type); door >= 0) {
        giveBackOnDoor(door, sum[static_cast<size_t>(door)]);
        room().broadcast("player_ban_cua", {{"message", "Nhà cái đã bán một cửa"}});
    } else {
        // An unknown door changes nothing, so nothing is announced.
        return;
    }
    room().broadcast("update_bet_money", withTotals({}));
    announceStates();
}

// Shares amount out over the stakes on the door. With three stakes of 100 and an amount of 100,
// the first two get 33 each and the last gets the remaining 34. Telling the room is left to sell.
void XocDiaTable::giveBackOnDoor(int door, std::int64_t amount) {
    const auto key = static_cast<size_t>(door);
    const std::int64_t total = totals()[key];
    if (amount <= 0 || total <= 0)
        return;
    std::int64_t left = std::min(amount, total);
    for (auto& [seat, stakes] : stakes_) {
        // Each in proportion to its stake; the rounding is given back by the last.
        std::int64_t share =
            static_cast<std::int64_t>(static_cast<long double>(stakes[key]) * amount / total);
        if (&stakes == &std::prev(stakes_.end())->second)
            share = std::min(stakes[key], left);
        // Bounded by both the stake and what is left, so no stake turns negative and the shares
        // never exceed amount in total.
        share = std::min({share, stakes[key], left});
        stakes[key] -= share;
        left -= share;
        settleWithHouse(seat, share);
    }
}

// The bots

void XocDiaTable::botBet(int seat) {
    // Bots act from timers, so the phase is checked again when the call arrives.
    if (phase_ != Phase::Betting)
        return;
    // Mostly even or odd, sometimes a count.
    static constexpr int choices[]{0, 0, 0, 1, 1, 1, 2, 3, 4, 5};
    const int door = choices[std::uniform_int_distribution(0, 9)(server_.dice())];
    static constexpr int chips[]{1, 1, 5, 5, 10, 50};
    // The stake is a multiple of the table's fee: a fee of 100 gives 100, 500, 1,000 or 5,000, the
    // two smallest being twice as likely as the others.
    const std::int64_t money =
        std::int64_t{setup().fee} * chips[std::uniform_int_distribution(0, 5)(server_.dice())];
    // A bot that holds the bank or lacks the money simply skips this bet.
    if (refusalOfBet(seat, door, money).empty())
        placeBet(seat, door, money);
}

void XocDiaTable::botSells() {
    // A draw of 1 to 40 out of 100 balances; otherwise the bot lets the phase run out. It never
    // sells a single door.
    if (phase_ == Phase::Selling && std::uniform_int_distribution(1, 100)(server_.dice()) <= botBalances)
        sell(xocdia::parity, balanceCua);
}

} // namespace practice::banker
