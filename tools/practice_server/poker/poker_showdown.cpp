// The poker family's two ends of a match: the cards run out, the hands shown and the pots shared, side pots
// and all, or the last player left takes everything.
#include "practice_server/poker/poker_table.h"

#include <algorithm>
#include <limits>

namespace practice::poker {
namespace {

// The pause before the next match grows with the number of paid seats: two winners give 3.5 + 4 *
// 2 + 1 = 12.5 seconds, and a win by folding gives 3 + 1 = 4.
constexpr float showdownBase = 3.5f;
constexpr float perWinner = 4;
constexpr float afterFold = 3;
/// What lets the last effect end before the next match is announced.
constexpr float margin = 1;

} // namespace

Cards PokerTable::cardsOf(int seat) const {
    Cards cards = seats_.at(seat).hole;
    cards.insert(cards.end(), community_.begin(), community_.end());
    return cards;
}

// The hand's type goes first and its ranks after it, because arrays compare from the front: ranks
// only matter between hands of one type. Unfilled places stay zero.
PokerTable::Strength PokerTable::strengthOf(int seat) const {
    const HandValue value = bestHand(cardsOf(seat));
    Strength strength{value.type};
    std::copy(value.ranks.begin(), value.ranks.end(), strength.begin() + 1);
    return strength;
}

void PokerTable::describeHand(int seat, kit::Object& result) const {
    const HandValue value = bestHand(cardsOf(seat));
    result.put("hand_type", static_cast<int>(value.type))
        .put("number_significant_cards", value.significant)
        .put("highest_card", value.cards);
}

void PokerTable::sendHints() const {
    for (Session* session : room().members()) {
        const int seat = seatOf(*session);
        // The order of the tests matters: a watcher has no entry in `seats_`, and `at` would
        // throw.
        if (!takesPart(seat) || seats_.at(seat).folded)
            continue;
        const HandValue value = bestHand(cardsOf(seat));
        session->send("card_hint",
                      {{"hand_type", static_cast<int>(value.type)},
                       {"number_signicant_cards", value.significant},
                       {"highest_card", value.cards}},
                      &room());
    }
}

// Each call deals one step and schedules the next. From an empty board that is three cards, then
// one, then one, and a fourth call finds five and leads to the showdown.
void PokerTable::runOut() {
    for (auto& [seat, state] : seats_)
        state.roundBet = 0;
    if (community_.size() >= communityCount) {
        round_ = showdown;
        announceRound({});
        return next(roundSeconds, [this] { finishShowdown(); });
    }
    const Cards dealt = draw(community_.empty() ? flopCards : 1);
    community_.insert(community_.end(), dealt.begin(), dealt.end());
    // The cap keeps `round_` from reaching `showdown` here; only the branch above, with the board
    // complete, sets that.
    round_ = std::min(round_ + 1, static_cast<int>(river));
    room().broadcast("open_card", {{"cards", dealt}});
    next(runOutSeconds, [this] { runOut(); });
}

// Cuts the pot into layers at each distinct stake of the hands still in, and shares each layer
// among those who paid for all of it. Say A has 100 in, B and C 300, and D folded with 500: the
// first layer is 4 * 100 = 400 for the best of A, B and C, the second 200 + 200 + 400 = 800 for
// the better of B and C. Together that is the whole pot of 1200.
std::map<int, std::int64_t> PokerTable::share() const {
    std::map<int, Strength> values;
    for (int seat : inHand())
        values[seat] = strengthOf(seat);
    std::vector<std::int64_t> levels;
    for (const auto& [seat, _] : values)
        levels.push_back(seats_.at(seat).committed);
    std::ranges::sort(levels);
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());

    std::map<int, std::int64_t> won;
    std::int64_t below = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        // The last layer also takes what folded players put in above every remaining player.
        const std::int64_t level =
            i + 1 == levels.size() ? std::numeric_limits<std::int64_t>::max() : levels[i];
        std::int64_t layer = 0;
        // A stake that ends under this layer adds nothing, and one that goes beyond it adds only
        // the layer's height.
        for (const auto& [seat, state] : seats_)
            layer += std::clamp(state.committed, below, level) - below;
        std::vector<int> eligible;
        for (const auto& [seat, value] : values) {
            // The last level is the largest integer, which nobody has put in, so there the highest
            // stake still in counts instead. At least one seat has exactly that stake, so
            // `eligible` is not empty.
            if (seats_.at(seat).committed >= std::min(level, levels.back()))
                eligible.push_back(seat);
        }
        const auto best =
            std::ranges::max_element(eligible, [&](int a, int b) { return values.at(a) < values.at(b); });
        std::vector<int> winners;
        for (int seat : eligible) {
            if (values.at(seat) == values.at(*best))
                winners.push_back(seat);
        }
        const std::int64_t each = layer / std::ssize(winners);
        for (int seat : winners)
            won[seat] += each;
        // What the division leaves over goes to the winner with the lowest seat number: 100 among
        // three gives 34, 33 and 33.
        won[winners.front()] += layer - each * std::ssize(winners);
        below = level;
    }
    return won;
}

void PokerTable::finishShowdown() {
    turn_ = noSeat;
    // From here on `goOnWithout` does nothing, so a player who leaves during the final pause can't
    // end the match a second time.
    decided_ = true;
    const std::int64_t total = pot();
    const auto won = share();
    kit::Array results;
    int winners = 0;
    for (const auto& [seat, state] : seats_) {
        if (!players().contains(seat))
            continue;
        const std::int64_t amount = won.contains(seat) ? won.at(seat) : 0;
        if (amount > 0) {
            settleWithHouse(seat, amount);
            countWin(seat);
            ++winners;
        }
        // Built after the payment, so that `update_money` already holds the winnings. Here
        // `money_win` is the full amount paid out, the player's own stake included.
        kit::Object result{{"seat", seat},           {"show_card", state.folded ? 0 : 1},
                           {"cards", state.hole},    {"money_win", amount},
                           {"money_finish", amount}, {"update_money", balance(seat)}};
        if (!state.folded)
            describeHand(seat, result);
        results.emplace_back(std::move(result));
    }
    kit::Object showdown{{"total_bet", total}, {"game_result", std::move(results)}};
    describeShowdown(showdown);
    room().broadcast("finish_match", showdown);
    endMatch(showdownBase + perWinner * static_cast<float>(winners) + margin);
}

// Needs one hand still in, since `front` of an empty list is undefined. The stake is taken off
// `money_win`: a pot of 120 with 40 of the winner's own reports 80.
void PokerTable::finishByFold() {
    turn_ = noSeat;
    decided_ = true;
    const int winner = inHand().front();
    const std::int64_t total = pot();
    if (players().contains(winner)) {
        settleWithHouse(winner, total);
        countWin(winner);
    }
    room().broadcast("finish_by_fold",
                     {{"seat", winner},
                      {"money_finish", total},
                      {"money_win", total - seats_.at(winner).committed},
                      {"update_money", players().contains(winner) ? balance(winner) : std::int64_t{0}}});
    endMatch(afterFold + margin);
}

} // namespace practice::poker
