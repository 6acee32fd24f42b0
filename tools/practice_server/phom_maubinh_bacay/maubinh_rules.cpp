/*
 * Judges hands of thirteen cards split into two branches of five and one of three. Types and
 * comparisons come from the casino analysis, which analysed prepares afresh for each branch; the
 * functions here keep no state. arrange searches splits by way of strongestFirst and fouled, while
 * branchChi and specialChi turn types into winnings. The type passed to branchChi should come from
 * resultType, because that is where three aces get their own code.
 */
#include "practice_server/phom_maubinh_bacay/maubinh_rules.h"

#include "games/phom_maubinh_bacay/casino/branch_analyzed.h"
#include "games/phom_maubinh_bacay/casino/card.h"
#include "games/phom_maubinh_bacay/casino/card_utils.h"
#include "games/phom_maubinh_bacay/casino/special_hands.h"
#include "games/phom_maubinh_bacay/rules/phom_cards.h"

#include <algorithm>
#include <functional>

namespace practice::maubinh {
namespace {

using namespace codes;
// The family numbers its cards alike in every game.
using tala_namespace::without;

constexpr size_t five = 5;

// The type is stored before the analysis is returned, because branchType and the sort key read it
// back with getStoredResult.
casino::BranchAnalyzed analysed(const Cards& branch) {
    casino::CardSet set;
    for (const int card : branch)
        set.addCard(card);
    casino::BranchAnalyzed analysis(set);
    analysis.storeResult(analysis.getBranchType());
    return analysis;
}

// Calls visit once for each choice of size cards, keeping their order. The mask starts with its
// true values in front, the highest permutation, so prev_permutation reaches them all: 1287
// choices of 5 from 13, 56 from 8. size must not exceed the number of cards, or the fill runs past
// the mask.
template <class Visit>
void combinations(const Cards& cards, size_t size, Visit visit) {
    std::vector<bool> chosen(cards.size(), false);
    std::fill(chosen.begin(), chosen.begin() + static_cast<long>(size), true);
    do {
        Cards picked;
        for (size_t i = 0; i < cards.size(); ++i) {
            if (chosen[i])
                picked.push_back(cards[i]);
        }
        visit(picked);
    } while (std::prev_permutation(chosen.begin(), chosen.end()));
}

// Puts every five-card choice in order, strongest first. The key has the type's rank in front and
// then the comparison entries from last to first, so plain vector comparison decides by type
// before cards. Needs at least five cards.
std::vector<Cards> strongestFirst(const Cards& cards) {
    std::vector<Cards> branches;
    combinations(cards, five, [&](const Cards& branch) { branches.push_back(branch); });
    // A total order that agrees with compareBranches wherever that tells two branches apart.
    const auto key = [](const Cards& branch) {
        const casino::BranchAnalyzed analysis = analysed(branch);
        std::vector<long> entries = analysis.getCompareableList();
        std::ranges::reverse(entries);
        entries.insert(entries.begin(),
                       casino::CardUtils::compareSetType(analysis.getStoredResult(), BRANCH_BINH_LUNG));
        return entries;
    };
    std::vector<std::pair<std::vector<long>, Cards>> keyed;
    keyed.reserve(branches.size());
    for (Cards& branch : branches)
        keyed.emplace_back(key(branch), std::move(branch));
    std::ranges::stable_sort(keyed, std::greater<>{}, &std::pair<std::vector<long>, Cards>::first);
    branches.clear();
    for (auto& [entries, branch] : keyed)
        branches.push_back(std::move(branch));
    return branches;
}

} // namespace

Cards Arrangement::all() const {
    Cards cards = first;
    cards.insert(cards.end(), second.begin(), second.end());
    cards.insert(cards.end(), third.begin(), third.end());
    return cards;
}

// Cuts the cards in the order given: 0 to 4, 5 to 9 and 10 to 12. The bounds are clamped, so a
// short hand gives short or empty branches instead of reading past its end.
Arrangement Arrangement::of(const Cards& thirteen) {
    const auto part = [&](size_t from, size_t to) {
        return Cards(thirteen.begin() + static_cast<long>(std::min(from, thirteen.size())),
                     thirteen.begin() + static_cast<long>(std::min(to, thirteen.size())));
    };
    return {part(0, BRANCH_1_SIZE), part(BRANCH_1_SIZE, BRANCH_1_SIZE + BRANCH_2_SIZE),
            part(BRANCH_1_SIZE + BRANCH_2_SIZE, HAND_SIZE)};
}

int branchType(const Cards& branch) {
    return analysed(branch).getStoredResult();
}

int compareBranches(const Cards& a, const Cards& b) {
    return analysed(a).compare(analysed(b));
}

// Equal branches are not foul, since only a strictly stronger one below counts.
bool fouled(const Arrangement& arrangement) {
    return compareBranches(arrangement.third, arrangement.first) > 0 ||
           compareBranches(arrangement.third, arrangement.second) > 0 ||
           compareBranches(arrangement.second, arrangement.first) > 0;
}

int specialHand(const Cards& hand) {
    casino::CardSet shown;
    return casino::getSetSpecialType(hand, shown);
}

// The first branch has priority: its strongest choice is kept if any second and third fit under
// it, even where a weaker one would win more in all. Up to 1287 times 56 splits are tried. If all
// were foul, the cards stay as dealt.
Arrangement arrange(const Cards& hand) {
    const std::vector<Cards> firsts = strongestFirst(hand);
    for (const Cards& first : firsts) {
        const Cards rest = without(hand, first);
        for (const Cards& second : strongestFirst(rest)) {
            Arrangement arrangement{first, second, without(rest, second)};
            if (!fouled(arrangement))
                return arrangement;
        }
    }
    return Arrangement::of(hand);
}

// The same type is worth more in the second branch than in the first: BRANCH_TU_QUY brings 4 at
// index 0 but 8 at index 1. Any other index counts as the third branch.
int branchChi(int index, int type) {
    switch (index) {
    case BRANCH_1_INDEX:
        if (type == BRANCH_THUNG_PHA_SANH || type == BRANCH_THUNG_PHA_SANH_HA ||
            type == BRANCH_THUNG_PHA_SANH_THUONG)
            return 5;
        return type == BRANCH_TU_QUY || type == BRANCH_TU_QUY_A ? 4 : 1;
    case BRANCH_2_INDEX:
        if (type == BRANCH_THUNG_PHA_SANH || type == BRANCH_THUNG_PHA_SANH_HA ||
            type == BRANCH_THUNG_PHA_SANH_THUONG)
            return 10;
        if (type == BRANCH_TU_QUY || type == BRANCH_TU_QUY_A)
            return 8;
        return type == BRANCH_CU_LU ? 2 : 1;
    default:
        if (type == BRANCH_RESULT_XAM_A)
            return 6;
        return type == BRANCH_XAM_CHI ? 3 : 1;
    }
}

// An ordinary or a foul hand falls to the default and is worth 0 here; its winnings and losses
// come from the branches.
int specialChi(int special) {
    switch (special) {
    case SPECIAL_RONG_CUON:
        return 24;
    case SPECIAL_SANH_RONG:
        return 12;
    case SPECIAL_MUOI_BA_DO:
    case SPECIAL_MUOI_BA_DEN:
        return 10;
    case SPECIAL_MUOI_HAI_DO:
    case SPECIAL_MUOI_HAI_DEN:
    case SPECIAL_5_DOI_THONG:
    case SPECIAL_5_DOI_1_SAM:
    case SPECIAL_LUC_PHE_BON:
        return 6;
    case SPECIAL_BA_THUNG:
    case SPECIAL_BA_SANH:
    case SPECIAL_XAM_CO:
        return 3;
    default:
        return 0;
    }
}

int resultType(int index, const Cards& branch) {
    const int type = branchType(branch);
    // The first card settles it, since all three have the same face. The check for an empty branch
    // guards front().
    if (index == BRANCH_3_INDEX && type == BRANCH_XAM_CHI && !branch.empty() &&
        casino::isACard(branch.front()))
        return BRANCH_RESULT_XAM_A;
    return type;
}

} // namespace practice::maubinh
