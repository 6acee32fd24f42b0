// The practice server's bots lay their thirteen cards as the client's analysis would accept them, and its
// results tell three aces at the back apart.
#include "games/phom_maubinh_bacay/maubinh/maubinh_card_helper.h"
#include "practice_server/phom_maubinh_bacay/maubinh_rules.h"
#include "support/base/card_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

namespace rules = practice::maubinh;

// Numbers 0 to 51 stand for one card each. The generator is taken by reference, so each call moves
// it on and the next deck differs.
std::vector<int> shuffledDeck(std::mt19937& dice) {
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    std::ranges::shuffle(deck, dice);
    return deck;
}

TEST(MauBinhReferee, BotsLayNoFoulAndTheirBranchesStandInOrder) {
    // The fixed seed repeats the same forty hands on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 dice(5);
    for (int round = 0; round < 40; ++round) {
        std::vector<int> deck = shuffledDeck(dice);
        const std::vector<int> hand(deck.begin(), deck.begin() + 13);
        const rules::Arrangement arrangement = rules::arrange(hand);
        EXPECT_FALSE(rules::fouled(arrangement)) << card_text::text(hand);
        // Both lists are sorted before they are compared, because arranging may change the order
        // of the cards but must neither lose, repeat nor swap in a card.
        std::vector<int> all = arrangement.all();
        std::vector<int> sorted = hand;
        std::ranges::sort(all);
        std::ranges::sort(sorted);
        EXPECT_EQ(all, sorted);
        // The arrangement goes to the client's helper in its laid order, since the order decides
        // which cards form which branch.
        maubinh::MauBinhCardHelper helper;
        helper.analyzeCardSet(arrangement.all());
        EXPECT_EQ(helper.getSetType(), 0) << card_text::text(arrangement.all());
    }
}

TEST(MauBinhReferee, ThreeAcesAtTheBackAreAResultOfTheirOwn) {
    using namespace maubinh;
    // Card numbers 0, 13, 26 and 39 are the aces.
    EXPECT_EQ(rules::resultType(BRANCH_3_INDEX, {0, 13, 26}), BRANCH_RESULT_XAM_A);
    EXPECT_EQ(rules::branchChi(BRANCH_3_INDEX, BRANCH_RESULT_XAM_A), 6);
    // Cards 12, 25 and 38 are three kings and stay an ordinary three of a kind. Swapping one ace
    // for card 1, a two, leaves a pair, and three aces in the second branch get no result of their
    // own.
    EXPECT_EQ(rules::resultType(BRANCH_3_INDEX, {12, 25, 38}), BRANCH_XAM_CHI);
    EXPECT_EQ(rules::resultType(BRANCH_3_INDEX, {1, 13, 26}), BRANCH_DOI);
    EXPECT_EQ(rules::resultType(BRANCH_2_INDEX, {0, 13, 26, 2, 4}), BRANCH_XAM_CHI);
}

} // namespace
