/*
 * Tests a full hand of 13 cards for the special hands and returns the first that matches, so the
 * order of the tests decides what a hand fitting several is called. The tests read counts by suit,
 * colour and group size from one BranchAnalyzed; the straight searches come in only where counts
 * are not enough. On a match the cards are also added to display in an order that suits the hand.
 */
#include "games/phom_maubinh_bacay/casino/special_hands.h"

#include "games/phom_maubinh_bacay/casino/arrangement_search.h"
#include "games/phom_maubinh_bacay/casino/branch_analyzed.h"
#include "games/phom_maubinh_bacay/casino/card_utils.h"
#include "games/phom_maubinh_bacay/casino/maubinh_constants.h"
#include "games/phom_maubinh_bacay/casino/straights.h"

#include <algorithm>
#include <array>
#include <functional>

namespace casino {

namespace {

using namespace maubinh;

constexpr int SUITS = 4;
constexpr int BRANCH = 5;
constexpr int COLOUR_ALL = 13;
constexpr int COLOUR_TWELVE = 12;
constexpr int CONSECUTIVE_PAIRS = 5;
constexpr int MOST_SINGLES_OF_PAIRS = 3;
constexpr int LONE_TRIPLE_SINGLES = 10;

// The array is taken by value, so sorting it leaves the caller's counts in suit order. Each
// pattern splits into flushes of 5, 5 and 3: 10+3 as 5+5 and 3, 8+5 as 5+3 and 5.
bool threeFlushCounts(std::array<int, SUITS> counts) {
    std::ranges::sort(counts, std::greater<>{});
    return (counts[0] == 10 && counts[1] == 3) || (counts[0] == 8 && counts[1] == 5) ||
           (counts[0] == 5 && counts[1] == 5 && counts[2] == 3);
}

} // namespace

int getSetSpecialType(const std::vector<int>& values, CardSet& display) {
    if (static_cast<int>(values.size()) != HAND_SIZE)
        return SPECIAL_NOTHING;
    CardSet hand;
    // addCard drops a repeated number, so the counts below add up to 13 only for 13 distinct
    // cards.
    for (const int value : values)
        hand.addCard(value);
    const BranchAnalyzed analysis(hand);
    const CardSet& sorted = analysis.getSortedSet();
    const std::map<int, CardSet> bySuit = analysis.getFilteredTypeSets();
    std::array<int, SUITS> counts{};
    for (int suit = 0; suit < SUITS; ++suit)
        counts[suit] = bySuit.at(suit).getSize();
    const int red = counts[Card::CARD_CO] + counts[Card::CARD_RO];
    const int black = counts[Card::CARD_CHUON] + counts[Card::CARD_BICH];
    const auto ones = static_cast<int>(analysis.getFilteredCountSet(1).size());
    const auto twos = static_cast<int>(analysis.getFilteredCountSet(2).size());
    const auto threes = static_cast<int>(analysis.getFilteredCountSet(3).size());
    const auto found = [&display](int special, const CardSet& order) {
        // Cards already in display stay in front, and without a match display is left untouched.
        display.add(order);
        return special;
    };

    // This has to precede the rank and colour tests, since 13 cards of one suit also have 13 ranks
    // and a single colour.
    if (std::ranges::any_of(counts, [](int count) { return count == COLOUR_ALL; }))
        return found(SPECIAL_RONG_CUON, sorted);
    if (static_cast<int>(analysis.getFilteredRankSets().size()) == HAND_SIZE)
        return found(SPECIAL_SANH_RONG, sorted);
    if (red == COLOUR_ALL)
        return found(SPECIAL_MUOI_BA_DO, sorted);
    if (black == COLOUR_ALL)
        return found(SPECIAL_MUOI_BA_DEN, sorted);
    if (red == COLOUR_TWELVE)
        return found(SPECIAL_MUOI_HAI_DO, sorted);
    if (black == COLOUR_TWELVE)
        return found(SPECIAL_MUOI_HAI_DEN, sorted);

    bool pairsRun = true;
    // Five pairs leave three cards: a triple matches here, while three singles go on to the test
    // for consecutive pairs.
    if (twos == 5) {
        if (threes == 1)
            return found(SPECIAL_5_DOI_1_SAM, sorted);
    } else if (twos == 6) {
        return found(SPECIAL_LUC_PHE_BON, sorted);
    } else if (threes == 1 && ones == LONE_TRIPLE_SINGLES) {
        const bool flush = std::ranges::any_of(counts, [](int count) { return count >= BRANCH; });
        if (!flush && !findStraight(sorted, BRANCH)) {
            // The triple goes in front; add then skips its three cards and appends the other ten
            // in ascending order.
            CardSet order = analysis.getFilteredCountSet(3).front();
            return found(SPECIAL_XAM_CO, order.add(sorted));
        }
        pairsRun = false;
    }

    if (pairsRun && ones <= MOST_SINGLES_OF_PAIRS) {
        CardSet firsts;
        for (const CardSet& group : analysis.getFilteredRankSets()) {
            // Triples and fours count as pairs here, so group sizes 3, 2, 2, 2, 2 with two singles
            // also give five ranks.
            if (group.getSize() >= 2)
                firsts.addCard(*group.first());
        }
        // The rank groups come larger first, so the five cards are put in ascending order before
        // the run is checked.
        if (firsts.getSize() == CONSECUTIVE_PAIRS && checkStraight(CardUtils::sortCardByRank(firsts)))
            return found(SPECIAL_5_DOI_THONG, sortWithPiorityRank(analysis));
    }

    const bool suitMissing = std::ranges::any_of(counts, [](int count) { return count == 0; });
    if (suitMissing && threeFlushCounts(counts))
        return found(SPECIAL_BA_THUNG, sortWithPiorityKind(analysis));
    // Tried last, so a hand that also splits into three flushes has already been returned as
    // SPECIAL_BA_THUNG.
    if (const std::optional<CardSet> straights = findThreeStraight(analysis))
        return found(SPECIAL_BA_SANH, *straights);
    return SPECIAL_NOTHING;
}

} // namespace casino
