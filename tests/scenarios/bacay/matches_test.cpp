#include "scenarios/bacay/bacay_scenario.h"

#include "app/app_utils.h"
#include "games/poker/betting_widgets.h"
#include "table/card_controller.h"
#include "ui/view.h"

namespace test {
namespace {

class BacayMatches : public BacayScenario {};

TEST_F(BacayMatches, APlayerBetsBySliderSqueezesTwiceAndOpensByTheButtonNext) {
    enter(bacay, threeBots);
    sit(followed().freeSeats().front());
    ASSERT_NE(ownSeat(), followed().host());
    playMatch("bacay");
    EXPECT_EQ(bets, 1);
    EXPECT_EQ(squeezed, 2);
    EXPECT_TRUE(requests("game.show_cards").empty());
    squeezes = false;
    sliderPercent = 20;
    playMatch();
    EXPECT_EQ(requests("game.show_cards").size(), 1u);
    ASSERT_FALSE(requests("game.bet_master").empty());
}

TEST_F(BacayMatches, TheHostBanksTakesNoBetAndStartsTheMatch) {
    enter(bacay, nobody);
    sit(0);
    ASSERT_EQ(followed().host(), 0);
    ASSERT_TRUE(stepUntil([&] { return followed().players().size() > 1; }, 20));
    ASSERT_TRUE(waitFor("start_button", 20));
    tap("start_button");
    waitForBets();
    EXPECT_FALSE(lit(table().betButton()));
    EXPECT_TRUE(table().betButton()->getView()->visible());
    EXPECT_FALSE(table().data().bet_labels.at(0)->getView()->visible());
    playMatch("bacay_master");
}

TEST_F(BacayMatches, OneWhoWalksInMidMatchSeesTheBetsAndCardsAndPlaysTheNext) {
    enter(bacay, underWay);
    ASSERT_EQ(dealer().phase(), Phase::Opening);
    stepSeconds(0.5f);
    for (const auto& [seat, entry] : dealer().seats()) {
        SCOPED_TRACE(testing::Message() << "seat " << seat);
        EXPECT_EQ(table().data().seat_cards.at(seat).front()->getView()->visible(), true);
        if (seat != dealer().host())
            EXPECT_EQ(table().data().bet_labels.at(seat)->getText(), app_utils::checkDisplayMoney(entry.bet));
    }
    savePicture("bacay_walk_in");
    ASSERT_TRUE(waitFor("summary", 15));
    ASSERT_TRUE(stepUntil([&] { return dealer().phase() == Phase::Idle; }, 5));
    sit(followed().freeSeats().front());
    playMatch();
}

} // namespace
} // namespace test
