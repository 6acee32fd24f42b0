#include "practice_server/tienlen/bot.h"

#include <algorithm>

namespace practice::tienlen {
namespace {

// How unwilling the bot is to make a play: it sheds many low cards first, and keeps sets together.
int reluctance(const Match& match, const Play& play) {
    const Cards& hand = match.hand(match.turn());
    const int size = static_cast<int>(play.cards.size());
    const int left = static_cast<int>(hand.size()) - size;
    const int twosLeft = countRank(hand, rankOfTwo) - countRank(play.cards, rankOfTwo);
    if (left == 0)
        return -1000;

    int cost = 3 * rankOf(play.cards.front()) - 4 * size;
    for (const int card : play.cards)
        cost += 5 * (countRank(hand, rankOf(card)) - countRank(play.cards, rankOf(card)));
    // Going out on a two is fined in Sâm.
    if (match.variant() == Variant::Sam && left == twosLeft)
        cost += 100;
    // Before a player with one card left, a single has to be the highest.
    const int next = match.nextAfter(match.turn());
    if (size == 1 && next != noSeat && match.hand(next).size() == 1)
        cost += play.cards[0] == hand.back() ? 100 : 200;
    return cost;
}

} // namespace

std::optional<Play> chooseMove(const Match& match) {
    auto plays = legalPlays(match.variant(), match.hand(match.turn()), match.table());
    if (const auto required = match.requiredCard())
        std::erase_if(plays,
                      [&](const Play& play) { return std::ranges::count(play.cards, *required) == 0; });
    if (plays.empty())
        return std::nullopt;
    return *std::ranges::min_element(plays, {}, [&](const Play& play) { return reluctance(match, play); });
}

std::optional<Play> forcedMove(const Match& match) {
    return match.table() ? std::nullopt : classify(match.variant(), {match.hand(match.turn()).front()});
}

bool worthDeclaring(const Cards& hand) {
    constexpr size_t nearlyAll = 8;
    return std::ranges::any_of(legalPlays(Variant::Sam, hand, std::nullopt),
                               [](const Play& play) { return play.cards.size() >= nearlyAll; });
}

} // namespace practice::tienlen
