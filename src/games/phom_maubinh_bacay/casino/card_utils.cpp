/*
 * Filters, sorts and groups card sets without keeping state or changing the set passed in: the
 * results are built from copies. Sorting with sortCardByRank normally comes before filteredByRank,
 * because grouping looks only at neighbouring cards. compareSetType works on type codes instead of
 * cards and takes their strength from their place in a table.
 */
#include "games/phom_maubinh_bacay/casino/card_utils.h"

#include "games/phom_maubinh_bacay/casino/maubinh_constants.h"

#include <algorithm>
#include <array>
#include <utility>

namespace casino {

int CardUtils::getCardValue(int rank, int suit) {
    return getCard(rank, suit);
}

CardSet CardUtils::filterByType(const CardSet& set, int suit) {
    CardSet filtered;
    for (const Card& card : set.getCards()) {
        if (card.getCardType() == suit)
            filtered.addCard(card.getCardValue());
    }
    return filtered;
}

bool CardUtils::isSameTypeSet(const CardSet& set) {
    // getCards returns a new vector on each call, so one copy serves the whole test. For an empty
    // set the predicate never runs, and front() is not reached.
    const std::vector<Card> cards = set.getCards();
    return std::ranges::all_of(
        cards, [&cards](const Card& card) { return card.getCardType() == cards.front().getCardType(); });
}

CardSet CardUtils::sortCardByRank(const CardSet& set) {
    std::vector<Card> cards = set.getCards();
    std::ranges::stable_sort(cards, [](const Card& a, const Card& b) { return a.compareCardIgnoreA(b) < 0; });
    CardSet sorted;
    for (const Card& card : cards)
        sorted.addCard(card);
    return sorted;
}

CardSet CardUtils::sortCardByRankAndA(const CardSet& set) {
    std::vector<Card> cards = set.getCards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        for (std::size_t j = i + 1; j < cards.size(); ++j) {
            // The ace counts as 14 and moves to the end: A 5 9 becomes 5 A 9 and then 5 9 A.
            if (cards[i].compareCardIgnoreTypeOnly(cards[j].getCardValue()) > 0)
                std::swap(cards[i], cards[j]);
        }
    }
    CardSet sorted;
    for (const Card& card : cards)
        sorted.addCard(card);
    return sorted;
}

std::vector<CardSet> CardUtils::filteredByRank(const CardSet& set) {
    std::vector<CardSet> groups;
    for (const Card& card : set.getCards()) {
        // A rank different from that of the last group starts a new group, so equal ranks must
        // stand side by side: 5 9 5 would give three groups.
        if (groups.empty() || groups.back().first()->getCardRank() != card.getCardRank())
            groups.emplace_back();
        groups.back().addCard(card.getCardValue());
    }
    // Every pair of positions, not only the later ones: this is the order the searches read.
    for (std::size_t i = 0; i < groups.size(); ++i) {
        for (std::size_t j = 0; j < groups.size(); ++j) {
            // Singles 3 and 4 with a pair of 5s end as 5 5, 4, 3: the pair changes places with the
            // 3, which lands behind the 4. A change to this loop changes which group the searches
            // find at each position.
            if (groups[i].getSize() > groups[j].getSize())
                std::swap(groups[i], groups[j]);
        }
    }
    return groups;
}

int CardUtils::compareSetType(int a, int b) {
    using namespace maubinh;
    // The codes themselves do not follow strength. BRANCH_THUNG is 5 and BRANCH_SANH_THUONG is 15,
    // yet their positions 8 and 7 make the first stronger.
    static constexpr std::array order{BRANCH_BINH_LUNG,
                                      BRANCH_MAU_THAU,
                                      BRANCH_DOI,
                                      BRANCH_THU,
                                      BRANCH_XAM_CHI,
                                      BRANCH_SANH,
                                      BRANCH_SANH_HA,
                                      BRANCH_SANH_THUONG,
                                      BRANCH_THUNG,
                                      BRANCH_CU_LU,
                                      BRANCH_TU_QUY,
                                      BRANCH_TU_QUY_A,
                                      BRANCH_THUNG_PHA_SANH,
                                      BRANCH_THUNG_PHA_SANH_HA,
                                      BRANCH_THUNG_PHA_SANH_THUONG};
    const auto position = [](int type) {
        const auto found = std::ranges::find(order, type);
        // A code not in the table counts as position 0, level with BRANCH_BINH_LUNG.
        return found == order.end() ? 0 : static_cast<int>(found - order.begin());
    };
    return position(a) - position(b);
}

} // namespace casino
