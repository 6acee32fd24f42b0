/*
 * Follows the two popups that greet a player after login, a lucky wheel and then a week of daily
 * bonuses. The fixture turns the gifts on before anyone logs in, and each scenario then waits for
 * the popups, closes them or logs out in between. Where a popup must not come, the wait is longer
 * than the time it is otherwise given to appear, so that absence means more than lateness.
 */
#include "app/app_utils.h"
#include "app/preferences.h"
#include "app/user_cache.h"
#include "practice_server/player_services.h"
#include "scenarios/lobby/lobby_scenario.h"
#include "services/bonus/bonus_week_controller.h"
#include "services/bonus/lucky_wheel_controller.h"
#include "services/rate/rate_controller.h"
#include "services/settings/setting_table_controller.h"
#include "ui/view.h"

namespace {

// Seconds allowed for a spin to end, and also waited out after an early close.
constexpr float wholeSpin = 11;

class LoginBonuses : public test::LobbyScenario {
protected:
    // Has to happen before the login, which is when the server decides on the gifts.
    LoginBonuses() { services().giveAtLogin(true); }

    practice::PlayerServices& services() { return *server().find<practice::PlayerServices>(); }
    bool wheelOpen() const { return controller<LuckyWheelController>() != nullptr; }
    bool weekOpen() const { return controller<BonusWeekController>() != nullptr; }
};

TEST_F(LoginBonuses, TheWheelAndThenTheWeekComeAfterTheFirstLoginOfTheDay) {
    server().accounts().add("lanchi", "matkhau1");
    logIn("lanchi", "matkhau1");
    ASSERT_TRUE(waitFor<LobbyController>());
    // Taken before the wheel opens, to compare with once the prize has been credited.
    const std::int64_t cachedMoney = game_model::__user_cache__->money;
    ASSERT_TRUE(stepUntil([this] { return wheelOpen(); }, 2.5f));
    EXPECT_FALSE(weekOpen());
    stepSeconds(3);
    snap("lucky_wheel_spinning");

    ASSERT_TRUE(waitFor("noti_button", wholeSpin));
    stepSeconds(0.5f);
    // The server credited the prize and the first day of the series.
    const practice::Account& own = account();
    // What is left after the starting balance and the 1,000 coins of the first day is the wheel's
    // prize. An account at 1,006,000 coins won 5,000; one at 1,001,000 leaves 0, so the prize was
    // in chips and is what exceeds 500,000.
    const std::int64_t coins = own.coins - 1'000'000 - 1'000;
    const std::int64_t chips = own.chips - 500'000;
    const std::string prize = coins > 0 ? app_utils::checkDisplayMoney(coins) + " Xu"
                                        : app_utils::checkDisplayMoney(chips) + " Chip";
    EXPECT_EQ(textOf("noti_money"), prize);
    EXPECT_EQ(game_model::__user_cache__->money, cachedMoney) << "The bonus leaves the shown money alone";
    snap("lucky_wheel");
    // The cross clears the notice that the wheel moved aside for.
    auto* wheel = controller<LuckyWheelController>();
    EXPECT_FALSE(ui::find(wheel, "close_button")
                     ->boundsInScene()
                     .overlaps(ui::find(wheel, "noti_board")->boundsInScene()));

    tap("noti_button");
    EXPECT_FALSE(wheelOpen());
    // The week waits for the wheel to close, so its time runs from the tap above.
    ASSERT_TRUE(stepUntil([this] { return weekOpen(); }, 2.1f));
    stepSeconds(1);
    EXPECT_TRUE(showsText("Ngày 1") && showsText("Ngày 7"));
    snap("weekly_bonus");
    tapAndSettle("ok_button");
    EXPECT_FALSE(weekOpen());

    // Once a day: logging in again brings neither.
    tapAndSettle("setting_button");
    tap("dangxuat_button");
    ASSERT_TRUE(waitFor("login_button"));
    tap("login_button");
    fill("username", "lanchi");
    fill("password", "matkhau1");
    tap("submit_button");
    ASSERT_TRUE(waitFor<LobbyController>());
    stepSeconds(5);
    EXPECT_FALSE(wheelOpen() || weekOpen());
}

TEST_F(LoginBonuses, EitherClosesAtAnyTime) {
    enter();
    ASSERT_TRUE(stepUntil([this] { return wheelOpen(); }, 2.5f));
    // One second in, the wheel is still spinning, so this closes it halfway.
    stepSeconds(1);
    tap("close_button");
    EXPECT_FALSE(wheelOpen());
    ASSERT_TRUE(stepUntil([this] { return weekOpen(); }, 2.1f));
    tap("center/close");
    EXPECT_FALSE(weekOpen());
    // Long enough for the abandoned spin to have run out, which must not bring back either popup.
    stepSeconds(wholeSpin);
    EXPECT_FALSE(wheelOpen() || weekOpen());
    EXPECT_TRUE(shows("setting_button"));
}

TEST_F(LoginBonuses, WaitForTheRequestForARatingToClose) {
    // Three starts have been counted already; this one arms the request.
    auto rating = engine::Ptr<Preferences>::adopt(Preferences::create("ratehandle", false, false));
    rating->putInt("open", 3);
    // Written out before the login, so that the client finds the count of 3 in the stored
    // preferences.
    rating->flush();

    enter();
    ASSERT_TRUE(waitFor("rate_button"));
    // Twice the 2.5 seconds that the wheel otherwise gets, so it is being held back and not just
    // slow.
    stepSeconds(5);
    EXPECT_FALSE(wheelOpen()) << "one popup at a time";
    tapAndSettle("later_button");
    EXPECT_FALSE(controller<RateController>());
    EXPECT_TRUE(stepUntil([this] { return wheelOpen(); }, 2.5f));
}

TEST_F(LoginBonuses, OneStillToComeIsForgottenWhenThePlayerLogsOut) {
    enter();
    ASSERT_TRUE(stepUntil([this] { return wheelOpen(); }, 2.5f));
    // Closing the wheel sets the week on its way; the logout comes before it has opened.
    tap("close_button");
    tapAndSettle("setting_button");
    tap("dangxuat_button");
    ASSERT_TRUE(waitFor("login_button"));
    stepSeconds(5);
    EXPECT_FALSE(wheelOpen() || weekOpen()) << "Not over the account chooser";
    tap("guest_button");
    ASSERT_TRUE(waitFor<LobbyController>());
    stepSeconds(5);
    EXPECT_FALSE(wheelOpen() || weekOpen()) << "Nor for the next player";
}

} // namespace
