/*
 * Takes a group of cards apart once, in analyze, and answers later questions from the stored
 * pieces: the sorted set, the cards by suit, the rank groups and the groups by size. The branch
 * type follows mainly from the number of rank groups; five distinct ranks need the straight and
 * flush tests as well. Comparing two branches uses the types handed to storeResult instead of
 * working them out, so both sides need theirs stored before compare.
 */
#include "games/phom_maubinh_bacay/casino/branch_analyzed.h"

#include "games/phom_maubinh_bacay/casino/card_utils.h"
#include "games/phom_maubinh_bacay/casino/maubinh_constants.h"

#include <algorithm>

namespace casino {

namespace {

constexpr int ACE = 1;
constexpr int TEN = 10;
constexpr int KING = 13;
constexpr int STRAIGHT_SPAN = 4;
constexpr int FOUR = 4;
constexpr long GROUP_WEIGHT = 1000;
constexpr int SUITS = 4;

// The first difference from the top of two ascending lists, the lowest position of this list never counting.
template <typename Entry, typename Difference>
int compareFromTop(const std::vector<Entry>& mine, const std::vector<Entry>& theirs, Difference difference) {
    const std::size_t count = mine.size();
    const std::size_t otherCount = theirs.size();
    // i counts back from the end and stops before count, so entry 0 of this list is left out: five
    // entries give at most four comparisons. The test against otherCount keeps the index inside a
    // shorter other list.
    for (std::size_t i = 1; i < count && i <= otherCount; ++i) {
        const int d = difference(mine[count - i], theirs[otherCount - i]);
        if (d != 0)
            return d;
    }
    return 0;
}

} // namespace

BranchAnalyzed::BranchAnalyzed(const CardSet& set) {
    analyze(set);
}

void BranchAnalyzed::analyze(const CardSet& set) {
    origin_ = set.getClone();
    // The suit and rank groups are cut from this sorted set, so it has to come first. The stored
    // result is not reset here and stays until the next storeResult.
    sorted_ = CardUtils::sortCardByRank(set);
    typeSets_.clear();
    // A suit without cards still gets an entry with an empty set, so a caller can use at() for
    // suits 0 to 3.
    for (int suit = 0; suit < SUITS; ++suit)
        typeSets_[suit] = CardUtils::filterByType(sorted_, suit);
    rankSets_ = CardUtils::filteredByRank(sorted_);
    countSets_.clear();
    for (int size = 1; size <= FOUR; ++size)
        countSets_[size] = {};
    for (const CardSet& group : rankSets_)
        countSets_[group.getSize()].push_back(group);
}

const CardSet& BranchAnalyzed::getSortedSet() const {
    return sorted_;
}

const CardSet& BranchAnalyzed::getOriginSet() const {
    return origin_;
}

std::vector<CardSet> BranchAnalyzed::getFilteredRankSets() const {
    return rankSets_;
}

std::vector<CardSet> BranchAnalyzed::getFilteredCountSet(int size) const {
    const auto found = countSets_.find(size);
    return found == countSets_.end() ? std::vector<CardSet>{} : found->second;
}

std::map<int, CardSet> BranchAnalyzed::getFilteredTypeSets() const {
    return typeSets_;
}

int BranchAnalyzed::getBranch3Type() const {
    switch (rankSets_.size()) {
    case 1:
        return maubinh::BRANCH_XAM_CHI;
    case 2:
        return maubinh::BRANCH_DOI;
    default:
        return maubinh::BRANCH_MAU_THAU;
    }
}

int BranchAnalyzed::getBranchType() const {
    using namespace maubinh;
    if (sorted_.getSize() == BRANCH_3_SIZE)
        return getBranch3Type();
    if (sorted_.getSize() == 0)
        return BRANCH_MAU_THAU;
    const auto hasGroupOf = [this](int size) {
        return std::ranges::any_of(rankSets_,
                                   [size](const CardSet& group) { return group.getSize() == size; });
    };
    // For five cards, two groups are 4+1 or 3+2, three are 3+1+1 or 2+2+1, and four are 2+1+1+1.
    // Five single ranks go on to the tests below.
    switch (rankSets_.size()) {
    case 2: {
        const auto four =
            std::ranges::find_if(rankSets_, [](const CardSet& group) { return group.getSize() == FOUR; });
        if (four == rankSets_.end())
            return BRANCH_CU_LU;
        return four->first()->getCardRank() == ACE ? BRANCH_TU_QUY_A : BRANCH_TU_QUY;
    }
    case 3:
        return hasGroupOf(3) ? BRANCH_XAM_CHI : BRANCH_THU;
    case 4:
        return BRANCH_DOI;
    default:
        break;
    }
    const bool sameSuit = CardUtils::isSameTypeSet(sorted_);
    const int low = sorted_.first()->getCardRank();
    const int high = sorted_.peek()->getCardRank();
    // The ace sorts first, so 10 J Q K A stands as 1 10 11 12 13. With distinct ranks, 1, 10 and
    // 13 in these places leave only 11 and 12 between. The span test below would miss this run, as
    // 13 - 1 is 12.
    if (low == ACE && sorted_.at(1)->getCardRank() == TEN && high == KING)
        return sameSuit ? BRANCH_THUNG_PHA_SANH_THUONG : BRANCH_SANH_THUONG;
    // Five distinct ranks with a span of 4 must be consecutive, such as 5 to 9.
    if (high - low == STRAIGHT_SPAN) {
        if (low == ACE)
            return sameSuit ? BRANCH_THUNG_PHA_SANH_HA : BRANCH_SANH_HA;
        return sameSuit ? BRANCH_THUNG_PHA_SANH : BRANCH_SANH;
    }
    return sameSuit ? BRANCH_THUNG : BRANCH_MAU_THAU;
}

void BranchAnalyzed::storeResult(int type) {
    storedResult_ = type;
}

int BranchAnalyzed::getStoredResult() const {
    return storedResult_;
}

std::vector<long> BranchAnalyzed::getCompareableList() const {
    std::vector<long> list;
    // The weight exceeds every rank, so size decides before rank: three kings and two fours give
    // 3013 and 2004.
    for (const CardSet& group : rankSets_)
        list.push_back(aceHigh(group.first()->getCardRank()) + GROUP_WEIGHT * group.getSize());
    std::ranges::sort(list, lessthan{});
    return list;
}

int BranchAnalyzed::compare(const BranchAnalyzed& other) const {
    const int byType = CardUtils::compareSetType(storedResult_, other.storedResult_);
    if (byType != 0)
        return byType;
    // As many groups as cards means that no rank repeats, so the cards are compared one by one
    // with the ace high. Otherwise the weighted group entries are compared; of 2004 and 3013 only
    // 3013 counts.
    if (static_cast<int>(rankSets_.size()) == sorted_.getSize()) {
        return compareFromTop(
            CardUtils::sortCardByRankAndA(sorted_).getCards(),
            CardUtils::sortCardByRankAndA(other.sorted_).getCards(),
            [](const Card& a, const Card& b) { return a.compareCardIgnoreTypeOnly(b.getCardValue()); });
    }
    return compareFromTop(getCompareableList(), other.getCompareableList(),
                          [](long a, long b) { return static_cast<int>(a - b); });
}

} // namespace casino
