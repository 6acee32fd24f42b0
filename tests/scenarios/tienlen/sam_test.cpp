/*
 * Exercises the declaration that comes before the first turn of a `sam` match, against three bots.
 * `startWith` fixes the deal for seat 0, the player answers the offer or lets it lapse, and the
 * play that follows decides between win and fine. Results are read from the captions and pictures
 * on the screen.
 */
#include "scenarios/tienlen/table_scenario.h"

#include "support/base/card_text.h"

namespace test {
namespace {

using card_text::cards;
using testing::IsSupersetOf;
using Sam = TableScenario;

constexpr const char* plainHand = "5s 6d 7c 8h 9s Td Jc Qh Ks 2h";

TEST_F(Sam, TheClockRunsOutForOneWhoSaysNothing) {
    startWith(sam, plainHand);
    stepSeconds(2.2f);
    EXPECT_EQ(textOf("time_title"), "Thời gian báo sâm còn 8 giây");
    // The title gives whole seconds while the bar keeps the fraction, 8.8 of 12. The tolerance of
    // 0.02 allows about a quarter of a second.
    EXPECT_NEAR(find("time_patch")->scaleX(), 8.8 / 12, 0.02);
    EXPECT_FALSE(shows("button_danh"));
    savePicture("sam_declaration");
    waitForOwnTurn();
    EXPECT_FALSE(shows("time_title") || shows("button_bao_sam"));

    announce("deal_card", {{"cards", cards(plainHand)}, {"time_wait_sam", 900}});
    EXPECT_FALSE(shows("time_title"));
}

TEST_F(Sam, DecliningIsFinal) {
    startWith(sam, plainHand);
    tap("button_huy_bao");
    tap("button_bao_sam");
    ASSERT_EQ(requests("game.sam").size(), 1u);
    EXPECT_EQ(requests("game.sam")[0].integer("notify"), 0);
}

TEST_F(Sam, ADeclarationThatHoldsWins) {
    // All four hands are fixed because the run of nine must go unanswered: no other hand holds
    // such a run, so the turn comes back for the last 3h.
    startWith(sam, "3s 4d 5c 6h 7s 8d 9c Th Js 3h",
              {{1, "3c 3d 4c 4h 4s 5d 5h 6c 7h 8s"},
               {2, "Qs Qh Qd Ks Kh 9s 9d 2s 2c Ts"},
               {3, "As Ah Ad Kc Kd Jh Jd 2d 7c 6s"}});
    tap("button_bao_sam");
    EXPECT_THAT(captions(), testing::Contains("Báo Sâm"));
    waitForOwnTurn();
    play(cards("3s 4d 5c 6h 7s 8d 9c Th Js"));
    EXPECT_THAT(captions(), testing::Contains("Báo 1 lá"));
    stepSeconds(0.3f);
    savePicture("sam_last_card");
    waitForOwnTurn();
    play(cards("3h"));
    ASSERT_TRUE(waitFor("summary"));
    EXPECT_THAT(pictures(),
                IsSupersetOf({"light_back", "thang_sam", "thang_sam_small", "thuasam_smallandroid"}));
    snap("sam_won");
}

TEST_F(Sam, ADeclarationThatIsBeatenIsFined) {
    startWith(sam, "3s 3d 5c 6h 8s 8d Tc Jh Ks As");
    tap("button_bao_sam");
    waitForOwnTurn();
    play(cards("3s"));
    // The lone three is there to be beaten, which ends the match without another move by the
    // player.
    ASSERT_TRUE(waitFor("summary", 20));
    EXPECT_THAT(pictures(), IsSupersetOf({"dark_back", "phat_sam", "phat_sam_small", "thang_sam_small"}));
    EXPECT_TRUE(showsText("Bị phạt Sâm") && showsText("Thắng Sâm"));
    snap("sam_fined");
}

} // namespace
} // namespace test
