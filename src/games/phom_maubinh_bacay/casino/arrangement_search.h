#pragma once

#include "games/phom_maubinh_bacay/casino/branch_analyzed.h"
#include "games/phom_maubinh_bacay/casino/card_set.h"

#include <optional>

/// The searches behind the Mậu binh suggestions. An arrangement is 13 cards read by position: 1 to 5 branch
/// 1, 6 to 10 branch 2, 11 to 13 branch 3. Rank groups are read in the order of CardUtils::filteredByRank.
namespace casino {

// Five-card branches, or nothing when the cards hold none.
std::optional<CardSet> findThungPhaSanh(const BranchAnalyzed& analysis);
std::optional<CardSet> findTuQuy(const BranchAnalyzed& analysis);
std::optional<CardSet> findThung(const BranchAnalyzed& analysis);
std::optional<CardSet> findCuLu(const BranchAnalyzed& analysis);
std::optional<CardSet> findSanh(const BranchAnalyzed& analysis);
std::optional<CardSet> findXamChi(const BranchAnalyzed& analysis);
std::optional<CardSet> findThu(const BranchAnalyzed& analysis);

/// The strongest branch of up to five cards.
CardSet findBestAt(const BranchAnalyzed& analysis);
/// The strongest branch, the strongest of the eight cards left, and the last three.
CardSet bestSuggest(const BranchAnalyzed& analysis);
/// All the cards by rank groups: larger first, then higher ranks.
CardSet sortWithPiorityRank(const BranchAnalyzed& analysis);
/// Up to two five-card straights first, then the rest.
CardSet sortWithPiorityStraight(const BranchAnalyzed& analysis);
/// All the cards by suit, suits with more cards first.
CardSet sortWithPiorityKind(const BranchAnalyzed& analysis);

using compare_rank_and_size = compare_set_size_rank;

/// Sets: more cards first.
struct more_size {
    bool operator()(const CardSet& a, const CardSet& b) const { return a.getSize() > b.getSize(); }
};

} // namespace casino
