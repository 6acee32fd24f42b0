// Blackjack by taps against the practice server's dealer and bots.
#include "app/app_utils.h"
#include "games/banker/blackjack_controller.h"
#include "games/banker/rules/blackjack.h"
#include "platform/engine/widgets/slider.h"
#include "practice_server/banker/blackjack_table.h"
#include "scenarios/banker/dealer_scenario.h"
#include "support/base/card_text.h"
#include "ui/view.h"

namespace {

using practice::banker::BlackjackTable;
using Table = NewBlackJackController;
using card_text::cards;

class Blackjack : public test::DealerScenario<BlackjackTable, Table> {
protected:
    static constexpr const GameType* game = &GameType::__BLACKJACK__;

    Blackjack() : DealerScenario(game) {}

    /// The own turn, on the hand that the server waits for, with the buttons up.
    [[nodiscard]] bool ownTurn(int hand = 0) {
        return stepUntil(
            [&] { return dealer().turn() == own() && dealer().turnHand() == hand && enabled("bt_stand"); },
            40);
    }
    bool enabled(std::string_view button) const {
        const engine::Node* node = find(button);
        return node && node->opacity() == 255;
    }

    /// Touches the bet slider at a percent of its length.
    void slideTo(int percent) {
        const engine::Slider* slider = table().slider();
        tapAt(slider->toScene({slider->width() * static_cast<float>(percent) / 100, slider->height() / 2}));
    }
};

TEST_F(Blackjack, AMatchIsBetHitStoodAndSettledThenBetBySliderAndDoubled) {
    enterAndSit(threeBots);
    EXPECT_FALSE(shows("viewing"));
    ASSERT_TRUE(reach(Phase::Betting));
    settle();
    EXPECT_TRUE(enabled("bt_bet_min"));
    // Nothing to bet again before a first bet.
    EXPECT_EQ(find("bt_rebet")->opacity(), 150);
    tap("bt_rebet");
    EXPECT_FALSE(dealer().stakes().contains(own()));
    snap("blackjack_betting");

    // Ten and three, to which a five comes; the dealer holds nine and seven, and draws a face to bust,
    // whatever the bots take before.
    dealer().fixNextDeal({{own(), cards("Th 3d")}, {BlackjackTable::dealerSeat, cards("9s 7c")}},
                         cards("5c Kd Ks Kh Kc Qd Qs Qh Qc"));
    tap("bt_bet_min");
    EXPECT_EQ(stake().bet, fee());
    settle();
    EXPECT_EQ(table().stackFaces(own(), Table::betKey), (std::vector<int>{1}));
    expectBalancesAgree();
    ASSERT_TRUE(reach(Phase::Playing));
    stepSeconds(1);
    snap("blackjack_deal");
    ASSERT_TRUE(ownTurn());
    settle();
    EXPECT_EQ(table().badge(own()), "13");
    EXPECT_EQ(table().badge(Table::dealerId), "9");
    EXPECT_TRUE(enabled("bt_doubledown"));
    EXPECT_FALSE(enabled("bt_split"));
    snap("blackjack_turn");
    tap("bt_hit");
    ASSERT_TRUE(stepUntil([&] { return table().hand(own()).size() == 3 && enabled("bt_stand"); }, 5));
    EXPECT_EQ(table().badge(own()), "18");
    tap("bt_stand");
    EXPECT_FALSE(shows("bottom_control_play"));
    ASSERT_TRUE(reach(Phase::Result));
    stepSeconds(4);
    // The dealer's hidden seven is turned, and the dealer draws past 21.
    EXPECT_EQ(table().hand(Table::dealerId), dealer().dealerCards());
    EXPECT_GT(blackjack::getMaxScore(dealer().dealerCards()), blackjack::best);
    snap("blackjack_settlement");
    // The win floats over the own seat, and then the seat shows the new balance.
    stepSeconds(4);
    EXPECT_TRUE(showsText("+" + app_utils::getSplitMoney2(2 * fee())));
    snap("blackjack_win");
    waitForTheNextMatch();
    expectBalancesAgree();

    // Half way along the slider, confirmed by a second press; a five and a six, doubled.
    EXPECT_TRUE(enabled("bt_rebet"));
    tap("bt_bet");
    EXPECT_TRUE(table().slider()->visible());
    EXPECT_FALSE(enabled("bt_bet_min"));
    slideTo(50);
    settle();
    snap("blackjack_slider");
    const std::int64_t chosen = fee() + (dealer().betMax() - fee()) * table().slider()->percent() / 100;
    EXPECT_EQ(table().selectedBet(), chosen);
    dealer().fixNextDeal({{own(), cards("5h 6d")}, {BlackjackTable::dealerSeat, cards("Ts 8c")}});
    tap("bt_bet");
    EXPECT_EQ(stake().bet, chosen);
    settle();
    EXPECT_FALSE(table().slider()->visible());
    ASSERT_TRUE(ownTurn());
    settle();
    const std::int64_t before = dealer().balance(own());
    tap("bt_doubledown");
    EXPECT_TRUE(stake().doubled);
    EXPECT_EQ(dealer().balance(own()), before - chosen);
    settle();
    EXPECT_EQ(table().hand(own()).size(), 3U);
    waitForTheNextMatch();
    expectBalancesAgree();
}

TEST_F(Blackjack, InsuranceIsBoughtAPairSplitAndBothHandsPlayed) {
    enterAndSit(threeBots);
    ASSERT_TRUE(reach(Phase::Betting));
    settle();
    // Two eights against an ace; the dealer's ten makes a blackjack only later, so the split hands are
    // played.
    dealer().fixNextDeal({{own(), cards("8h 8d")}, {BlackjackTable::dealerSeat, cards("As 6c")}},
                         cards("3c 2d"));
    tap("bt_bet_max");
    const std::int64_t bet = stake().bet;
    EXPECT_EQ(bet, dealer().betMax());
    ASSERT_TRUE(stepUntil([&] { return enabled("bt_co"); }, 20));
    EXPECT_EQ(table().ownState(), Table::insuring);
    snap("blackjack_insurance");
    tap("bt_co");
    EXPECT_EQ(stake().insurance, bet / 2);
    EXPECT_FALSE(shows("bottom_control_insurance"));
    settle();
    expectBalancesAgree();

    ASSERT_TRUE(ownTurn());
    settle();
    EXPECT_TRUE(enabled("bt_split"));
    tap("bt_split");
    ASSERT_EQ(stake().hands.size(), 2U);
    ASSERT_TRUE(ownTurn(0));
    settle();
    EXPECT_EQ(table().hand(own(), 0), cards("8h 3c"));
    EXPECT_EQ(table().hand(own(), 1), cards("8d 2d"));
    EXPECT_EQ(table().stackFaces(own(), Table::betKey + Table::secondHandKeys).size(),
              table().stackFaces(own(), Table::betKey).size());
    EXPECT_TRUE(shows("arrow"));
    snap("blackjack_split");
    tap("bt_hit");
    ASSERT_TRUE(stepUntil([&] { return table().hand(own(), 0).size() == 3; }, 5));
    ASSERT_TRUE(stepUntil([&] { return dealer().turn() == own() && enabled("bt_stand"); }, 20));
    // The hand that a three left short of 21 stands; one that reached it has passed on by itself.
    if (dealer().turnHand() == 0)
        tap("bt_stand");
    ASSERT_TRUE(ownTurn(1));
    settle();
    tap("bt_stand");
    ASSERT_TRUE(reach(Phase::Result));
    stepSeconds(6);
    snap("blackjack_split_settlement");
    waitForTheNextMatch();
    expectBalancesAgree();

    // After the split the last bet counts both hands; past the maximum a rebet halves it again.
    EXPECT_EQ(table().lastBet(), 2 * bet);
    dealer().fixNextDeal({{own(), cards("9h 7d")}, {BlackjackTable::dealerSeat, cards("Ac 5c")}});
    tap("bt_rebet");
    EXPECT_EQ(stake().bet, bet);
    ASSERT_TRUE(stepUntil([&] { return enabled("bt_khong"); }, 20));
    tap("bt_khong");
    EXPECT_FALSE(shows("bottom_control_insurance"));
    EXPECT_EQ(stake().insurance, 0);
    ASSERT_TRUE(ownTurn());
    tap("bt_stand");
    waitForTheNextMatch();
    expectBalancesAgree();
}

TEST_F(Blackjack, APlayerWhoNeverBetsIsSentAwayWithAReason) {
    enterAndSit(threeBots);
    practice::Table& served = *hall().tableOf(session());
    ASSERT_TRUE(stepUntil([&] { return !served.players().contains(0); }, 200));
    step();
    EXPECT_EQ(toast(), text("threecardpoker", "KHONG_THAO_TAC"));
    EXPECT_TRUE(shows("viewing"));
    EXPECT_FALSE(shows("bottom_control_bet"));
    // Still watching, and free to sit again at once.
    tap(seatHolder(0));
    EXPECT_TRUE(stepUntil([&] { return served.seatOf(session()) == 0; }, 2));
}

TEST_F(Blackjack, AWatcherJoinsAMatchUnderWayAndPlaysTheNextForChips) {
    openList(game);
    account().chips = 100'000;
    tap("chip_tab");
    settle();
    tapRow(11);
    ASSERT_TRUE(atTable());
    settle();
    EXPECT_TRUE(shows("viewing"));
    // The bots' match runs on; this table shows it from the next one.
    ASSERT_TRUE(reach(Phase::Playing, 60));
    sit(dealer().freeSeats().front());
    ASSERT_TRUE(reach(Phase::Result, 60));
    stepSeconds(5);
    ASSERT_TRUE(reach(Phase::Betting, 30));
    settle();
    const std::int64_t chips = account().chips;
    tap("bt_bet_min");
    EXPECT_EQ(account().chips, chips - fee());
    ASSERT_TRUE(ownTurn());
    tap("bt_stand");
    waitForTheNextMatch();
    expectBalancesAgree();
}

} // namespace
