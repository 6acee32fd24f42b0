/*
 * Ranks poker hands by sorting the cards, grouping them by rank and testing for straights and
 * flushes. valueOf judges exactly five cards and fills a HandValue whose type and ranks decide
 * comparisons. bestHand tries each choice of five from a larger set through valueOf and keeps the
 * highest.
 */
#include "practice_server/poker/hands.h"

#include <algorithm>
#include <map>

namespace practice::poker {
namespace {

constexpr int ace = 14;
constexpr int five = 5;

/// The top card of a straight in these ranks, or 0; the ace also counts below the two.
int straightTop(const std::vector<int>& descendingRanks) {
    // The ranks must be distinct, from high to low, and not empty. An ace is added again as 1 at
    // the end, which keeps the order.
    std::vector<int> ranks = descendingRanks;
    if (ranks.front() == ace)
        ranks.push_back(1);
    for (size_t i = 0; i + 4 < ranks.size(); ++i) {
        // Five distinct descending ranks form a straight when the first and last differ by 4. For
        // A 5 4 3 2 the list is 14, 5, 4, 3, 2, 1: 14 - 2 fails, then 5 - 1 fits and the top is 5.
        if (ranks[i] - ranks[i + 4] == 4)
            return ranks[i];
    }
    return 0;
}

} // namespace

// Any other number of cards gives the default value, a high card with no cards in it.
HandValue valueOf(const Cards& cards) {
    if (cards.size() != five)
        return {};
    Cards sorted = cards;
    std::ranges::sort(sorted, [](int a, int b) { return pokerRank(a) > pokerRank(b); });
    std::map<int, Cards, std::greater<>> byRank;
    for (int card : sorted)
        byRank[pokerRank(card)].push_back(card);
    // Larger groups first, then higher ranks.
    std::vector<Cards> groups;
    for (auto& [rank, group] : byRank)
        groups.push_back(group);
    // The sort must be stable to keep equal groups in falling rank: K K 9 5 5 is grouped as K, 9,
    // 5 and becomes K K, 5 5, 9.
    std::ranges::stable_sort(groups, [](const Cards& a, const Cards& b) { return a.size() > b.size(); });

    const bool flushed =
        std::ranges::all_of(sorted, [&](int card) { return card / 13 == sorted.front() / 13; });
    std::vector<int> distinct;
    for (const auto& [rank, group] : byRank)
        distinct.push_back(rank);
    const int top = distinct.size() == five ? straightTop(distinct) : 0;

    HandValue value;
    if (top) {
        // A wheel puts its ace last.
        value.cards = sorted;
        // Sorted with the ace high, the cards are A 5 4 3 2; the rotation makes them 5 4 3 2 A.
        if (top == five)
            std::ranges::rotate(value.cards, value.cards.begin() + 1);
        value.type = flushed ? (top == ace ? royalFlush : straightFlush) : straight;
        value.significant = five;
    } else if (flushed) {
        value.cards = sorted;
        value.type = flush;
        value.significant = five;
    } else {
        for (const Cards& group : groups)
            value.cards.insert(value.cards.end(), group.begin(), group.end());
        const size_t first = groups[0].size();
        const size_t second = groups.size() > 1 ? groups[1].size() : 0;
        if (first == 4)
            value = {fourOfAKind, value.cards, 4};
        else if (first == 3 && second == 2)
            value = {fullHouse, value.cards, five};
        else if (first == 3)
            value = {threeOfAKind, value.cards, 3};
        else if (first == 2 && second == 2)
            value = {twoPair, value.cards, 4};
        else if (first == 2)
            value = {onePair, value.cards, 2};
        else
            value = {highCard, value.cards, 1};
    }
    for (int i = 0; i < five; ++i)
        value.ranks[i] = pokerRank(value.cards[i]);
    // This matters for the wheel, whose ace would otherwise count 14 in last place; its ranks
    // become 5, 4, 3, 2, 1.
    if (top)
        value.ranks = {top, top - 1, top - 2, top - 3, top - 4};
    return value;
}

HandValue bestHand(const Cards& cards) {
    if (cards.size() < five)
        return {};
    if (cards.size() == five)
        return valueOf(cards);
    HandValue best;
    bool found = false;
    std::vector<bool> chosen(cards.size(), false);
    // The marks start with the five at the front, the last arrangement in lexicographic order, so
    // stepping backwards visits each choice once: 21 hands for seven cards.
    std::fill(chosen.begin(), chosen.begin() + five, true);
    do {
        Cards hand;
        for (size_t i = 0; i < cards.size(); ++i) {
            if (chosen[i])
                hand.push_back(cards[i]);
        }
        const HandValue value = valueOf(hand);
        // A hand that merely equals the best does not replace it, so among ties the first one
        // found supplies the cards.
        if (!found || best < value)
            best = value;
        found = true;
    } while (std::prev_permutation(chosen.begin(), chosen.end()));
    return best;
}

} // namespace practice::poker
