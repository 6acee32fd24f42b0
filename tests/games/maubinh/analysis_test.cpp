/*
 * Checks the analysis of Mau Binh hands from the bottom up: the type of a single branch, the
 * comparison of two branches, the search for runs, and last the choice and order of all thirteen
 * cards. Hands go in as card text through set and come back as text through names, so an expected
 * string fixes the order of the cards as well as their choice. Searches that can fail return an
 * optional, which found turns into text. Branches that are compared pass through stored first.
 */
#include "games/maubinh/hands.h"
#include "games/phom_maubinh_bacay/casino/arrangement_search.h"
#include "games/phom_maubinh_bacay/casino/card_utils.h"
#include "games/phom_maubinh_bacay/casino/maubinh_constants.h"
#include "games/phom_maubinh_bacay/casino/straights.h"

#include <gtest/gtest.h>

namespace casino {
namespace {

using namespace maubinh;
using maubinh_test::names;
using maubinh_test::set;

// An empty optional becomes "none", so a failed search can sit in the same tables of expected
// strings as a successful one.
std::string found(const std::optional<CardSet>& cards) {
    return cards ? names(*cards) : "none";
}

// The branch is given its own computed type through storeResult before it is returned; the tests
// below call compare and getCompareableList on branches prepared this way.
BranchAnalyzed stored(const std::string& cards) {
    BranchAnalyzed branch(set(cards));
    branch.storeResult(branch.getBranchType());
    return branch;
}

// Straights with the ace at the low end, with the ace at the high end and without an ace have
// types of their own, and so have four aces. The ace does not link king and two: J Q K A 2 of one
// suit is a plain flush, and with mixed suits just a high card. Straights and flushes need five
// cards, so the suited Ah Kh Qh is a high card too.
TEST(MauBinhBranches, TypesOfFiveAndThreeCards) {
    const struct {
        const char* cards;
        int type;
    } cases[] = {
        {"2h 3h 4h 5h Ah", BRANCH_THUNG_PHA_SANH_HA},
        {"2h 3d 4h 5h Ac", BRANCH_SANH_HA},
        {"Ts Js Qs Ks As", BRANCH_THUNG_PHA_SANH_THUONG},
        {"Ts Jd Qs Ks As", BRANCH_SANH_THUONG},
        {"5c 6c 7c 8c 9c", BRANCH_THUNG_PHA_SANH},
        {"5c 6d 7c 8c 9c", BRANCH_SANH},
        {"As Ah Ad Ac 5h", BRANCH_TU_QUY_A},
        {"Ks Kh Kd Kc 5h", BRANCH_TU_QUY},
        {"Ks Kh Kd 5c 5h", BRANCH_CU_LU},
        {"Ks Kh Kd 5c 6h", BRANCH_XAM_CHI},
        {"Ks Kh 6d 5c 6h", BRANCH_THU},
        {"Ks Kh 7d 5c 6h", BRANCH_DOI},
        {"Jd Qd Kd Ad 2d", BRANCH_THUNG},
        {"Jd Qc Kd Ad 2d", BRANCH_MAU_THAU},
        {"Ah Kh Qh", BRANCH_MAU_THAU},
        {"7h 7d 2c", BRANCH_DOI},
        {"9h 9d 9c", BRANCH_XAM_CHI},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BranchAnalyzed(set(c.cards)).getBranchType(), c.type) << c.cards;
}

// The sign gives the order of strength: a straight from the ace to the five beats a middle
// straight but loses to ten to ace and to a flush. Four aces still lose to a straight flush.
TEST(MauBinhBranches, StrengthOfTypes) {
    EXPECT_LT(CardUtils::compareSetType(BRANCH_SANH_HA, BRANCH_THUNG), 0);
    EXPECT_GT(CardUtils::compareSetType(BRANCH_SANH_HA, BRANCH_SANH), 0);
    EXPECT_LT(CardUtils::compareSetType(BRANCH_SANH_HA, BRANCH_SANH_THUONG), 0);
    EXPECT_LT(CardUtils::compareSetType(BRANCH_TU_QUY_A, BRANCH_THUNG_PHA_SANH), 0);
    EXPECT_GT(CardUtils::compareSetType(BRANCH_CU_LU, BRANCH_THUNG), 0);
    EXPECT_EQ(CardUtils::compareSetType(9, BRANCH_MAU_THAU), -1);
}

// Positions are groups of equal rank, not cards. Ah Kd Qc Js against Ad Kc Qs Jh is level and the
// 9 against the 8 behind them is ignored, hence 0, while a jack against a ten in the fourth place
// decides. Three of a kind alone is one single position, so three aces and three twos come out
// equal.
TEST(MauBinhBranches, ComparisonNeverCountsTheLowestPosition) {
    const struct {
        const char* mine;
        const char* theirs;
        int result;
    } cases[] = {
        {"Ah Kd Qc Js 9h", "Ad Kc Qs Jh 8d", 0}, {"Ah Kd Qc Js 9h", "Ad Kc Qs Th 9d", 1},
        {"8h 8d Ac Ks Qh", "8c 8s Ad Kh Jd", 0}, {"Ah Ad Ac", "2h 2d 2c", 0},
        {"Ah Ad 3c", "Kh Kd Qc Js 9h", 1},       {"Ks Kh Kd 5c 5h", "Qs Qh Qd Ac Ah", 1},
        {"Ah Ad Kc", "Kh Kd Ad 5c 6h", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stored(c.mine).compare(stored(c.theirs)), c.result) << c.mine << " against " << c.theirs;
    // Each entry is the size of the group times 1000 plus its rank, with the ace as 14, in
    // ascending order: Q, K and A give 1012, 1013 and 1014, and the pair of eights 2008. The
    // lowest position is therefore the front entry.
    EXPECT_EQ(stored("8h 8d Ac Ks Qh").getCompareableList(), (std::vector<long>{1012, 1013, 1014, 2008}));
    // By type before cards.
    EXPECT_GT(stored("2h 3h 5h 7h 9h").compare(stored("Ah Ad Ac Kh Qd")), 0);
}

// Neighbours go round in a circle through the ace: it follows the king and precedes the two.
// Without an ace in the set the king has no next card, even when a two is there.
TEST(MauBinhStraights, NextAndPreviousCards) {
    const CardSet withAce = set("Ah 2d Kc");
    EXPECT_EQ(getNextCard(Card(card_text::card("Kc")), withAce)->getCardValue(), card_text::card("Ah"));
    EXPECT_EQ(getNextCard(Card(card_text::card("Ah")), withAce)->getCardValue(), card_text::card("2d"));
    EXPECT_FALSE(getNextCard(Card(card_text::card("Kc")), set("2d Kc")));
    EXPECT_EQ(getPreviousCard(Card(card_text::card("Ah")), withAce)->getCardValue(), card_text::card("Kc"));
    EXPECT_EQ(getPreviousCard(Card(card_text::card("2d")), withAce)->getCardValue(), card_text::card("Ah"));
    EXPECT_FALSE(getNextCard(Card(card_text::card("Kc")), CardSet{}));

    // The ace may stand first in the text and still close a run from the ten. Length is not part
    // of this check, as four cards and even one card pass; a gap, such as the missing 4 in the
    // last line, fails.
    EXPECT_TRUE(checkStraight(set("Ah Th Jd Qc Ks")));
    EXPECT_TRUE(checkStraight(set("Ah 2h 3d 4c 5s")));
    EXPECT_TRUE(checkStraight(set("Ah Jd Qc Ks")));
    EXPECT_TRUE(checkStraight(set("9h")));
    EXPECT_FALSE(checkStraight(set("2h 3h 5d 6c 7s")));
}

// The set is sorted by rank before the search. From eight ranks in a row, 5 to Q, the highest five
// are taken, 8 to Q.
TEST(MauBinhStraights, BestRunOfALength) {
    const struct {
        const char* cards;
        const char* straight;
    } cases[] = {
        {"Ah 2d 3c 4s 5h 9d Kc", "Ah 2d 3c 4s 5h"},
        {"5h 6d 7c 8s 9h Td Jc Qs", "8s 9h Td Jc Qs"},
        {"7h Td Jc Qs Kh Ad", "Td Jc Qs Kh Ad"},
        // The run from the ten goes on past the ace and is too long.
        {"Ah 2d 3c 4s 5h Td Jc Qs Kh", "Ah 2d 3c 4s 5h"},
        {"Ah 2d Td Jc Qs Kh", "none"},
        {"2h 3d 4c 5s 6h 7d 8c", "4c 5s 6h 7d 8c"},
        // Two equal runs: the later one.
        {"3s 3h 4d 5c 6s 7h", "3h 4d 5c 6s 7h"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(found(findStraight(CardUtils::sortCardByRank(set(c.cards)), 5)), c.straight) << c.cards;
}

TEST(MauBinhStraights, RunsFromACardAndThreeStraights) {
    const CardSet ranks = CardUtils::sortCardByRank(set("Ah 2h 3h 4h 5h 6d 7d 8d 9d Td Jc Qc Kc"));
    std::vector<std::string> runs;
    // The ace sorts first, so it is the card the runs start from. Both directions yield a run of
    // five and one of three, upwards through the hearts and downwards from the king; the last run,
    // Qc Jc Td, leaves the ace out.
    for (const CardSet& run : getAllStraightSet(*ranks.first(), ranks, true, true))
        runs.push_back(names(run));
    EXPECT_EQ(runs, (std::vector<std::string>{"Ah 2h 3h 4h 5h", "Ah 2h 3h", "Ah Kc Qc Jc Td", "Qc Jc Td"}));

    // The result holds all thirteen cards, five, five and three: Q to 8, then 6 to 2, then Ah 3s
    // 2d.
    EXPECT_EQ(found(findThreeStraight(BranchAnalyzed(set("Ah 2h 2d 3c 3s 4h 5h 6d 8c 9s Td Jc Qh")))),
              "Qh Jc Td 9s 8c 6d 5h 4h 3c 2h Ah 3s 2d");
    // Three straights, but not in the pattern searched.
    EXPECT_EQ(found(findThreeStraight(BranchAnalyzed(set("Ah 2h 3d 3c 4h 4s 5h 5d 6d 7c 9s Td Jc")))),
              "none");
}

// The cards that fill up a branch are the cheapest ones, which keeps high cards for the other
// branches: two pairs take the 2h and not the king, and three fours take 2h and 9s.
TEST(MauBinhSearch, Finders) {
    EXPECT_EQ(found(findThu(BranchAnalyzed(set("2h 4h 4d 7c 9s 9d Jc Kh")))), "9s 9d 4d 4h 2h");
    EXPECT_EQ(found(findXamChi(BranchAnalyzed(set("2h 4h 4d 4c 9s Jc Kh")))), "4c 4d 4h 2h 9s");
    EXPECT_EQ(found(findCuLu(BranchAnalyzed(set("2h 4h 4d 4c 9s 9d Kh")))), "4c 4d 4h 9s 9d");
    EXPECT_EQ(found(findTuQuy(BranchAnalyzed(set("2h 4h 4d 4c 4s 9d 9h")))), "4s 4c 4d 4h 2h");
    // With no single card left beside the four of a kind, the pair of nines is broken up for the
    // fifth card.
    EXPECT_EQ(found(findTuQuy(BranchAnalyzed(set("9h 4h 4d 4c 4s 9d")))), "4s 4c 4d 4h 9d");
    // Two fours leave neither a single nor a pair: the lowest card left completes the branch.
    EXPECT_EQ(found(findTuQuy(BranchAnalyzed(set("4h 4d 4c 4s 9h 9d 9c 9s")))), "9s 9c 9d 9h 4s");
    EXPECT_EQ(found(findTuQuy(BranchAnalyzed(set("4h 4d 4c 4s 9h 9d 9c")))), "4s 4c 4d 4h 9c");
    // Six hearts are available and the lowest, 2h, is left out.
    EXPECT_EQ(found(findThung(BranchAnalyzed(set("2h 5h 8h Jh Kh Ah 3d")))), "Ah Kh Jh 8h 5h");
    EXPECT_EQ(found(findThungPhaSanh(BranchAnalyzed(set("9h Th Jh Qh Kh Ah 3d")))), "Th Jh Qh Kh Ah");
    EXPECT_EQ(found(findThu(BranchAnalyzed(set("2h 4h 4d 7c 9s Jc Kh")))), "none");
}

TEST(MauBinhSearch, OfTwoFlushesTheStrongerAndTheSecondWhenEqual) {
    // Equal but for the lowest card: the second suit.
    EXPECT_EQ(found(findThung(BranchAnalyzed(set("2h 5h 8h Jh Kh 3d 5d 8d Jd Kd")))), "Kd Jd 8d 5d 3d");
    // The second suit is the stronger: it is taken, though it is not the first.
    EXPECT_EQ(found(findThung(BranchAnalyzed(set("2h 5h 8h Jh Kh 3d 5d 8d Jd Ad")))), "Ad Jd 8d 5d 3d");
    // The first suit holds the ace here and is kept, so the second suit does not win by position
    // alone.
    EXPECT_EQ(found(findThung(BranchAnalyzed(set("2h 5h 8h Jh Ah 3d 5d 8d Jd Kd")))), "Ah Jh 8h 5h 2h");
    // The run up to the queen wins over the run up to the six, whichever of the two suits comes
    // first.
    EXPECT_EQ(found(findThungPhaSanh(BranchAnalyzed(set("2h 3h 4h 5h 6h 8d 9d Td Jd Qd")))),
              "8d 9d Td Jd Qd");
    EXPECT_EQ(found(findThungPhaSanh(BranchAnalyzed(set("8h 9h Th Jh Qh 2d 3d 4d 5d 6d")))),
              "8h 9h Th Jh Qh");
}

// The first hand holds both 4 4 4 9 9 and five hearts. Without any combination the five highest
// cards are taken, ace first, and a pair is filled up with the highest cards left, unlike the
// cheap fillers of the single finders.
TEST(MauBinhSearch, BestBranchTakesTheFullHouseBeforeTheFlush) {
    EXPECT_EQ(names(findBestAt(BranchAnalyzed(set("4h 4d 4c 9h 9d 2h Jh Kh")))), "4c 4d 4h 9d 9h");
    EXPECT_EQ(names(findBestAt(BranchAnalyzed(set("Ah 2d 4c 6s 8h Td Qc Ks")))), "Ah Ks Qc Td 8h");
    EXPECT_EQ(names(findBestAt(BranchAnalyzed(set("Ah 2d 4c 6s 8h 8d Qc Ks")))), "8d 8h Ah Ks Qc");
}

TEST(MauBinhSearch, BestArrangementOfAHandWithAFlushAndAFullHouseIsNotFoul) {
    // Hearts hold a flush and the hand a full house; the flush first would leave the full house below it.
    const CardSet hand = set("2h 5h 7h 9h Jh 4d 4c 4s 6d 6c Qd Kc As");
    // The fours and sixes come first, the heart flush second and the three cards left over last,
    // so the strongest branch leads.
    const CardSet best = bestSuggest(BranchAnalyzed(hand));
    EXPECT_EQ(names(best), "4s 4c 4d 6c 6d Jh 9h 7h 5h 2h As Qd Kc");
    EXPECT_GT(stored("4s 4c 4d 6c 6d").compare(stored("Jh 9h 7h 5h 2h")), 0);
}

TEST(MauBinhSearch, FixedOrdersOfTheHand) {
    const BranchAnalyzed hand(set("Ah 2h 3h 4h 9s Ts Js Qs 5d 6d 8d 7c Kc"));
    // Thirteen different ranks hold no groups to bring forward, so the order given stays.
    EXPECT_EQ(names(sortWithPiorityKind(hand)), "Ah 2h 3h 4h 9s Ts Js Qs 5d 6d 8d 7c Kc");
    EXPECT_EQ(names(sortWithPiorityRank(hand)), "Ah Kc Qs Js Ts 9s 8d 7c 6d 5d 4h 3h 2h");
    // Every run of a hand of thirteen ranks is too long, so straights first is by rank.
    EXPECT_EQ(names(sortWithPiorityStraight(hand)), names(sortWithPiorityRank(hand)));
    // The second run is the later of two equal ones, and the two left behind follow in sorted order.
    EXPECT_EQ(names(sortWithPiorityStraight(BranchAnalyzed(set("2h 3h 4d 5c 6s 8h 9d Tc Js Qh Kh Kd 2s")))),
              "9d Tc Js Qh Kd 2h 3h 4d 5c 6s 2s 8h Kh");

    const BranchAnalyzed noStraight(set("Ah Ad 3h 3c 5s 7h 7d 9s Jc Kd 2h 2c 6s"));
    EXPECT_EQ(names(sortWithPiorityStraight(noStraight)), names(sortWithPiorityRank(noStraight)));
    // Pairs come before single cards even in the order by rank: the twos stand ahead of the king.
    // The ranks A 2 3 and 5 6 7 have no five in a row, which is why the order by straights falls
    // back to this one.
    EXPECT_EQ(names(sortWithPiorityRank(noStraight)), "Ad Ah 7d 7h 3c 3h 2c 2h Kd Jc 9s 6s 5s");
}

} // namespace
} // namespace casino
