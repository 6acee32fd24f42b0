/*
 * Follows the jackpot banner in the lobby and over a table: its scrolling text, the pause at the
 * start, and the effect shown after a win is announced. The banner moves with stepped time, so
 * positions are compared before and after known steps.
 */
#include "games/slots/no_hu_controller.h"
#include "lobby/home/lobby_controller.h"
#include "scenarios/rooms/room_scenario.h"
#include "ui/view.h"
#include "ui/widgets.h"

namespace {

class JackpotBanner : public test::RoomScenario {
protected:
    NoHu_Controller* banner() { return controller<NoHu_Controller>(); }
    engine::Node* effect() { return ui::find(banner(), "effect_hu"); }
    std::string news() { return ui::text(banner(), "nohu_text"); }

    void announceWin() {
        push(
            "slotmachine_win_jackpot",
            {{"money_win_jackpot", std::int64_t{5'000'000'000}}, {"nick_name", "Bảo Ngọc"}, {"bet", 10'000}});
    }
};

TEST_F(JackpotBanner, ScrollsInTheLobbyAndCongratulatesTheWinnerForAMinute) {
    logInAsGuest();
    ASSERT_TRUE(waitFor<LobbyController>());
    ASSERT_NE(banner(), nullptr);
    auto* text = ui::find<engine::Widget>(banner(), "nohu_text");
    // The first steps let the scroll get going before a single step is measured: 0.1 seconds at
    // 100 units a second is 10 units to the left.
    step(5, 0.1f);
    const float left = text->margin().left;
    step(1, 0.1f);
    EXPECT_FLOAT_EQ(text->margin().left, left - 10) << "a hundred units a second";
    engine::Node* strip = ui::find(banner(), "nohu_strip");
    EXPECT_FALSE(strip->visible()) << "no strip before there is news";

    announceWin();
    EXPECT_TRUE(strip->visible());
    // Read in 64 bits, the amount is whole.
    EXPECT_EQ(news(), "Chúc mừng Bảo Ngọc nổ hũ (mức cược 10.000), thắng 5.000.000.000");
    EXPECT_EQ(ui::text(banner(), "nohu_text_2"), news());
    EXPECT_TRUE(effect()->visible());
    EXPECT_LT(text->margin().left, left) << "the news takes the scroll on where it was";
    snap("jackpot_banner_lobby");
    stepSeconds(50);
    announceWin();
    // This is 61 seconds after the first announcement but just 11 after the second, so a minute
    // counted anew would still show the effect.
    stepSeconds(11);
    EXPECT_FALSE(effect()->visible()) << "the first announcement's minute hides it, also over a later one";
}

TEST_F(JackpotBanner, WaitsAtItsStartAfterEachTurn) {
    logInAsGuest();
    ASSERT_TRUE(waitFor<LobbyController>());
    auto* text = ui::find<engine::Widget>(banner(), "nohu_text");
    const float start = ui::number(text, "from_margin");
    ASSERT_TRUE(stepUntil([&] { return text->margin().left == start; }, 60));
    // The pause is pinned between 2.5 and 3.5 seconds: still at the start here, and moving one
    // second later.
    stepSeconds(2.5f);
    EXPECT_EQ(text->margin().left, start);
    stepSeconds(1);
    EXPECT_LT(text->margin().left, start);
}

TEST_F(JackpotBanner, StandsOverATableInItsOwnLookForTwentySeconds) {
    enter(threeBots);
    ASSERT_TRUE(atTable());
    ASSERT_NE(banner(), nullptr);
    announceWin();
    EXPECT_THAT(news(), testing::HasSubstr("Bảo Ngọc"));
    EXPECT_TRUE(effect()->visible());
    snap("jackpot_banner_table");
    stepSeconds(19);
    EXPECT_TRUE(effect()->visible());
    // 19 seconds still shows it and 21 does not, which brackets the twenty.
    stepSeconds(2);
    EXPECT_FALSE(effect()->visible());
}

} // namespace
