#pragma once

#include "games/phom_maubinh_bacay/casino/card_set.h"

#include <map>
#include <vector>

namespace casino {

/// One group of cards taken apart: in ascending order (ace low, equal ranks spades first), by suit, by rank
/// group and by group size; with the branch type of a three- or five-card branch and the comparison of two
/// branches.
class BranchAnalyzed {
public:
    BranchAnalyzed() = default;
    explicit BranchAnalyzed(const CardSet& set);

    void analyze(const CardSet& set);

    const CardSet& getSortedSet() const;
    const CardSet& getOriginSet() const;
    std::vector<CardSet> getFilteredRankSets() const;
    /// The rank groups of one size, in rank-group order.
    std::vector<CardSet> getFilteredCountSet(int size) const;
    std::map<int, CardSet> getFilteredTypeSets() const;

    int getBranchType() const;
    int getBranch3Type() const;

    void storeResult(int type);
    int getStoredResult() const;

    /// Rank (ace 14) + 1000 × size for each rank group, ascending.
    std::vector<long> getCompareableList() const;
    /// Positive when this branch is stronger: first by the stored types, then by the cards from the top, the
    /// lowest position never counting.
    int compare(const BranchAnalyzed& other) const;

private:
    CardSet sorted_;
    CardSet origin_;
    std::map<int, CardSet> typeSets_;
    std::vector<CardSet> rankSets_;
    std::map<int, std::vector<CardSet>> countSets_;
    int storedResult_ = -1;
};

/// Comparable entries: smaller first.
struct lessthan {
    bool operator()(long a, long b) const { return a < b; }
};

} // namespace casino
