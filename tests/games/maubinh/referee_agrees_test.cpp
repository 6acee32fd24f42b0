// The practice server judges with its own code; the captions of the client's analysis must foretell it.
#include "games/phom_maubinh_bacay/casino/branch_analyzed.h"
#include "games/phom_maubinh_bacay/casino/maubinh_card_helper.h"
#include "games/phom_maubinh_bacay/casino/special_hands.h"
#include "practice_server/phom_maubinh_bacay/maubinh_rules.h"
#include "support/base/card_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

namespace rules = practice::maubinh;

// The deck is shuffled with the caller's generator, which moves on with each call, so successive
// rounds get different hands.
std::vector<int> shuffledDeck(std::mt19937& dice) {
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    std::ranges::shuffle(deck, dice);
    return deck;
}

// The hands are judged exactly as dealt, without arranging them first, so fouls as well as valid
// orders can turn up among the 3000 rounds.
TEST(MauBinhReferee, JudgesBranchesFoulsAndSpecialHandsAsTheClientShowsThem) {
    std::mt19937 dice(17);
    casino::MauBinhCardHelper helper;
    for (int round = 0; round < 3000; ++round) {
        std::vector<int> deck = shuffledDeck(dice);
        const std::vector<int> hand(deck.begin(), deck.begin() + 13);
        casino::CardSet display;
        // The special type is asserted, so the first disagreement ends the test, while the checks
        // below go on to further hands. display receives cards from the client's function and is
        // not compared.
        ASSERT_EQ(rules::specialHand(hand), casino::getSetSpecialType(hand, display))
            << card_text::text(hand);
        helper.analyzeCardSet(hand);
        const rules::Arrangement arrangement = rules::Arrangement::of(hand);
        // The helper marks a foul with -1, and the referee must say foul for exactly the same
        // hands.
        EXPECT_EQ(rules::fouled(arrangement), helper.getSetType() == -1) << card_text::text(hand);
        EXPECT_EQ(rules::branchType(arrangement.first), helper.getBranchType(0)) << card_text::text(hand);
        EXPECT_EQ(rules::branchType(arrangement.third), helper.getBranchType(2)) << card_text::text(hand);
    }
}

// These hands are picked because random deals seldom produce them, among them thirteen hearts,
// thirteen ranks of mixed suits, six pairs, and one flush for each branch. The last two are the
// hands on which findThreeStraight succeeds and fails in the analysis tests, so the referee must
// follow the client's search pattern there too.
TEST(MauBinhReferee, SpecialHandsOfTheClientsTablesAreTheReferees) {
    for (const char* hand :
         {"Ah 2h 3h 4h 5h 6h 7h 8h 9h Th Jh Qh Kh", "Ah 2d 3h 4c 5h 6s 7h 8h 9h Th Jh Qh Kh",
          "Ah Ad 3h 3s 5c 5s 7h 7c 9d 9s Jc Js Qd", "3h 3s 4c 4s 5h 5c 6d 6s 7c 7h 9d Jc Kd",
          "9h 9s 9c Ad 2d 3d 4h 6s 7c 8d Jh Qs Kc", "Ah 3h 5h 7h 9h Ad 4d 6d 8d Td Jc Qc Kc",
          "Ah 2h 2d 3c 3s 4h 5h 6d 8c 9s Td Jc Qh", "Ah 2h 3d 3c 4h 4s 5h 5d 6d 7c 9s Td Jc"}) {
        casino::CardSet display;
        EXPECT_EQ(rules::specialHand(card_text::cards(hand)),
                  casino::getSetSpecialType(card_text::cards(hand), display))
            << hand;
    }
}

TEST(MauBinhReferee, BotsLayNoFoulAndTheirBranchesStandInOrder) {
    std::mt19937 dice(5);
    for (int round = 0; round < 40; ++round) {
        std::vector<int> deck = shuffledDeck(dice);
        const std::vector<int> hand(deck.begin(), deck.begin() + 13);
        const rules::Arrangement arrangement = rules::arrange(hand);
        EXPECT_FALSE(rules::fouled(arrangement)) << card_text::text(hand);
        // Sorting both sides compares the cards regardless of order: the bot must lay the same
        // thirteen it was dealt.
        std::vector<int> all = arrangement.all();
        std::vector<int> sorted = hand;
        std::ranges::sort(all);
        std::ranges::sort(sorted);
        EXPECT_EQ(all, sorted);
        casino::MauBinhCardHelper helper;
        helper.analyzeCardSet(arrangement.all());
        // Zero is stricter than the lack of a foul mark: the client's helper must report no other
        // set type either.
        EXPECT_EQ(helper.getSetType(), 0) << card_text::text(arrangement.all());
    }
}

} // namespace
