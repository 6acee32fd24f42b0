/*
 * Plays Liêng at the practice server through the helpers of PokerScenario: whole matches by taps,
 * the layout of the top seats' cards, and a match joined midway. The player's hand is read from
 * the dealer and named by the table's own handText, so the label is checked against the server's
 * cards.
 */
#include "games/poker/lieng_controller.h"
#include "practice_server/poker/lieng_table.h"
#include "scenarios/poker/poker_scenario.h"
#include "ui/view.h"

namespace test {
namespace {

class LiengMatches : public PokerScenario {};

TEST_F(LiengMatches, PlaysWholeMatchesByTapsAndNamesTheOwnHand) {
    enter(lieng, threeBots);
    buyIn(0, 40, "lieng_buy_in");
    lookAtExchange("lieng_exchange");
    EXPECT_EQ(requests("game.player_seat").back().entries().front().key, "auto_seat");
    // Called on each own turn: option 0 checks, 1 calls, and anything else goes all in.
    onTurn = [this](const Options& offered) {
        tapButton(offered.betOption == 0   ? Button::Check
                  : offered.betOption == 1 ? Button::Call
                                           : Button::AllIn);
    };
    // The dealer has no seats until a match is dealt, and at(0) below needs the player's.
    ASSERT_TRUE(stepUntil([&] { return !dealer().seats().empty(); }, 30));
    stepSeconds(2);
    const auto hand = practice::poker::liengHand(dealer().seats().at(0).hole);
    const auto& shown = dynamic_cast<LiengController&>(table());
    EXPECT_EQ(ui::text(ui::find(&table(), "lbCardHint"), "label"), shown.handText(hand.kind, hand.total));
    playMatch("lieng", true);
    playMatch();
}

TEST_F(LiengMatches, TheTopSeatsCardsClearTheNextPlate) {
    enter(lieng, threeBots);
    expectTopRightCardsClearTheNextPlate(poker_namespace::_deal_card, 3);
}

TEST_F(LiengMatches, WalksInOnAMatchUnderWay) {
    enter(lieng, underWay);
    ASSERT_TRUE(dealer().playing());
    stepSeconds(1.5f);
    expectBalancesAgree();
    // A watcher sees no cards at the seats, though the dealer has them in play.
    for (const auto& [seat, state] : dealer().seats())
        EXPECT_THAT(cardsAt(seat, poker_namespace::_deal_card), testing::IsEmpty());
    ASSERT_TRUE(stepUntil([&] { return dealer().decided(); }, 120));
}

} // namespace
} // namespace test
