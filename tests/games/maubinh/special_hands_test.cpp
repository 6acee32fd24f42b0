/*
 * Spells out Mau Binh hands as card text, turns them into card numbers and checks what the
 * recogniser and the helper make of them. getSetSpecialType names a thirteen-card special hand and
 * fills a display set in the order it is to be shown. MauBinhCardHelper builds on the same answer:
 * an analysis call stores the result, and the getters and nextSuggested then read that stored
 * state. The caption checks use static functions that need no analysis first.
 */
#include "games/maubinh/hands.h"
#include "games/phom_maubinh_bacay/casino/maubinh_constants.h"
#include "games/phom_maubinh_bacay/casino/special_hands.h"
#include "games/phom_maubinh_bacay/maubinh/maubinh_card_helper.h"
#include "support/engine/engine_rig.h"

#include <gtest/gtest.h>

namespace casino {
namespace {

using namespace maubinh;
using maubinh_test::names;

// Several hands satisfy more than one test, so the expected values fix the order of the tests as
// well as the tests. The first hand has all thirteen ranks and one colour too, yet the single suit
// decides it.
TEST(MauBinhSpecialHands, RecognisedInTheirOrder) {
    const struct {
        const char* hand;
        // An int rather than an enum, compared directly with what getSetSpecialType returns.
        int special;
    } cases[] = {
        {"Ah 2h 3h 4h 5h 6h 7h 8h 9h Th Jh Qh Kh", SPECIAL_RONG_CUON},
        {"Ah 2d 3h 4c 5h 6s 7h 8h 9h Th Jh Qh Kh", SPECIAL_SANH_RONG},
        {"Ah Ad 3h 4d 5h 6d 7h 8d 9h Td Jh Qd Kh", SPECIAL_MUOI_BA_DO},
        {"Ac As 3c 4s 5c 6s 7c 8s 9c Ts Jc Qs Kc", SPECIAL_MUOI_BA_DEN},
        {"Ah Ad 3h 4d 5h 6d 7h 8d 9h Td Jh Qd Ks", SPECIAL_MUOI_HAI_DO},
        {"Ac As 3c 4s 5c 6s 7c 8s 9c Ts Jc Qs Kd", SPECIAL_MUOI_HAI_DEN},
        // Ten hearts and three clubs make three flushes; ten hearts and three diamonds are red first.
        {"Ah 2h 3h 4h 5h 6h 7h 8h 9h Th Ac 2c 3c", SPECIAL_BA_THUNG},
        {"Ah 2h 3h 4h 5h 6h 7h 8h 9h Th Ad 2d 3d", SPECIAL_MUOI_BA_DO},
        {"Ah Ad 3h 3s 5c 5s 7h 7c 9d 9s Jc Js Jd", SPECIAL_5_DOI_1_SAM},
        {"3h 3s 4c 4s 5h 5c 6d 6s 7c 7s 8d 8c 8s", SPECIAL_5_DOI_1_SAM},
        {"Ah Ad 3h 3s 5c 5s 7h 7c 9d 9s Jc Js Qd", SPECIAL_LUC_PHE_BON},
        // Groups of four are not pairs; with five ranks in a row it is five pairs in a row.
        {"3h 3s 3c 3d 5c 5s 7h 7c 9d 9s Jc Jh Kd", SPECIAL_NOTHING},
        {"3h 3s 3c 3d 4c 4s 5h 5c 6d 6s 7c 7h Kd", SPECIAL_5_DOI_THONG},
        {"3h 3s 4c 4s 5h 5c 6d 6s 7c 7h 9d Jc Kd", SPECIAL_5_DOI_THONG},
        {"Ah As 2c 2s 3h 3c 4d 4s 5c 5h 9d Jc Kd", SPECIAL_5_DOI_THONG},
        {"Ah As Tc Ts Jh Jc Qd Qs Kc Kh 3d 5c 7d", SPECIAL_5_DOI_THONG},
        {"9h 9s 9c Ad 2d 3d 4h 6s 7c 8d Jh Qs Kc", SPECIAL_XAM_CO},
        // The same with a five-card run goes on to the later tests.
        {"9h 9s 9c 2d 3c 4s 5h 6c 8d Js Qc Kh Ad", SPECIAL_NOTHING},
        {"Ah 3h 5h 7h 9h Ad 4d 6d 8d Td Jc Qc Kc", SPECIAL_BA_THUNG},
        {"Ah 3h 5h 7h 9h Ad 4d 6d 8d Td Jc Qc Ks", SPECIAL_NOTHING},
        {"Ah 2h 2d 3c 3s 4h 5h 6d 8c 9s Td Jc Qh", SPECIAL_BA_SANH},
    };
    for (const auto& c : cases) {
        // A fresh set for each case, so cards left by an earlier special hand cannot upset the
        // size check.
        CardSet display;
        EXPECT_EQ(getSetSpecialType(card_text::cards(c.hand), display), c.special) << c.hand;
        // The display gets all thirteen cards of a special hand and stays empty when there is
        // none.
        EXPECT_EQ(display.getSize(), c.special == SPECIAL_NOTHING ? 0 : 13) << c.hand;
    }
}

TEST(MauBinhSpecialHands, DisplayOrders) {
    // Drops the returned type and keeps the display as text, so the checks below compare the order
    // alone.
    const auto order = [](const char* hand) {
        CardSet display;
        getSetSpecialType(card_text::cards(hand), display);
        return names(display);
    };
    // The input runs from the king down, so the ascending result shows that the order is rebuilt,
    // with the ace lowest.
    EXPECT_EQ(order("Kh Qh Jh Th 9h 8h 7h 6h 5h 4h 3h 2h Ah"), "Ah 2h 3h 4h 5h 6h 7h 8h 9h Th Jh Qh Kh");
    // The three of a kind comes first, spades before clubs before hearts, then the single cards
    // upward from the ace.
    EXPECT_EQ(order("Kc 9h 9s 9c Ad 2d 3d 4h 6s 7c 8d Jh Qs"), "9s 9c 9h Ad 2d 3d 4h 6s 7c 8d Jh Qs Kc");
    // The five pairs run from the highest down, and the three odd cards follow, also from the
    // highest down.
    EXPECT_EQ(order("3h 3s 4c 4s 5h 5c 6d 6s 7c 7h 9d Jc Kd"), "7c 7h 6s 6d 5c 5h 4s 4c 3s 3h Kd Jc 9d");
    // The suits come in blocks of five, five and three, each ascending. The king of clubs, first
    // in the input, ends the last block.
    EXPECT_EQ(order("Kc Ah 3h 5h 7h 9h Ad 4d 6d 8d Td Jc Qc"), "Ah 3h 5h 7h 9h Ad 4d 6d 8d Td Jc Qc Kc");
    // Runs of five, five and three: queen to eight, six to two, then ace, three, two. The ace
    // counts low but leads its run.
    EXPECT_EQ(order("Ah 2h 2d 3c 3s 4h 5h 6d 8c 9s Td Jc Qh"), "Qh Jc Td 9s 8c 6d 5h 4h 3c 2h Ah 3s 2d");
}

TEST(MauBinhSpecialHands, AHandOfAnotherSizeIsNotSpecial) {
    CardSet display;
    // A marker card: if the call cleared or filled the set before checking the size of the hand,
    // the last check would fail.
    display.addCard(7);
    EXPECT_EQ(getSetSpecialType(card_text::cards("Ah 2h 3h 4h 5h 6h 7h 8h 9h Th Jh Qh"), display),
              SPECIAL_NOTHING);
    EXPECT_EQ(display.toValueCards(), (std::vector<int>{7}));
}

TEST(MauBinhHelper, ASpecialHandIsItsOnlySuggestion) {
    MauBinhCardHelper helper;
    EXPECT_FALSE(helper.isShowBao());
    EXPECT_TRUE(helper.analyzeCardSetToSuggest(card_text::cards("Kh Qh Jh Th 9h 8h 7h 6h 5h 4h 3h 2h Ah")));
    EXPECT_EQ(helper.getSetSpecialType(), SPECIAL_RONG_CUON);
    EXPECT_TRUE(helper.isShowBao());
    EXPECT_EQ(names(helper.getSpecialSet()), "Ah 2h 3h 4h 5h 6h 7h 8h 9h Th Jh Qh Kh");
    // Further presses return the same cards, because no ordinary arrangement is mixed in with a
    // special hand.
    for (int press = 0; press < 3; ++press)
        EXPECT_EQ(helper.nextSuggested(), helper.getSpecialSet().toValueCards());

    // The same helper is used again, so this analysis has to wipe the special type and the flag
    // left by the first one.
    EXPECT_FALSE(helper.analyzeCardSetToSuggest(card_text::cards("Ah Ad 3h 3c 5s 7h 7d 9s Jc Kd 2h 2c 6s")));
    EXPECT_FALSE(helper.isShowBao());
    EXPECT_EQ(helper.getSetSpecialType(), SPECIAL_NOTHING);
}

TEST(MauBinhHelper, SuggestionsCycleFromTheBest) {
    MauBinhCardHelper helper;
    const std::vector<int> hand = card_text::cards("7h 7d 7c 7s 2h 4d 6c 9s Jh Kd Ac 3s Qh");
    EXPECT_FALSE(helper.analyzeCardSetToSuggest(hand));
    std::vector<std::string> shown;
    for (int press = 0; press < 5; ++press)
        shown.push_back(card_text::text(helper.nextSuggested()));
    // The first suggestion fills up the four sevens with the lowest card, the two, and so saves
    // the high cards for the other branches.
    EXPECT_EQ(shown[0].substr(0, 14), "7s 7c 7d 7h 2h");
    EXPECT_EQ(shown[1], "7s 7c 7d 7h Ac Kd Qh Jh 9s 6c 4d 3s 2h");
    // The first suggestion is back on the fifth press. As the second differs from the first and
    // the fourth from the second, the cycle is four long and not one or two.
    EXPECT_EQ(shown[4], shown[0]);
    EXPECT_NE(shown[3], shown[1]);
    // Without an analysis there is nothing to suggest, and the answer is an empty list.
    EXPECT_TRUE(MauBinhCardHelper().nextSuggested().empty());
}

TEST(MauBinhHelper, ArrangementsAreTypedAndFoulsFound) {
    MauBinhCardHelper helper;
    // Branch 3 a pair of aces above branch 2's pair of kings.
    helper.analyzeCardSet(card_text::cards("9h 9d 9c 4s 4h Kh Kd Qc Js 8h Ah Ad 2c"));
    // The thirteen cards are split by position: the first five are branch 1, the next five branch
    // 2, the last three branch 3. The order of the text therefore matters here.
    EXPECT_EQ(helper.getBranchType(BRANCH_1_INDEX), BRANCH_CU_LU);
    EXPECT_EQ(helper.getBranchType(BRANCH_2_INDEX), BRANCH_DOI);
    EXPECT_EQ(helper.getBranchType(BRANCH_3_INDEX), BRANCH_DOI);
    EXPECT_EQ(helper.getSetType(), SET_SPECIAL_BINHLUNG);
    EXPECT_EQ(helper.getBranchType(BRANCH_ALL_INDEX), -1);
    // An index that names no branch gives the same answer as branch 1.
    EXPECT_EQ(helper.getBranchType(5), BRANCH_CU_LU);

    // Three aces in branch 3 are no more than three twos in branch 2.
    helper.analyzeCardSet(card_text::cards("Kh Kd Kc 4s 4h 2h 2d 2c Js 8h Ah Ad Ac"));
    EXPECT_EQ(helper.getSetType(), SET_SPECIAL_NOTHING);
    // Three of a kind in the last branch has a type of its own.
    EXPECT_EQ(helper.getBranchType(BRANCH_3_INDEX), BRANCH_XAM_CHI);

    // Branch 2 above branch 1.
    helper.analyzeCardSet(card_text::cards("Kh Kd 3c 4s 5h 2h 2d 2c Js 8h Ah Qd Tc"));
    // Three twos in the middle beat the pair of kings in front, which breaks the falling order of
    // the branches.
    EXPECT_EQ(helper.getSetType(), SET_SPECIAL_BINHLUNG);
}

TEST(MauBinhHelper, BranchesAreTidiedByRankGroups) {
    const MauBinhCardHelper helper;
    // Cards stay within their branch. Larger groups go first, then higher ranks, and equal ranks
    // run spades, clubs, diamonds, hearts: the middle five become 9c 9d 9h 3h 2s.
    EXPECT_EQ(
        card_text::text(helper.resortingCards(card_text::cards("5d Kh 5c Ks Ah 9h 9d 9c 2s 3h Qh 4d Qs"))),
        "Ks Kh 5c 5d Ah 9c 9d 9h 3h 2s Qs Qh 4d");
}

class MauBinhCaptions : public testing::Test, public test::EngineRig {};

TEST_F(MauBinhCaptions, OfBranchesBonusesAndSpecialHands) {
    // A full house carries no branch number in branch 1 but does in branch 2.
    EXPECT_EQ(MauBinhCardHelper::checkDisplayCardHint(0, BRANCH_CU_LU, BRANCH_1_INDEX), "Cù lũ");
    EXPECT_EQ(MauBinhCardHelper::checkDisplayCardHint(0, BRANCH_CU_LU, BRANCH_2_INDEX), "Cù lũ chi 2");
    // A special hand takes precedence over the type and index of the branch.
    EXPECT_EQ(MauBinhCardHelper::checkDisplayCardHint(SPECIAL_SANH_RONG, BRANCH_CU_LU, BRANCH_2_INDEX),
              "Sảnh rồng");
    EXPECT_EQ(MauBinhCardHelper::checkDisplayCardHint(0, BRANCH_CU_LU, 7), "undefined");
    // Here the number is added for branch 3, while the same type in branch 2 keeps the bare name.
    EXPECT_EQ(MauBinhCardHelper::checkDisplayCardHint(0, BRANCH_XAM_CHI, BRANCH_3_INDEX), "Xám chi 3");
    EXPECT_EQ(MauBinhCardHelper::checkDisplayCardHint(0, BRANCH_XAM_CHI, BRANCH_2_INDEX), "Xám chi");
    EXPECT_EQ(MauBinhCardHelper::checkDisplayCardHint(0, 13, BRANCH_1_INDEX), "Tứ quý A chi 1");
    EXPECT_EQ(MauBinhCardHelper::checkDisplayCardHint(0, BRANCH_TU_QUY_A, BRANCH_2_INDEX), "Tứ quý A chi 2");
    // The overload with one argument does not know this type, and its fallback has a capital,
    // unlike the lower-case one above.
    EXPECT_EQ(MauBinhCardHelper::checkDisplayCardHint(BRANCH_TU_QUY_A), "Undefined");
    EXPECT_EQ(MauBinhCardHelper::checkDisplayCardHint(BRANCH_BINH_LUNG), "Binh lủng");
    EXPECT_EQ(MauBinhCardHelper::checkDisplaySetSpecial(0), "");
    EXPECT_EQ(MauBinhCardHelper::checkDisplaySpecialMaubinh(0), "");
    // For zero the captions are empty, but the texture name is the word itself, so testing for an
    // empty string would miss it.
    EXPECT_EQ(MauBinhCardHelper::getTextureForSpecialSet(0), "undefined");
    EXPECT_EQ(MauBinhCardHelper::getTextureForSpecialSet(SPECIAL_BA_SANH), "mb_ba_sanh_small.png");
}

} // namespace
} // namespace casino
