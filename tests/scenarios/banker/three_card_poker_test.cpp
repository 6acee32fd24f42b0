// Three-card poker by taps against the practice server's bots.
#include "games/banker/three_card_poker_controller.h"
#include "games/slots/xeng_controller.h"
#include "lobby/table_shell/start_game_controller.h"
#include "practice_server/banker/three_card_poker_table.h"
#include "scenarios/banker/dealer_scenario.h"
#include "support/base/card_text.h"
#include "ui/view.h"

#include <fmt/core.h>

namespace {

using practice::banker::ThreeCardPokerTable;
using Table = NewThreeCardPokerController;

// The server's table and the client's screen are both at hand, so a test can check a stake on one
// side and its chips on the other.
class ThreeCardPoker : public test::DealerScenario<ThreeCardPokerTable, Table> {
protected:
    static constexpr const GameType* game = &GameType::__POKER_THREE_CARD__;

    ThreeCardPoker() : DealerScenario(game) {}

    [[nodiscard]] bool ownTurn() {
        // Waits for both sides: the server may pass the turn before the client shows its buttons,
        // and a tap in between would miss. The other seats' turns run by in the meantime.
        return stepUntil([&] { return dealer().turn() == own() && shows("bt_play"); }, 40);
    }
};

TEST_F(ThreeCardPoker, AnteAndPairPlusArePlayedThenRebetAndFolded) {
    enterAndSit(threeBots);
    EXPECT_FALSE(shows("viewing"));
    ASSERT_TRUE(reach(Phase::Betting));
    settle();
    EXPECT_TRUE(shows("user_play_buttons_coin"));
    EXPECT_EQ(table().selectedCoin(), 0);
    EXPECT_FALSE(shows("bottom_control_rebet"));
    // The second coin is worth five fees, as the ante shows below.
    tap("coin_button_2");
    tap("bt_ante");
    // A tap on the coin that is already chosen lets go of it, which leaves -1. The next coin is
    // therefore chosen anew for the pair plus.
    tap("coin_button_2");
    EXPECT_EQ(table().selectedCoin(), -1);
    tap("coin_button_1");
    tap("bt_pair_plus");
    settle();
    EXPECT_EQ(stake().ante, 5 * fee());
    EXPECT_EQ(stake().pairPlus, fee());
    // The stack holds the numbers of the coin buttons: one chip of the second coin, not five of
    // the first.
    EXPECT_EQ(table().stackFaces(own(), Table::anteKey), (std::vector<int>{2}));
    EXPECT_EQ(table().stackFaces(own(), Table::pairPlusKey), (std::vector<int>{1}));
    expectBalancesAgree();
    snap("threecardpoker_betting");

    // Ace, king, queen suited: the dealer's eight high does not qualify.
    dealer().fixNextDeal({{own(), card_text::cards("Ah Kh Qh")}, {3, card_text::cards("8s 5d 2c")}});
    // The deal was fixed while the bets were open, so this match uses it.
    ASSERT_TRUE(reach(Phase::Playing));
    // Halfway through the deal.
    stepSeconds(1.3f);
    snap("threecardpoker_deal");
    ASSERT_TRUE(ownTurn());
    settle();
    EXPECT_TRUE(shows("bottom_control_play"));
    EXPECT_FALSE(shows("user_play_buttons_coin"));
    snap("threecardpoker_turn");
    tap("bt_play");
    // The play bet matches the ante of five fees. The pair plus has no part in it.
    EXPECT_EQ(stake().play, 5 * fee());
    settle();
    EXPECT_EQ(table().stackFaces(own(), Table::playBetKey), (std::vector<int>{2}));

    ASSERT_TRUE(reach(Phase::Result));
    // The pauses here only time the two pictures. They have to end within the result phase,
    // because waitForTheNextMatch looks for that phase first and would otherwise wait for a later
    // one.
    stepSeconds(5);
    snap("threecardpoker_payout");
    stepSeconds(2.8f);
    snap("threecardpoker_win");
    waitForTheNextMatch();
    expectBalancesAgree();

    // The same bets again, and a fold.
    EXPECT_TRUE(shows("bottom_control_rebet"));
    // One tap brings back both stakes of the last match, each with its own amount, and the button
    // then goes away.
    tap("bt_rebet");
    settle();
    EXPECT_EQ(stake().ante, 5 * fee());
    EXPECT_EQ(stake().pairPlus, fee());
    EXPECT_FALSE(shows("bottom_control_rebet"));
    ASSERT_TRUE(ownTurn());
    settle();
    tap("bt_fold");
    settle();
    // A fold is recorded as decision 0.
    EXPECT_EQ(stake().decision, 0);
    EXPECT_FALSE(shows("bottom_control_play"));
    waitForTheNextMatch();
    expectBalancesAgree();
}

TEST_F(ThreeCardPoker, ARefusedPlayLeavesTheChoiceOpen) {
    enterAndSit(threeBots);
    ASSERT_TRUE(reach(Phase::Betting));
    settle();
    tap("bt_ante");
    ASSERT_TRUE(ownTurn());
    settle();
    // The money for the play bet is gone meanwhile.
    const std::int64_t kept = dealer().balance(own());
    // The account is emptied behind the client's back, after the ante and during the player's
    // turn, so the client still offers the play and only the server can refuse it.
    server().accounts().find("lanchi")->coins = 0;
    tap("bt_play");
    settle();
    // The refusal must not use up the turn: the state and the buttons stay, and the fold below
    // still works.
    EXPECT_EQ(table().actionState(), Table::acting);
    EXPECT_TRUE(shows("bottom_control_play"));
    server().accounts().find("lanchi")->coins = kept;
    tap("bt_fold");
    settle();
    EXPECT_EQ(stake().decision, 0);
}

TEST_F(ThreeCardPoker, APlayerWhoNeverBetsIsSentAwayWithAReason) {
    enterAndSit(threeBots);
    // The table is looked up by the session, so the reference is taken while the player still sits
    // there and is kept for the time after the removal.
    practice::Table& served = *hall().tableOf(session());
    ASSERT_TRUE(stepUntil([&] { return !served.players().contains(0); }, 200));
    // One more frame lets the notice reach the client after the server has emptied the seat.
    step();
    EXPECT_EQ(toast(), text("threecardpoker", "KHONG_THAO_TAC"));
}

TEST_F(ThreeCardPoker, APlayerSentAwayWhileAtTheSlotMachineSitsAgainAtOnce) {
    enterAndSit(threeBots);
    openFromLauncher(game_model::GameType::__XENG__.id);
    ASSERT_TRUE(waitFor<XengController>());
    practice::Table& served = *hall().tableOf(session());
    ASSERT_TRUE(stepUntil([&] { return !served.players().contains(0); }, 200));
    // A while longer at the machine, then back to the table, where a tap on the seat sits down again.
    stepSeconds(20);
    tap("exit");
    stepSeconds(0.6f);
    ASSERT_EQ(controller<XengController>(), nullptr);
    tap(seatHolder(0));
    // The seat is read on the server, and within two seconds, so a client that still believed
    // itself seated, or had first to join anew, would fail here.
    EXPECT_TRUE(stepUntil([&] { return served.seatOf(session()) == 0; }, 2));
}

TEST_F(ThreeCardPoker, AWatcherSeesTheMatchUnderWayAndPlaysTheNextForChips) {
    // A table of chips, where the bots are dealt in already.
    hall().addTable<ThreeCardPokerTable>({.gameId = game->id,
                                          .number = 71,
                                          .fee = 100,
                                          .seats = {0, 1, 2},
                                          .houseSeats = {ThreeCardPokerTable::dealerSeat},
                                          .chips = true,
                                          .bots = 2,
                                          .busy = true});
    openList(game);
    // The chips are set before the player goes to the table, and are enough for the stakes below.
    account().chips = 100'000;
    tap("chip_tab");
    settle();
    tapRow(71);
    ASSERT_TRUE(atTable());
    settle();
    EXPECT_TRUE(shows("viewing"));
    ASSERT_EQ(dealer().phase(), Phase::Playing);
    // Three cards lie on the table for each entry in the server's stakes; two entries make six
    // cards, all dealt before the watcher came.
    EXPECT_EQ(table().tableCards().size(), 3 * dealer().stakes().size());
    snap("threecardpoker_under_way");
    // The start button's notice stands on the table's own mark, clear of the seat in the corner.
    const engine::Rect notice = ui::find(controller<StartGameController>(), "text")->boundsInScene();
    const engine::Rect mark = find("viewing")->boundsInScene();
    EXPECT_NEAR(notice.center().x, mark.center().x, 1);
    EXPECT_NEAR(notice.center().y, mark.center().y, 1);
    int emptySeats = 0;
    for (int seat = 0; seat < 3; ++seat)
        if (const engine::Node* empty = find(fmt::format("seat_{}", seat))) {
            ++emptySeats;
            EXPECT_FALSE(notice.overlaps(empty->boundsInScene())) << seat;
        }
    // At least one empty seat must have been found, or the loop above would have checked nothing.
    EXPECT_GT(emptySeats, 0);
    // The bots' places are not fixed here, so the server is asked for a free one.
    const int seat = dealer().freeSeats().front();
    sit(seat);
    ASSERT_TRUE(reach(Phase::Betting));
    settle();
    const std::int64_t chips = account().chips;
    tap("coin_button_3");
    tap("bt_ante");
    EXPECT_EQ(stake().ante, 10 * fee());
    // The stake comes out of the chips: the third coin is ten fees, and at a fee of 100 that takes
    // 1,000.
    EXPECT_EQ(account().chips, chips - 10 * fee());
    ASSERT_TRUE(ownTurn());
    settle();
    tap("bt_play");
    waitForTheNextMatch();
    expectBalancesAgree();
}

} // namespace
