// What the betting tables must get right where a careless table goes wrong: money beyond 32 bits, turns that
// were answered, cards that have not come, slow frames, a full stack, boards left open and seats refused.
#include "app/app_utils.h"
#include "games/poker/xito_controller.h"
#include "scenarios/poker/poker_scenario.h"
#include "table/betting_widgets.h"
#include "table/card_controller.h"
#include "ui/view.h"

#include <limits>

namespace test {
namespace {

using namespace poker_namespace;

// The helpers here build the server's messages field by field and hand them to announce, so a test
// can put the table into states that play would seldom reach. Results are read in two places: what
// table() shows, and which requests the client sent.
class BettingTableFaults : public PokerScenario {
protected:
    // Above both 32-bit limits, 2,147,483,647 and 4,294,967,295, so a signed and an unsigned cut
    // would each change it. Kept in 32 bits it would become 705,032,704.
    static constexpr std::int64_t big = 5'000'000'000;

    // A call costs 0 in each turn made here; only the option and the raise bounds vary. The two
    // steps let the table take in the message before the caller taps.
    void turn(int seat, int option, std::int64_t raiseMin, std::int64_t raiseMax) {
        announce("bet_turn", {{"bet_turn", seat},
                              {"money_for_call", std::int64_t{0}},
                              {"bet_option", option},
                              {"raise_max", raiseMax},
                              {"raise_min", raiseMin}});
        step(2);
    }
    // Does not step, so the caller must do so before looking at the chips. `left` goes out as both
    // money fields, and `total` has to include `money`, as the table gets no other sum for the
    // round.
    void bet(int seat, std::int64_t money, std::int64_t total, std::int64_t left) {
        announce("player_bet", {{"player_bet", seat},
                                {"bet_choice", 4},
                                {"bet_money", money},
                                {"player_total_bet_money", total},
                                {"player_bet_money", left},
                                {"player_money", left}});
    }
    // The nick doubles as user id. Each player starts with 50,000, the sum that later amounts for
    // the seat are worked out from.
    void newPlayer(int seat, const std::string& nick) {
        announce("new_player", {{"player_seat", seat},
                                {"user_id", nick},
                                {"name", nick},
                                {"player_money", std::int64_t{50'000}},
                                {"player_state", 1},
                                {"player_avatar", ""}});
    }
    // Goes by visibility, not by existence: a chip that was made but is hidden counts as 0.
    // `stack` is a seat's number or table().centre() for the pot.
    int visibleChips(int stack) const {
        int shown = 0;
        table().data().coins.at(stack).forEachMade(
            [&](const CoinController* coin) { shown += coin->getView()->visible() ? 1 : 0; });
        return shown;
    }
    /// At a table that no bot comes to keep the player company, so that only the test speaks for the server.
    void sitAlone(const GameType* game) {
        // The buy-in takes seat 0, which is why the messages in tests that start here name seat 0
        // as the player's own.
        enter(game, nobody);
        followed().setBots(0);
        buyIn(0);
    }
    // Counts the bets of the whole test so far, so compare it with an earlier count, not with 0.
    int betsSent() { return static_cast<int>(requests("game.player_bet").size()); }
};

TEST_F(BettingTableFaults, MoneyBeyondThirtyTwoBitsShowsWholeAndIsSentWithinThem) {
    sitAlone(poker);
    announce("update_state",
             {{"update_player_state", kit::Array{kit::Object{{"seat", 0}, {"state", 1}, {"money", big}}}}});
    EXPECT_EQ(table().playerAt(0)->getMoney(), big);
    // Both bounds are 5,000,000,000, so the smallest raise has only one possible amount. The
    // request must hold it at 2,147,483,647; a plain cut to 32 bits would ask for 705,032,704
    // instead.
    turn(0, 0, big, big);
    tapButton(Button::RaiseMin);
    EXPECT_EQ(requests("game.player_bet").back().number("bet_money"),
              std::numeric_limits<std::int32_t>::max());
}

TEST_F(BettingTableFaults, ARaiseSentAtOnceIsTheAmountShownAndANewRoundGivesNoAnsweredTurnAgain) {
    sitAlone(poker);
    turn(0, 0, 1000, 9000);
    // The first tap opens the raise board, the second sends what it shows.
    tapButton(Button::Raise);
    // The board is still opening.
    tapButton(Button::Raise);
    // Nothing moved the amount between the two taps, so it is the middle of the range: (1000 +
    // 9000) / 2 = 5000.
    EXPECT_EQ(requests("game.player_bet").back().number("bet_money"), 5000);

    turn(0, 0, 1000, 9000);
    tapButton(Button::Check);
    const int sent = betsSent();
    // The round changes without a new bet_turn, so the turn that Check has answered must stay
    // closed.
    announce("new_round", {{"bet_round", 4}, {"total_bet", std::int64_t{0}}, {"cards", Cards{}}});
    stepSeconds(2);
    EXPECT_FALSE(ownTurn());
    // The box answers a turn by itself. If the table still held the old turn, ticking it would
    // send one more bet, and the count taken after Check would no longer match.
    tapBox(Box::CallAny);
    stepSeconds(1);
    EXPECT_EQ(betsSent(), sent);
}

TEST_F(BettingTableFaults, OwnCardsThatHaveNotComeStayFaceDown) {
    sitAlone(poker);
    // Sent after deal_card in both rounds, with two seconds for the cards to land. Seat 0 holds
    // all three roles, as nobody else is at the table.
    const auto deal = [&] {
        announce("player_role", {{"dealer_id", 0},
                                 {"small_id", 0},
                                 {"big_id", 0},
                                 {"small_bet_money", 1000},
                                 {"small_player_total_money", std::int64_t{40'000}},
                                 {"big_bet_money", std::int64_t{2000}},
                                 {"big_player_total_money", std::int64_t{40'000}},
                                 {"bet_time", 20000}});
        stepSeconds(2);
    };
    announce("deal_card", {{"cards", Cards{12, 25}}});
    deal();
    EXPECT_EQ(cardsAt(0, _card_in_hand), (Cards{12, 25}));
    // Clears the first hand, so that 12 and 25 cannot be mistaken for cards of the second deal.
    announce("reset_match");
    announce("deal_card", {{"cards", Cards{}}});
    deal();
    EXPECT_TRUE(cardsAt(0, _card_in_hand).empty());
}

TEST_F(BettingTableFaults, SlowFramesStillMoveTheBetsAndPayTheFoldWinner) {
    sitAlone(poker);
    newPlayer(3, "Binh");
    // 4000 of the 50,000 that newPlayer gave, which leaves 46,000.
    bet(3, 4000, 4000, 46'000);
    step(2);
    // Without chips at the seat to begin with, finding none there later would prove nothing.
    ASSERT_GT(visibleChips(3), 0);
    // Each step now lasts 0.7 seconds, so the four steps after new_round cover 2.8 seconds in very
    // few frames. Moves that count on many short frames would be left unfinished.
    setPace(0.7f);
    announce("new_round", {{"bet_round", 1}, {"total_bet", std::int64_t{4000}}, {"cards", Cards{1, 2, 3}}});
    step(4);
    EXPECT_EQ(visibleChips(3), 0);
    EXPECT_GT(visibleChips(table().centre()), 0);

    announce("finish_by_fold", {{"seat", 3},
                                {"money_finish", std::int64_t{4000}},
                                {"money_win", std::int64_t{2000}},
                                {"update_money", std::int64_t{50'000}}});
    step(6);
    // Back to the usual frame length before the results are read.
    setPace(frameTime);
    EXPECT_TRUE(heard("move_chips"));
    // The line names the money won, 2000, and not the 4000 of money_finish. The stack takes
    // update_money as it stands: 46,000 + 4000 = 50,000.
    EXPECT_TRUE(showsText("Binh : " + app_utils::checkDisplayMoney(2000)));
    EXPECT_EQ(table().playerAt(3)->getMoney(), 50'000);
}

TEST_F(BettingTableFaults, ABetFliesAlsoWhenTheWholeStackShows) {
    sitAlone(lieng);
    // Amounts are multiples of the table's chip unit, so that the number of chips does not hang on
    // this table's stakes.
    const std::int64_t unit = table().chipUnit();
    // Twelve chips of different kinds: the whole stack.
    bet(0, 199'999 * unit, 199'999 * unit, 1'000 * unit);
    stepSeconds(1);
    // The pile must be at its limit here, or the next bet could simply take a chip that is still
    // free.
    ASSERT_EQ(visibleChips(0), BettingTable::MAX_NUMBER_COIN);
    // One unit more: the total goes from 199,999 to 200,000 units and the stack from 1,000 to 999.
    // Only two steps follow, because the flight has to be caught before the pile is laid again.
    bet(0, unit, 200'000 * unit, 999 * unit);
    step(2);
    // One chip flies until the stack is laid again for the round's total.
    EXPECT_EQ(visibleChips(0), 1);
}

TEST_F(BettingTableFaults, ARefusedSeatOrAStandUpLeavesNoOwnSeatToHideAtTheShowdown) {
    // No buy-in here: the player must be without a seat when the refusal comes, so sitAlone would
    // not do.
    enter(poker, nobody);
    followed().setBots(0);
    newPlayer(3, "Binh");
    // can_seat 0 refuses seat 3, where Binh sits. A table that noted 3 as the player's own seat
    // all the same would treat Binh's cards as its own at the showdown, and they would not be laid
    // out as 5 and 6.
    announce("choose_seat", {{"seat", 3}, {"can_seat", 0}, {"des", "Ghế đã có người"}});
    announce("finish_match",
             {{"total_bet", std::int64_t{0}},
              {"game_result", kit::Array{kit::Object{{"seat", 3},
                                                     {"show_card", 1},
                                                     {"cards", Cards{5, 6}},
                                                     {"money_win", std::int64_t{0}},
                                                     {"money_finish", std::int64_t{0}},
                                                     {"update_money", std::int64_t{50'000}}}}}});
    stepSeconds(3.5f);
    EXPECT_EQ(cardsAt(3, _card_win), (Cards{5, 6}));
}

TEST_F(BettingTableFaults, ResetAndStandUpCloseTheBoards) {
    sitAlone(xito);
    // Looked up once and read again after the reset and after standing up, so the test relies on
    // the board being folded to scale 0 and not destroyed.
    engine::Node* raiseBoard = ui::find(&table(), "raiseBoard");
    turn(0, 0, 1000, 9000);
    tapButton(Button::Raise);
    stepSeconds(0.5f);
    ASSERT_EQ(raiseBoard->scaleY(), 1);
    announce("reset_match");
    stepSeconds(0.5f);
    EXPECT_EQ(raiseBoard->scaleY(), 0);
    EXPECT_FALSE(table().raiseBoardOpen());

    announce("deal_card", {{"cards", Cards{10, 20}}, {"bet_time", 20000}});
    announce("initial_bet",
             {{"bet_info", kit::Array{kit::Object{{"seat", 0}, {"update_money", std::int64_t{40'000}}}}}});
    engine::Node* chooser = ui::find(&table(), "chooseOpenCard");
    stepSeconds(1);
    // This board is put away by position, not by scale: at MAX_HEIGHT_BUTTON_CONTROL it is closed,
    // anywhere else it is out. It must be out now for the check after standing up to mean
    // something.
    ASSERT_NE(chooser->position().y, XitoController::MAX_HEIGHT_BUTTON_CONTROL);
    turn(0, 0, 1000, 9000);
    tapButton(Button::Raise);
    stepSeconds(0.5f);
    chooseFromMenu("stand_button");
    // Standing up takes effect some time after the tap, so the boards are looked at only once seat
    // 0 is no longer the player's.
    ASSERT_TRUE(stepUntil([&] { return ownSeat() != 0; }, 5));
    stepSeconds(1);
    EXPECT_EQ(chooser->position().y, XitoController::MAX_HEIGHT_BUTTON_CONTROL);
    EXPECT_EQ(raiseBoard->scaleY(), 0);
    EXPECT_TRUE(shows("viewing"));
}

TEST_F(BettingTableFaults, XitoJoinedUnderWayCountsTheLongestHandsCards) {
    enter(xito, nobody);
    followed().setBots(0);
    // `open` holds just the cards that the server lists for a seat; it is taken by value so that
    // it can be moved into the message.
    const auto record = [](int seat, Cards open) {
        return kit::Object{{"seat", seat},
                           {"play_state", 0},
                           {"list_cards", std::move(open)},
                           {"bet_money", std::int64_t{0}}};
    };
    const auto player = [](int seat, const std::string& nick) {
        return kit::Object{
            {"seat", seat}, {"user_id", nick}, {"nick", nick}, {"money", std::int64_t{9000}}, {"state", 1}};
    };
    announce("table_info",
             {{"is_playing", true},
              {"table_fee", 1000},
              {"list_players", kit::Array{player(1, "An"), player(2, "Binh")}},
              {"match_info", kit::Object{{"total_bet", std::int64_t{0}},
                                         {"fight_turn", -1},
                                         {"list_player_state",
                                          kit::Array{record(1, Cards{1, 2, 3}), record(2, Cards{})}}}}});
    auto& shown = dynamic_cast<XitoController&>(table());
    // Seat 1 lists three cards and seat 2 none. The count follows the longer hand and adds the one
    // card that is not listed: 3 + 1 = 4.
    EXPECT_EQ(shown.dealtCards(), 4);
}

} // namespace
} // namespace test
