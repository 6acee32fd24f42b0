/*
 * Runs a roulette match on the clock: a countdown, the betting time, a short pause when a player
 * is the host, then the spin and the payments. Each step sets phase_ and plans the next one, and
 * the handlers of requests and bots check that phase before they touch bets_. A stake leaves the
 * player's balance when it is placed, so the spin pays out whole returns, stake included. What the
 * players lose or win overall then goes to or from the host, if there is one.
 */
#include "practice_server/banker/roulette_table.h"

#include "games/banker/rules/roulette_board.h"
#include "games/banker/rules/wheel.h"
#include "practice_server/times.h"

#include <algorithm>
#include <limits>
#include <random>
#include <utility>

namespace practice::banker {
namespace {

constexpr float botsFrom = 1.5f;
// The bots' betting ends 15 - 2 = 13 seconds in, before the bets close.
constexpr float botsUntil = RouletteTable::betSeconds - 2;
constexpr int mostBotBets = 3;

/// What a winning stake brings back for each unit, itself included.
std::int64_t returnFor(int betType) {
    switch (betType) {
    case roulette::single:
        // A single number pays 35 to 1, and the stake itself makes it 36: a stake of 100 brings
        // back 3600.
        return 36;
    case roulette::split:
        return 18;
    case roulette::street:
        return 12;
    case roulette::corner:
        return 9;
    case roulette::sixLine:
        return 6;
    case roulette::column:
    case roulette::dozen:
        return 3;
    // The remaining bet types pay even money, so a stake of 100 brings back 200.
    default:
        return 2;
    }
}

// bets() returns a reference, so a seat without bets needs a lasting empty map to refer to.
const std::map<std::string, std::int64_t> noBets;

} // namespace

RouletteTable::RouletteTable(Server& server, Bots& bots, TableSetup setup)
    : BankedTable(server, bots, std::move(setup), countdownSeconds) {
    room().on("game.bet", [this](const Request& request) { onBet(request); });
    room().on("game.re_bet", [this](const Request& request) { onTakeBack(request); });
}

const std::map<std::string, std::int64_t>& RouletteTable::bets(int seat) const {
    const auto found = bets_.find(seat);
    return found == bets_.end() ? noBets : found->second;
}

bool RouletteTable::takesPart(int seat) const {
    // The host has no bets of its own, yet it belongs to the match from the countdown on, because
    // the spin is settled with it.
    return bets_.contains(seat) || (phase_ != Phase::Idle && seat == host());
}

void RouletteTable::clearMatch() {
    phase_ = Phase::Idle;
    bets_.clear();
    cancelBotBets();
}

void RouletteTable::announceCountdown(float seconds) {
    // The bank changes before the bets open, as onBet has to know the host in order to refuse its
    // bets.
    changeBank();
    phase_ = Phase::Preparing;
    room().broadcast("new_match", {{"time", milliseconds(seconds)}});
}

void RouletteTable::deal() {
    phase_ = Phase::Betting;
    room().broadcast("begin_bet", {{"time", milliseconds(betSeconds)}});
    scheduleBotBets(botsFrom, botsUntil, mostBotBets, [this](int seat) { botBet(seat); });
    next(betSeconds, [this] { closeBets(); });
}

void RouletteTable::onBet(const Request& request) {
    const int seat = seatOf(request.session);
    const kit::Object& params = request.params;
    const int betType = params.integer("bet_type");
    std::optional<int> type;
    std::vector<int> numbers;
    if (params.has("type"))
        type = params.integer("type");
    if (params.has("bet_number"))
        numbers = params.integers("bet_number");
    // keyOf turns the three fields into one key, so equal bets meet under the same entry of bets_.
    // An empty key is refused below as a bet the board doesn't have.
    const std::string key = roulette::keyOf(betType, type, numbers);
    const std::int64_t money = params.number("bet_money");
    std::string refusal;
    // The first reason that applies is the one told. The limit of an int is among them because
    // placeBet sends the amount as an int.
    if (phase_ != Phase::Betting)
        refusal = "Chưa đến lúc đặt cược.";
    else if (seat == noSeat)
        refusal = "Bạn cần ngồi vào bàn để đặt cược.";
    else if (seat == host())
        refusal = "Nhà cái không được đặt cược.";
    else if (key.empty() || money <= 0)
        refusal = "Cửa cược này không có trên bàn.";
    else if (money > std::numeric_limits<int>::max())
        refusal = "Mức cược này quá lớn.";
    else if (money > balance(seat))
        refusal = "Bạn không đủ tiền để đặt cược.";
    if (!refusal.empty())
        return request.reply({{"is_success", false}, {"reason", refusal}});
    placeBet(seat, key, money);
}

// The callers have checked the key and the balance. Stakes on the same key add up: 100 and then 50
// leave 150 there, while bet_money tells just the 50.
void RouletteTable::placeBet(int seat, const std::string& key, std::int64_t money) {
    settleWithHouse(seat, -money);
    bets_[seat][key] += money;
    std::int64_t total = 0;
    for (const auto& [_, amount] : bets_[seat])
        total += amount;
    // The bet is described from its key, not from the request, so the bets of bots and players are
    // told in the same form.
    const roulette::BetFields fields = roulette::fieldsOf(roulette::indexOf(key));
    kit::Object told{{"is_success", true},         {"seat", seat},
                     {"bet_type", fields.betType}, {"bet_money", static_cast<int>(money)},
                     {"money", balance(seat)},     {"total_bet_money", total}};
    if (fields.type)
        told.put("type", *fields.type);
    else
        told.put("bet_number", fields.numbers);
    room().broadcast("bet", told);
    room().broadcast("player_bet", {{"is_success", true}, {"seat", seat}, {"money_remain", balance(seat)}});
}

void RouletteTable::onTakeBack(const Request& request) {
    const int seat = seatOf(request.session);
    if (phase_ != Phase::Betting || seat == noSeat)
        return request.reply({{"is_success", false}, {"reason", "Chưa thể lấy lại tiền cược lúc này."}});
    std::int64_t returned = 0;
    // The sum has to come before the erase, since bets() refers into bets_. A seat without bets
    // gets a success with 0 returned.
    for (const auto& [_, amount] : bets(seat))
        returned += amount;
    bets_.erase(seat);
    settleWithHouse(seat, returned);
    room().broadcast("re_bet", {{"is_success", true},
                                {"seat", seat},
                                {"money", balance(seat)},
                                {"money_return", returned},
                                {"total_bet_money", std::int64_t{0}}});
}

void RouletteTable::closeBets() {
    // Without a host there is nobody to show the pause to, so the wheel spins at once.
    if (host() == noSeat)
        return spin();
    phase_ = Phase::Selling;
    // A wheel has nothing to sell: the host only sees the bets close.
    room().broadcast("ban_cua", {{"time", milliseconds(sellSeconds)}, {"host_id", host()}});
    next(sellSeconds, [this] { spin(); });
}

void RouletteTable::spin() {
    phase_ = Phase::Spinning;
    // A fixed pocket is used up by this spin and forced into the wheel's range. Otherwise each
    // pocket is equally likely.
    const int pocket =
        fixedPocket_ ? std::clamp(*std::exchange(fixedPocket_, std::nullopt), 0, roulette::pocketCount - 1)
                     : std::uniform_int_distribution(0, roulette::pocketCount - 1)(server_.dice());
    lastPocket_ = pocket;
    // The pocket is a place on the wheel, and wheelOrder gives the number written there. The bets
    // are judged by the number, but the clients are sent the pocket.
    const int number = roulette::wheelOrder[static_cast<size_t>(pocket)];
    kit::Array results;
    std::int64_t bank = 0;
    for (const auto& [seat, placed] : bets_) {
        // The bets of somebody who has left are not paid, and they don't count for the bank
        // either.
        if (!players().contains(seat))
            continue;
        std::int64_t staked = 0;
        std::int64_t won = 0;
        for (const auto& [key, amount] : placed) {
            const int index = roulette::indexOf(key);
            staked += amount;
            if (std::ranges::count(roulette::covered(index), number))
                won += amount * returnFor(roulette::fieldsOf(index).betType);
        }
        settleWithHouse(seat, won);
        // The bank moves opposite to the player. A stake of 100 on a winning single number makes
        // won 3600 and the bank -3500.
        bank += staked - won;
        results.emplace_back(kit::Object{{"seat", seat},
                                         {"money_return", won},
                                         {"money_win", std::max<std::int64_t>(won - staked, 0)},
                                         {"money_change", won - staked},
                                         {"money", balance(seat)}});
    }
    if (host() != noSeat && players().contains(host()))
        settleWithHouse(host(), bank);
    room().broadcast("finish_match",
                     {{"result_number", pocket}, {"list_players_result", std::move(results)}});
    endMatch(wheelSeconds);
}

void RouletteTable::botBet(int seat) {
    // The call comes from a timer, so the betting may have closed since it was planned.
    if (phase_ != Phase::Betting)
        return;
    const int index = std::uniform_int_distribution(0, roulette::keyCount - 1)(server_.dice());
    static constexpr int chips[]{1, 1, 5, 10};
    // The fee stands twice among the four choices: with a fee of 1000 the bot stakes 1000 half the
    // time, and 5000 or 10000 a quarter each. A bet above its balance is skipped.
    const std::int64_t money =
        std::int64_t{setup().fee} * chips[std::uniform_int_distribution(0, 3)(server_.dice())];
    if (money <= balance(seat))
        placeBet(seat, roulette::betKeys()[static_cast<size_t>(index)], money);
}

} // namespace practice::banker
