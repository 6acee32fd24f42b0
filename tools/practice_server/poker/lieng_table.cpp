/*
 * Scores three-card hands and fits them into the betting flow of PokerTable, and also registers
 * the three games of the family with the hall. A hand starts with antes and the deal; once its
 * betting round closes, nextRound goes straight to the showdown. The deal, the results, the
 * comparison and the bots each work out liengHand anew from the seat's hole cards, so there is no
 * stored score to keep in step.
 */
#include "practice_server/poker/lieng_table.h"

#include "practice_server/poker/xito_table.h"
#include "practice_server/tables/hall.h"

#include <algorithm>

namespace practice::poker {
namespace {

constexpr int threeCards = 3;
constexpr float showdownSeconds = 1.5f;

int face(int card) {
    return card % 13;
}

/// Aces high, from 2 to 14.
int rank(int card) {
    return pokerRank(card);
}

} // namespace

LiengHand liengHand(const Cards& three) {
    LiengHand hand;
    if (three.size() != threeCards)
        return hand;
    std::array<int, threeCards> ranks{rank(three[0]), rank(three[1]), rank(three[2])};
    std::ranges::sort(ranks, std::greater<>());
    int total = 0;
    // An ace counts 1 and a ten or a figure 0, so 7, 8 and K make 15 and a total of 5.
    for (int card : three)
        total += face(card) >= 9 ? 0 : face(card) + 1;
    hand.total = total % 10;
    const bool run = (ranks[0] - ranks[1] == 1 && ranks[1] - ranks[2] == 1) || ranks == std::array{14, 3, 2};
    const bool faces = std::ranges::all_of(three, [](int card) { return face(card) >= 10; });
    // The order of the tests decides hands that fit twice: J Q K is both a run and three faces and
    // counts as the run, the stronger kind. The first number of strength is the kind's level, so
    // it outweighs whatever follows.
    if (ranks[0] == ranks[2]) {
        hand.kind = LiengHand::sap;
        hand.strength = {4, ranks[0]};
    } else if (run) {
        hand.kind = LiengHand::lieng;
        // In A 2 3 the ace is low, so the run counts as 3 and ranks below 2 3 4, which counts as
        // 4.
        hand.strength = {3, ranks == std::array{14, 3, 2} ? 3 : ranks[0]};
    } else if (faces) {
        hand.kind = LiengHand::anh;
        hand.strength = {2, ranks[0], ranks[1], ranks[2]};
    } else {
        hand.kind = LiengHand::points;
        // Equal totals are decided by the highest card, then by the second.
        hand.strength = {1, hand.total, ranks[0], ranks[1]};
    }
    return hand;
}

void addGames(Hall& hall) {
    hall.addGame<PokerTable>({.gameId = 4, .seats = {0, 1, 2, 3, 4, 5, 6, 7, 8}, .fewSeats = {0, 4}});
    hall.addGame<LiengTable>({.gameId = 6, .seats = {0, 1, 2, 3, 4, 5, 6, 7, 8}, .fewSeats = {0, 4}});
    hall.addGame<XitoTable>({.gameId = 5, .seats = {0, 1, 2, 3, 4}, .fewSeats = {0, 2}});
}

LiengTable::LiengTable(Server& server, Bots& bots, TableSetup setup)
    : PokerTable(server, bots, std::move(setup), threeCards) {}

void LiengTable::startHand() {
    // The antes are taken before the deal but broadcast after it. takeAntes also moves the dealer
    // on, which firstToAct depends on.
    kit::Array antes = takeAntes();
    sendDeals([this](int seat) {
        const LiengHand hand = liengHand(seats_.at(seat).hole);
        return kit::Object{{"cards", seats_.at(seat).hole},
                           {"card_type", static_cast<int>(hand.kind)},
                           {"points", hand.total}};
    });
    room().broadcast("initial_bet", {{"bet_info", std::move(antes)}});
}

int LiengTable::firstToAct() const {
    return nextToAct(dealer_);
}

// Replaces the community-card rounds: when afterBet finds the betting done, the table goes to the
// showdown with no new cards.
void LiengTable::nextRound() {
    collectBets();
    round_ = showdown;
    announceRound({});
    next(showdownSeconds, [this] { finishShowdown(); });
}

PokerTable::Strength LiengTable::strengthOf(int seat) const {
    const LiengHand hand = liengHand(seats_.at(seat).hole);
    return {hand.strength[0], hand.strength[1], hand.strength[2], hand.strength[3]};
}

void LiengTable::describeHand(int seat, kit::Object& result) const {
    const LiengHand hand = liengHand(seats_.at(seat).hole);
    result.put("card_type", static_cast<int>(hand.kind))
        .put("total_points", hand.total)
        .put("update_total_money", balance(seat));
}

void LiengTable::describeShowdown(kit::Object& showdown) const {
    int best = noSeat;
    for (int seat : inHand()) {
        // On equal strength the earlier seat in inHand() stays the winner named here.
        if (best == noSeat || strengthOf(best) < strengthOf(seat))
            best = seat;
    }
    showdown.put("winner_id", best);
}

void LiengTable::announceCountdown(float) {
    // The Liêng tables clear themselves on this alone.
    room().broadcast("reset_match");
}

// Feeds the bot's odds of raising and calling in botMoves: 2 for any special kind, 1 for 7 to 9
// points, 0 below that.
int LiengTable::botStrength(int seat) const {
    const LiengHand hand = liengHand(seats_.at(seat).hole);
    return hand.kind == LiengHand::points ? (hand.total >= 7 ? 1 : 0) : 2;
}

} // namespace practice::poker
