#pragma once

#include "games/phom_maubinh_bacay/casino/card_set.h"

#include <vector>

namespace casino {

struct CardUtils {
    static int getCardValue(int rank, int suit);
    /// New cards of the set's cards of one suit, in the set's order.
    static CardSet filterByType(const CardSet& set, int suit);
    /// Also true for an empty set.
    static bool isSameTypeSet(const CardSet& set);
    /// Ascending, ace low; equal ranks spades, clubs, diamonds, hearts. The given set is left as it is.
    static CardSet sortCardByRank(const CardSet& set);
    /// Ascending, ace high, by exchanges; for sets of distinct ranks.
    static CardSet sortCardByRankAndA(const CardSet& set);
    /// The groups of one rank of a set in ascending order, larger groups moved first by exchanges (groups of
    /// one size do not keep their rank order; the Mậu binh searches read them by position).
    static std::vector<CardSet> filteredByRank(const CardSet& set);
    /// The position of type a minus that of type b in the strength order of the Mậu binh branch types.
    static int compareSetType(int a, int b);
};

} // namespace casino
