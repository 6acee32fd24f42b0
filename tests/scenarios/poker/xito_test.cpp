/*
 * Plays xito through taps against practice bots and checks the table against the dealer's own
 * record. What sets the game apart is the choice between the deal and the betting, when the player
 * picks which of the first two cards to show; showSecondCard plays it and the first test hooks it
 * in through afterDeal, while onTurn answers the bets. The second test enters a match that has
 * already begun.
 */
#include "games/poker/xito_controller.h"
#include "practice_server/poker/xito_table.h"
#include "scenarios/poker/poker_scenario.h"
#include "table/card_controller.h"
#include "ui/view.h"

namespace test {
namespace {

class XitoMatches : public PokerScenario {
protected:
    XitoController& xitoTable() const { return dynamic_cast<XitoController&>(table()); }

    /// Taps the second card of the board that offers the two first cards.
    void showSecondCard() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(stepUntil([&] { return xitoTable().chooseBoardShown(); }, 10));
        stepSeconds(0.6f);
        // Read before the tap, as the request and the dealer's hand are both compared with it
        // afterwards.
        const int second = dealer().seats().at(ownSeat()).hole[1];
        EXPECT_EQ(xitoTable().choosable(1)->getValue(), second);
        // The choice comes up in each match played, but one picture is enough.
        if (!picturedChoice_)
            savePicture("xito_choose");
        picturedChoice_ = true;
        tapAt(xitoTable().choosable(1)->getView()->boundsInScene().center());
        step(2);
        EXPECT_EQ(requests("game.show_one_card").back().integer("card_id"), second);
        ASSERT_TRUE(
            stepUntil([&] { return !dynamic_cast<practice::poker::XitoTable&>(followed()).choosing(); }, 10));
        stepSeconds(0.6f);
        EXPECT_FALSE(xitoTable().chooseBoardShown());
        // Showing the second card must leave it in second place in the dealer's hand.
        EXPECT_EQ(dealer().seats().at(ownSeat()).hole[1], second);
    }

    bool picturedChoice_ = false;
};

TEST_F(XitoMatches, PlaysWholeMatchesByTapsWithTheChosenCardShown) {
    enter(xito, threeBots);
    buyIn(0, 60, "xito_buy_in");
    lookAtExchange("xito_exchange");
    onTurn = [this](const Options& offered) {
        // Check for option 0, call for 1, and all in for the rest, so that each offered turn gets
        // an answer and the match can go on.
        tapButton(offered.betOption == 0   ? Button::Check
                  : offered.betOption == 1 ? Button::Call
                                           : Button::AllIn);
    };
    afterDeal = [this] { showSecondCard(); };
    playMatch("xito", true);
    playMatch();
}

TEST_F(XitoMatches, WalksInOnAMatchUnderWay) {
    enter(xito, underWay);
    ASSERT_TRUE(dealer().playing());
    stepSeconds(1.5f);
    expectBalancesAgree();
    EXPECT_EQ(xitoTable().dealtCards(), 3);
    ASSERT_TRUE(stepUntil([&] { return dealer().decided(); }, 120));
}

} // namespace
} // namespace test
