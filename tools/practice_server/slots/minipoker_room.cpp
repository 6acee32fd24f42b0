/*
 * Plays mini poker: a bet is checked, taken from the wallet, answered with five cards and paid at
 * once. `onBet` gets its hand from `deal`, turns it into an index into `factors` through
 * `handType`, and settles wallet, jackpot and log before it replies. Jackpots belong to the coin
 * levels alone and are shared by all players, so a change to one is broadcast after the reply.
 */
#include "practice_server/slots/minipoker_room.h"

#include "practice_server/poker/hands.h"
#include "practice_server/server.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>

namespace practice {

namespace {

constexpr char roomName[] = "Room Mini Poker";
constexpr int jackRank = 11;

// Every mode but `coinMode` counts as free, here and in `walletOf`, so `onBet` rejects unknown
// modes first.
const std::array<int, MiniPokerRoom::levelCount>& levelsOf(int mode) {
    return mode == MiniPokerRoom::coinMode ? MiniPokerRoom::coinLevels : MiniPokerRoom::freeLevels;
}

std::int64_t& walletOf(Account& account, int mode) {
    return mode == MiniPokerRoom::coinMode ? account.coins : account.chips;
}

} // namespace

// Each jackpot opens at its level times the seed: 500,000 for 100, 5,000,000 for 1,000 and
// 50,000,000 for 10,000.
MiniPokerRoom::MiniPokerRoom(Server& server) : server_(server), room_(&server.addRoom(roomName)) {
    for (int level = 0; level < levelCount; ++level)
        jackpots_[static_cast<size_t>(level)] = coinLevels[static_cast<size_t>(level)] * jackpotSeed;
    room_->on("minipoker.minipoker_get_table_info", [this](const Request& asked) { onTableInfo(asked); });
    room_->on("minipoker.minipoker_bet", [this](const Request& asked) { onBet(asked); });
    room_->on("minipoker.minipoker_leave_room", [this](const Request& asked) { onLeaveRoom(asked); });
    // A leave of a room that the player is no longer in is answered all the same.
    server.on("minipoker.minipoker_leave_room", [this](const Request& asked) { onLeaveRoom(asked); });
    server.on("lobby.minipoker_jackpot_log", [this](const Request& asked) { onLog(asked); });
}

MiniPokerRoom::~MiniPokerRoom() = default;

// The result indexes `factors`, so it must stay within 0 to 9. A pair of tens gives 0 and pays
// nothing, a pair of jacks gives 1 and pays 2.5 times the bet.
int MiniPokerRoom::handType(const Hand& cards) {
    const poker::HandValue value = poker::valueOf(poker::Cards(cards.begin(), cards.end()));
    if (value.type == poker::onePair)
        return poker::pokerRank(value.cards.front()) >= jackRank ? 1 : 0;
    return value.type == poker::highCard ? 0 : static_cast<int>(value.type);
}

// A fixed hand serves once, because the exchange empties `fixed_`. Otherwise the whole deck is
// shuffled and its first five cards taken, so no card comes twice and the same seed gives the same
// hands.
MiniPokerRoom::Hand MiniPokerRoom::deal() {
    if (fixed_)
        return *std::exchange(fixed_, std::nullopt);
    std::array<int, poker::deckSize> deck{};
    std::iota(deck.begin(), deck.end(), 0);
    std::shuffle(deck.begin(), deck.end(), server_.dice());
    Hand hand{};
    std::copy_n(deck.begin(), hand.size(), hand.begin());
    return hand;
}

kit::Array MiniPokerRoom::jackpotList() const {
    kit::Array list;
    for (int level = 0; level < levelCount; ++level)
        list.push_back(kit::Object{{"bet", coinLevels[static_cast<size_t>(level)]},
                                   {"jackpot", jackpots_[static_cast<size_t>(level)]}});
    return list;
}

void MiniPokerRoom::onTableInfo(const Request& request) {
    Account& account = request.session.account();
    kit::Array modes;
    for (const int mode : {freeMode, coinMode}) {
        const auto& levels = levelsOf(mode);
        kit::Object entry{{"type", mode},
                          {"money", walletOf(account, mode)},
                          {"bets", std::vector<std::int32_t>(levels.begin(), levels.end())}};
        if (mode == coinMode)
            entry.put("arr_jackpot", jackpotList());
        modes.push_back(entry);
    }
    request.reply({{"factor_arr", std::vector<float>(factors.begin(), factors.end())}, {"bets_arr", modes}});
}

// Each refusal returns before the wallet, the jackpot or a fixed hand is touched, so a refused bet
// changes nothing. The defaults of -1 and 0 make a request without a mode or amount fail the
// checks.
void MiniPokerRoom::onBet(const Request& request) {
    auto refuse = [&request](const char* reason) { request.reply({{"can_bet", 0}, {"message", reason}}); };
    const int mode = request.params.integer("type", -1);
    const int amount = request.params.integer("bet_money", 0);
    if (mode != freeMode && mode != coinMode)
        return refuse("Chế độ chơi không hợp lệ");
    const auto& levels = levelsOf(mode);
    const auto level = std::ranges::find(levels, amount);
    if (level == levels.end())
        return refuse("Mức cược không hợp lệ");
    Account& account = request.session.account();
    // A reference into the account: the subtraction here and the payment below change the player's
    // balance directly.
    std::int64_t& wallet = walletOf(account, mode);
    if (wallet < amount)
        return refuse("Bạn không đủ tiền để chơi");
    wallet -= amount;

    // The position of the amount among the levels is also its position in `jackpots_`.
    const auto index = static_cast<size_t>(level - levels.begin());
    // Added before the deal, so a winner also gets the share of the winning bet: 2 for a bet of
    // 100, 200 for one of 10,000.
    if (mode == coinMode)
        jackpots_[index] += amount / 50;
    const Hand hand = deal();
    const int type = handType(hand);
    std::int64_t won =
        static_cast<std::int64_t>(static_cast<double>(amount) * factors[static_cast<size_t>(type)]);
    // In free chips the same hand takes its plain factor, 5,000 times the bet.
    const bool jackpot = type == 9 && mode == coinMode;
    if (jackpot) {
        won = jackpots_[index];
        jackpots_[index] = std::int64_t{amount} * jackpotSeed;
        log_.push_front(
            {{"gen_date", server_.date()}, {"money", won}, {"bet", amount}, {"fb_name", account.nick}});
        while (log_.size() > logLength)
            log_.pop_back();
    }
    wallet += won;
    // Only `money_win` is capped to 32 bits; the wallet and the log keep the full sum.
    request.reply({{"can_bet", 1},
                   {"card_type", type},
                   {"money_win", static_cast<std::int32_t>(std::min<std::int64_t>(won, INT32_MAX))},
                   {"cards", std::vector<std::int32_t>(hand.begin(), hand.end())},
                   {"money", wallet}});
    if (jackpot)
        server_.broadcast("minipoker_win_jackpot",
                          {{"fb_name", account.nick}, {"money", won}, {"bet", amount}});
    // After a win everybody logged in gets the new jackpots; after an ordinary coin bet only the
    // room does.
    if (jackpot)
        server_.broadcast("minipoker_update_jackpot", {{"arr_jackpot", jackpotList()}});
    else if (mode == coinMode)
        room_->broadcast("minipoker_update_jackpot", {{"arr_jackpot", jackpotList()}});
}

// Registered for both the room and the zone, so the session may be elsewhere; the membership check
// keeps it from being taken out of a room it is not in.
void MiniPokerRoom::onLeaveRoom(const Request& request) {
    request.reply({});
    if (request.session.isIn(*room_))
        server_.leave(request.session, *room_);
}

void MiniPokerRoom::onLog(const Request& request) {
    kit::Array rows(log_.begin(), log_.end());
    request.reply({{"jackpots", rows}});
}

} // namespace practice
