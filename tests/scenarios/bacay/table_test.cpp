/*
 * Puts server messages of the test's own making before the Ba cây table and checks what the screen
 * shows and which bets go out. Most tests reach the betting phase through sitAndBet first; after a
 * message or a touch they step the clock to let the screen follow. Requests add up over a test, so
 * ownBets gives the bets since its start and not just the latest.
 */
#include "app/app_configuration.h"
#include "app/app_utils.h"
#include "scenarios/bacay/bacay_scenario.h"
#include "support/base/log_watch.h"
#include "table/betting_widgets.h"
#include "table/card_controller.h"
#include "ui/view.h"

#include <limits>

namespace test {
namespace {

using namespace bacay_namespace;

class BacayTable : public BacayScenario {
protected:
    /// Seated beside the bots, in the betting phase, where nothing more happens until the test says.
    void sitAndBet() {
        enter(bacay, threeBots);
        sit(followed().freeSeats().front());
        waitForBets();
    }
    // Announces a new range to bet in, with a fresh clock: bet_time counts milliseconds, so there
    // are 12 seconds. The short step lets the table take the message in.
    void limits(std::int64_t least, std::int64_t most) {
        announce("start_bet_money", {{"bet_min", least}, {"bet_max", most}, {"bet_time", 12000}});
        stepSeconds(0.1f);
    }
    std::vector<std::int64_t> ownBets() {
        std::vector<std::int64_t> amounts;
        for (const kit::Object& request : requests("game.bet_master"))
            amounts.push_back(request.number("bet_money"));
        return amounts;
    }
    engine::Node* raiseBoard() const { return find("raiseBoard"); }
};

TEST_F(BacayTable, WideLimitsAreKeptWholeAndTheBetSentIsClampedTo32Bits) {
    sitAndBet();
    constexpr std::int64_t most = 10'000'000'000;
    limits(1'000, most);
    tap(table().betButton()->getView());
    stepSeconds(0.3f);
    EXPECT_EQ(textOf("maxRaise"), app_utils::checkDisplayMoney(most));
    // Half way is 10000000000 - 9999999000 / 2 = 5000000500, itself too large for 32 bits.
    EXPECT_EQ(table().raiseAmount(), most - (most - 1'000) / 2);
    // Opening the board places no bet: the own label still shows the least.
    EXPECT_EQ(table().data().bet_labels.at(ownSeat())->getText(), app_utils::checkDisplayMoney(1'000));
    // At the top of the slider: the most, which no 32-bit product of range and percent could reach.
    const engine::Rect track = find("sliderRaise")->boundsInScene();
    drag(track.center(), {track.center().x, track.y + track.height + 10});
    stepSeconds(0.1f);
    EXPECT_EQ(table().raiseAmount(), most);
    tap(table().betButton()->getView());
    ASSERT_EQ(ownBets().size(), 1u);
    // The most does not fit into 32 bits, so 2147483647 goes out although the board shows the
    // whole amount.
    EXPECT_EQ(ownBets().back(), std::numeric_limits<int>::max());
}

TEST_F(BacayTable, ASecondTouchWhileTheBoardUnfoldsBetsWhatItShows) {
    sitAndBet();
    // An odd range: half way rounds towards the most, as the board shows it, and a slider at 50 % would not.
    limits(1'000, 10'001);
    tap(table().betButton()->getView());
    // The board must still be unfolding here, or the second tap would only test an ordinary bet.
    ASSERT_LT(raiseBoard()->scaleY(), 1);
    // The board shows 10001 - 9001 / 2 = 10001 - 4500 = 5501, while 50 percent on the slider would
    // give 1000 + 9001 * 50 / 100 = 5500.
    EXPECT_EQ(textOf("currentRaise"), app_utils::checkDisplayMoney(5'501));
    tap(table().betButton()->getView());
    ASSERT_EQ(ownBets().size(), 1u);
    EXPECT_EQ(ownBets().back(), 5'501);
    EXPECT_TRUE(table().betSent());
}

TEST_F(BacayTable, TheClockCountsTheWholeSecondsLeftAndStopsShortOfTheEnd) {
    sitAndBet();
    const auto clock = [&] { return ui::text(&table(), "lbTime"); };
    const auto progress = [&] { return ui::find(&table(), "time")->childNamed("progress")->width(); };
    // 7.999 seconds are 7 whole ones, of which the first frame has begun.
    announce("start_bet_money",
             {{"bet_min", std::int64_t{1'000}}, {"bet_max", std::int64_t{10'000}}, {"bet_time", 7'999}});
    stepSeconds(0.1f);
    EXPECT_EQ(clock(), text("bacay", "TIME_BET") + " 6 " + text("bacay", "UNIT_TIME"));
    stepSeconds(6.75f);
    // At 6.85 seconds the bar has made its last move and still has some width. Half a second
    // later, past the 7 whole seconds, it must be just as wide.
    const float last = progress();
    EXPECT_GT(last, 0);
    stepSeconds(0.5f);
    EXPECT_EQ(progress(), last);
    EXPECT_EQ(clock(), text("bacay", "TIME_BET") + " 0 " + text("bacay", "UNIT_TIME"));
    announce("deal_card", {{"time_show_card", 7'999}, {"cards", std::vector<int>{0, 1, 2}}});
    stepSeconds(0.1f);
    EXPECT_EQ(clock(), text("bacay", "TIME_OPEN_CARD") + " 6 " + text("bacay", "UNIT_TIME"));
    // The parentheses around the hand are needed: the macro would take the commas inside the
    // braces for separators between its own arguments.
    EXPECT_EQ(table().ownCards(), (BacayController::Hand{0, 1, 2}));
}

TEST_F(BacayTable, OneWhoStoodUpNeitherSqueezesNorBetsByItself) {
    sitAndBet();
    app_configuration::__AUTO_BET_BACAY__ = true;
    // The automatic bet is the most, once in a phase.
    ASSERT_TRUE(stepUntil([&] { return !ownBets().empty(); }, 12));
    // Comparing the whole list also shows that a single bet went out.
    EXPECT_EQ(ownBets(), std::vector<std::int64_t>{table().betMax()});
    ASSERT_TRUE(stepUntil([&] { return dealer().phase() == Phase::Opening; }, 15));
    stepSeconds(1);
    const int seat = ownSeat();
    // Worked out while the player still sits, because after standing up ownSeat no longer names
    // the seat.
    const engine::Vec2 spot =
        find("game_center")->toScene(table().get_map_points(seat, _card_player)->at(1).position());
    chooseFromMenu("stand_button");
    ASSERT_EQ(ownSeat(), practice::noSeat);
    EXPECT_FALSE(table().seated());
    EXPECT_TRUE(shows("viewing"));
    EXPECT_FALSE(table().openCardButton()->getView()->visible());
    // Whatever lies where the own cards lay now stays there.
    std::vector<engine::Vec2> before;
    for (const auto& cards : table().data().seat_cards)
        for (const CardController* card : cards)
            before.push_back(card->getView()->position());
    drag(spot, {spot.x, spot.y + 150});
    stepSeconds(0.3f);
    // A second drag, since it takes two squeezes to open a hand; neither may count for one who
    // stood up.
    drag(spot, {spot.x, spot.y + 150});
    stepSeconds(0.3f);
    EXPECT_EQ(table().squeezeStep(), 0);
    // The cards are walked in the same order as when their positions were collected, so one
    // running index matches them up.
    size_t index = 0;
    for (const auto& cards : table().data().seat_cards)
        for (const CardController* card : cards)
            EXPECT_EQ(card->getView()->position(), before.at(index++));
    // Nor does the next betting phase bet for one who only watches.
    const size_t sent = ownBets().size();
    waitForBets();
    stepSeconds(dealer().betSeconds);
    EXPECT_EQ(ownBets().size(), sent);
    app_configuration::__AUTO_BET_BACAY__ = false;
}

TEST_F(BacayTable, WatchingFollowsTheSeatAndACalledOffMatchTakesTheControlsAway) {
    enter(bacay, threeBots);
    EXPECT_TRUE(shows("viewing"));
    // Another's leave leaves one who watches watching.
    const int leaver = followed().players().begin()->first;
    announce("player_leave", {{"seat", leaver}, {"reason", 3}});
    stepSeconds(0.2f);
    EXPECT_TRUE(shows("viewing"));
    sit(followed().freeSeats().front());
    EXPECT_FALSE(shows("viewing"));
    waitForBets();
    // Opens the board, so that the reset has something to fold away.
    tap(table().betButton()->getView());
    stepSeconds(0.3f);
    ASSERT_EQ(raiseBoard()->scaleY(), 1);
    announce("reset_match");
    stepSeconds(0.3f);
    EXPECT_FALSE(ui::find(&table(), "time")->visible());
    EXPECT_FALSE(table().betButton()->getView()->visible());
    EXPECT_FALSE(table().openCardButton()->getView()->visible());
    EXPECT_EQ(raiseBoard()->scaleY(), 0);
    EXPECT_FALSE(table().raiseBoardOpen());
}

TEST_F(BacayTable, BetsAndHandsOfASeatWhereNobodySitsAreSkippedWithAWarning) {
    sitAndBet();
    const int empty = followed().freeSeats().front();
    test::expectWarning("where nobody sits");
    announce("bet_master", {{"can_bet", 1}, {"seat", empty}, {"bet_money", std::int64_t{5'000}}});
    announce("show_cards", {{"seat", empty}, {"total_points", 3}, {"cards", std::vector<int>{4, 17, 12}}});
    stepSeconds(0.5f);
    // One line for the bet and one for the hand.
    EXPECT_EQ(test::loggedLines("where nobody sits").size(), 2u);
    EXPECT_FALSE(table().data().bet_labels.at(empty)->getView()->visible());
    for (const CoinController* chip : table().data().coin_stacks.at(empty))
        EXPECT_FALSE(chip->getView()->visible());
    EXPECT_FALSE(table().cardsOpened(empty));
    EXPECT_FALSE(table().data().point_labels.at(empty)->getView()->visible());
}

TEST_F(BacayTable, ARefusedSeatIsToldForASecondAndDamagedHandsAreDropped) {
    enter(bacay, threeBots);
    announce("choose_seat", {{"can_seat", 0}, {"des", "Ghế đã có người"}});
    stepSeconds(0.1f);
    EXPECT_EQ(toast(), "Ghế đã có người");
    // For a second, and a moment to fade: the usual two would still show.
    stepSeconds(1.7f);
    EXPECT_EQ(toast(), "");
    sit(followed().freeSeats().front());
    waitForBets();
    ASSERT_TRUE(stepUntil([&] { return dealer().phase() == Phase::Opening; }, 15));
    stepSeconds(0.5f);
    const int other = std::ranges::find_if(dealer().seats(), [&](const auto& entry) {
                          return entry.first != ownSeat();
                      })->first;
    // The first hand is a card short. The second has the right length, but 52 is one past the last
    // card of a pack numbered from 0 to 51.
    for (const std::vector<int>& cards : {std::vector<int>{1, 2}, std::vector<int>{1, 2, 52}}) {
        test::expectWarning("Dropped a hand");
        announce("show_cards", {{"seat", other}, {"total_points", 3}, {"cards", cards}});
        stepSeconds(0.1f);
        EXPECT_FALSE(table().cardsOpened(other));
    }
    // The server's points are shown as they come.
    announce("show_cards", {{"seat", other}, {"total_points", 23}, {"cards", std::vector<int>{4, 17, 12}}});
    stepSeconds(0.5f);
    EXPECT_TRUE(table().cardsOpened(other));
    EXPECT_EQ(table().data().point_labels.at(other)->getText(), "23 " + text("bacay", "POINT"));
    // This hand is already open, so a second message for it changes nothing: the label keeps 23
    // and does not go to 5.
    announce("show_cards", {{"seat", other}, {"total_points", 5}, {"cards", std::vector<int>{0, 13, 26}}});
    stepSeconds(0.1f);
    EXPECT_EQ(table().data().point_labels.at(other)->getText(), "23 " + text("bacay", "POINT"));
}

} // namespace
} // namespace test
