/*
 * Plays matches against bots as a betting player, as the bank and as one who walks in half way.
 * The play is steered through squeezes and sliderPercent where a test needs other than the
 * defaults, and the outcome is read from the screen, the dealer and the requests sent.
 */
#include "scenarios/bacay/bacay_scenario.h"

#include "app/app_utils.h"
#include "table/betting_widgets.h"
#include "table/card_controller.h"
#include "ui/view.h"

namespace test {
namespace {

class BacayMatches : public BacayScenario {};

TEST_F(BacayMatches, APlayerBetsBySliderSqueezesTwiceAndOpensByTheButtonNext) {
    enter(bacay, threeBots);
    sit(followed().freeSeats().front());
    // As the host the player would place no bet, and the counts below would not hold.
    ASSERT_NE(ownSeat(), followed().host());
    playMatch("bacay");
    EXPECT_EQ(bets, 1);
    EXPECT_EQ(squeezed, 2);
    EXPECT_TRUE(requests("game.show_cards").empty());
    squeezes = false;
    sliderPercent = 20;
    playMatch();
    // Requests add up over the test. As the first match sent none of these, this one comes from
    // the button in the second.
    EXPECT_EQ(requests("game.show_cards").size(), 1u);
    ASSERT_FALSE(requests("game.bet_master").empty());
}

TEST_F(BacayMatches, TheHostBanksTakesNoBetAndStartsTheMatch) {
    enter(bacay, nobody);
    sit(0);
    ASSERT_EQ(followed().host(), 0);
    ASSERT_TRUE(stepUntil([&] { return followed().players().size() > 1; }, 20));
    // A free seat asks somebody over.
    tap(seatHolder(followed().freeSeats().back()));
    settle();
    EXPECT_TRUE(shows("player_listview"));
    tap("close");
    settle();
    ASSERT_TRUE(waitFor("start_button", 20));
    tap("start_button");
    waitForBets();
    // The host still sees the bet button, but it is not lit.
    EXPECT_FALSE(lit(table().betButton()));
    EXPECT_TRUE(table().betButton()->getView()->visible());
    EXPECT_FALSE(table().data().bet_labels.at(0)->getView()->visible());
    playMatch("bacay_master");
}

TEST_F(BacayMatches, ThreeOfAFaceOverTheBankTakesItAndTheNextMatchIsBanked) {
    enter(bacay, threeBots);
    sit(followed().freeSeats().front());
    const int bank = followed().host();
    // Cards 12, 25 and 38 lie 13 apart, one face in three suits; 0, 14 and 32 leave 0, 1 and 6
    // modulo 13, three different faces. The hands must be fixed before the deal.
    dealer().fixNextDeal({{ownSeat(), {12, 25, 38}}, {bank, {0, 14, 32}}});
    squeezes = false;
    waitForBets();
    // playMatch would come back only after the summary has gone, but the checks below look at the
    // table just after the match ends.
    playWhile([&] { return dealer().phase() != Phase::Idle; });
    ASSERT_TRUE(stepUntil([&] { return followed().host() == ownSeat(); }, 2));
    stepSeconds(0.5f);
    EXPECT_EQ(table().masterSeat(), ownSeat());
    EXPECT_TRUE(ui::find(playerView(ownSeat()), "host_flag")->visible());
    EXPECT_FALSE(ui::find(playerView(bank), "host_flag")->visible());
    EXPECT_EQ(ui::text(find("cuopchuong"), "label"), text("bacay", "CUOP_CHUONG"));
    EXPECT_EQ(find("cuopchuong")->scaleX(), 1);
    savePicture("bacay_sap");
    EXPECT_EQ(table().data().point_labels.at(ownSeat())->getText(), text("bacay", "SAP"));
    EXPECT_TRUE(heard("nhat"));
    // The bank starts the next match.
    ASSERT_TRUE(waitFor("start_button", 20));
    tap("start_button");
    waitForBets();
    EXPECT_FALSE(lit(table().betButton()));
    EXPECT_FALSE(table().data().bet_labels.at(ownSeat())->getView()->visible());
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
    // Nobody said when the opening ends: no clock runs.
    EXPECT_FALSE(ui::find(&table(), "time")->visible());
    savePicture("bacay_walk_in");
    ASSERT_TRUE(waitFor("summary", 15));
    ASSERT_TRUE(stepUntil([&] { return dealer().phase() == Phase::Idle; }, 5));
    // Seated while the phase is idle, so that the player takes part in the next match from its
    // betting on.
    sit(followed().freeSeats().front());
    playMatch();
}

} // namespace
} // namespace test
