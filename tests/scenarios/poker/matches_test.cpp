/*
 * Plays poker matches at the practice server by taps and compares the client with the dealer's
 * figures. Most of the work lies in PokerScenario: a test enters, buys in, sets onTurn and lets
 * playMatch run, and move then calls onTurn for each own turn that is not used for a raise. Around
 * that the tests check where money goes on buying in, topping up and standing up, the boxes ticked
 * ahead, a lost line, and the layout of bets and cards.
 */
#include "scenarios/poker/poker_scenario.h"

#include "app/user_cache.h"
#include "lobby/table_shell/invite_table_controller.h"
#include "platform/kit/protocol.h"
#include "practice_server/tap.h"
#include "support/base/card_text.h"
#include "table/betting_widgets.h"
#include "table/card_controller.h"
#include "ui/view.h"

namespace test {
namespace {

using practice::poker::PokerTable;

class PokerMatches : public PokerScenario {
protected:
    /// Checks when it may, calls when it must, and goes all in when nothing else is left.
    void playSafe() {
        // Only stored here, so it must be set before playMatch, which leads to its call with the
        // options that the server offers.
        onTurn = [this](const Options& offered) {
            tapButton(offered.betOption == 0   ? Button::Check
                      : offered.betOption == 1 ? Button::Call
                                               : Button::AllIn);
        };
    }
};

TEST_F(PokerMatches, PlaysWholeMatchesByTapsAgainstTheBots) {
    enter(poker, threeBots);
    EXPECT_TRUE(shows("viewing"));
    EXPECT_EQ(toast(), "Chọn một ghế trống để vào chơi");
    tap("seat_1");
    // The board grows as it opens, and a scale of 1 tells that it is fully there.
    ASSERT_TRUE(stepUntil([&] { return ui::find(&table(), "joinBoard")->scaleX() == 1; }, 5));
    EXPECT_EQ(toast(), "") << "the greeting gives way to the board that it asked for, which it would cover";
    const kit::Object offer = requests("game.choose_seat").back();
    // The nodes count seats from 1 and the server from 0, so seat_1 asks for seat 0.
    EXPECT_EQ(offer.integer("seat"), 0);
    savePicture("poker_buy_in");
    slide("sliderJoin", 30);
    // Both amounts are read before the tap on OK, since the purchase changes the account. With
    // 10000 coins and 3000 brought, the account must have 7000 afterwards and the stack 3000.
    const std::int64_t brought = table().joinAmount();
    const std::int64_t before = account().coins;
    tap("joinBoard_ok");
    ASSERT_TRUE(stepUntil([&] { return ownSeat() == 0; }, 5));
    settle();
    EXPECT_EQ(requests("game.player_seat").back().number("money_join"), brought);
    EXPECT_EQ(dealer().balance(0), brought);
    EXPECT_EQ(account().coins, before - brought);
    // The stack is the seat's money; the account's balance stays in the user cache.
    EXPECT_EQ(table().playerAt(0)->getMoney(), brought);
    // The cache still has the balance from before the purchase, not the reduced one.
    EXPECT_EQ(game_model::__user_cache__->money, before);
    EXPECT_FALSE(shows("viewing"));

    playSafe();
    playMatch("poker", true);
    playMatch();
    EXPECT_TRUE(heard("chia_bai"));
    EXPECT_TRUE(heard("post_bet"));
    EXPECT_TRUE(heard("move_chips"));
}

TEST_F(PokerMatches, TopsUpBetweenMatchesAndStandsUpWithTheStack) {
    enter(poker, threeBots);
    // Buys in at the low end of the slider; the top-up below goes to the high end.
    buyIn(0, 0);
    ASSERT_TRUE(stepUntil([&] { return !dealer().seats().empty(); }, 30));
    tap("exchange");
    ASSERT_TRUE(stepUntil([&] { return ui::find(&table(), "exchangeBoard")->scaleX() == 1; }, 5));
    savePicture("poker_exchange");
    slide("sliderExchange", 100);
    const std::int64_t added = table().exchangeAmount();
    tap("exchangeBoard_ok");
    EXPECT_EQ(requests("game.exchange_money").back().number("money_exchange"), added);

    playSafe();
    playMatch();
    stepSeconds(1);
    EXPECT_EQ(table().playerAt(0)->getMoney(), dealer().balance(0));

    // A free seat invites somebody once the player sits.
    tap("seat_5");
    settle();
    EXPECT_NE(controller<InviteTableController>(), nullptr);
    tap("close");
    settle();

    // Read while still seated: standing up moves the stack back into the account, so 2000 at the
    // table and 7000 in the account must give 9000.
    const std::int64_t stack = dealer().balance(0);
    const std::int64_t coins = account().coins;
    chooseFromMenu("stand_button");
    ASSERT_TRUE(stepUntil([&] { return ownSeat() != 0; }, 5));
    settle();
    EXPECT_EQ(account().coins, coins + stack);
    EXPECT_TRUE(shows("viewing"));
    for (int i = 0; i < poker_rules::buttonCount; ++i)
        EXPECT_FALSE(onScreen(static_cast<Button>(i)));
    EXPECT_FALSE(boxesShow());
    EXPECT_FALSE(table().seatedAndPlaying());
}

TEST_F(PokerMatches, BoxesTickedAheadPlayWhenTheTurnComes) {
    enter(poker, threeBots);
    buyIn(0);
    bool ticked = false;
    // Captures by reference, which holds because playMatch runs while `ticked` is still in scope.
    onTurn = [&](const Options& offered) {
        // The seat state hears of it, so that an open invitation popup gives way.
        EXPECT_TRUE(table().seatState()->isOwnTurn());
        tapButton(offered.betOption == 0   ? Button::Check
                  : offered.betOption == 1 ? Button::Call
                                           : Button::AllIn);
        // Once the turn is played the boxes for the next one may show. The first time they do,
        // they are tried out, and `ticked` keeps later turns from doing it again.
        if (!ticked && boxesShow()) {
            ticked = true;
            for (const char* box :
                 {"foldcheckbox", "checkorfoldcheckbox", "checkcheckbox", "callcheckbox", "callanycheckbox"})
                EXPECT_NE(textOf(box).find_first_not_of(' '), std::string::npos) << box;
            // Ticking Check must clear CallAny, as only one of the two can stand. CallAny is
            // ticked again at the end, so it is the one left for the coming turn.
            tapBox(Box::CallAny);
            EXPECT_TRUE(table().box(Box::CallAny)->getChecked());
            tapBox(Box::Check);
            EXPECT_FALSE(table().box(Box::CallAny)->getChecked());
            EXPECT_TRUE(table().box(Box::Check)->getChecked());
            tapBox(Box::CallAny);
        }
    };
    const size_t sentBefore = requests("game.player_bet").size();
    playMatch();
    EXPECT_GT(requests("game.player_bet").size(), sentBefore);
    // No tick may outlast the match, or it would play in the next one.
    for (int i = 0; i < poker_rules::boxCount; ++i)
        EXPECT_FALSE(table().box(static_cast<Box>(i))->getChecked());
}

TEST_F(PokerMatches, AFoldEndsTheMatchForTheOthersAndTheWinnerIsPaid) {
    enter(poker, forTwo);
    buyIn(0);
    // Folds at the first chance, which the server receives as bet_choice 3.
    onTurn = [this](const Options&) { tapButton(Button::Fold); };
    playMatch("poker_fold");
    const auto folded = requests("game.player_bet");
    ASSERT_FALSE(folded.empty());
    EXPECT_EQ(folded.back().integer("bet_choice"), 3);
}

TEST_F(PokerMatches, ASplitPotPaysEveryWinnerInTurn) {
    choose(poker, threeBots);
    // The board is a royal flush in spades, which no hand can beat. Whoever stays in plays the
    // board and ties, even the player with 2h 3d.
    dealer().fixNextDeal({{0, card_text::cards("2h 3d")}}, card_text::cards("Ts Js Qs Ks As"));
    enter();
    buyIn(0);
    playSafe();
    playMatch("poker_split");
    EXPECT_GE(std::ranges::count_if(table().getTableData().seated, [](const auto&) { return true; }), 2);
}

TEST_F(PokerMatches, WalksInOnAMatchUnderWay) {
    enter(poker, underWay);
    ASSERT_TRUE(dealer().playing());
    stepSeconds(1.5f);
    // The cards that were open before the player came must be laid out in the server's order.
    EXPECT_THAT(board(), testing::ElementsAreArray(dealer().community()));
    expectBalancesAgree();
    for (const auto& [seat, state] : dealer().seats())
        EXPECT_THAT(cardsAt(seat, poker_namespace::_deal_card), testing::IsEmpty());
    savePicture("poker_under_way");
    ASSERT_TRUE(stepUntil([&] { return dealer().decided(); }, 120));
}

TEST_F(PokerMatches, ALineThatDropsMidMatchComesBackWithTheServersStacksAndTheOwnTurn) {
    enter(poker, threeBots);
    buyIn(0);
    playSafe();
    // A bot's turn in a match that the player was dealt into and is still in.
    const auto othersTurn = [&] {
        const auto own = dealer().seats().find(0);
        return dealer().betting() && !dealer().decided() && own != dealer().seats().end() &&
               !own->second.folded && dealer().turnSeat() != 0;
    };
    ASSERT_TRUE(stepUntil(othersTurn, 60));
    // The bots bet on while the client hears nothing, until the turn comes round to the player.
    const auto greetings = requests(practice::builtin::handshake).size();
    // The handshake is silenced before the line is cut. Otherwise the client could be back at once
    // and miss nothing.
    server().tap().ignore(practice::builtin::handshake);
    session().cut();
    // The state at the cut. ownTurnAgain waits for a different one in which the turn is the
    // player's or the match is decided, so at least one move has gone unheard.
    const std::string missed = moment();
    const auto ownTurnAgain = [&] {
        return moment() != missed && (dealer().turnSeat() == 0 || dealer().decided());
    };
    ASSERT_TRUE(stepUntil(ownTurnAgain, 20));
    server().tap().restore(practice::builtin::handshake);
    ASSERT_TRUE(stepUntil([&] { return session().connected(); }, 15));
    // A greater count of handshakes proves that the client had to greet the server anew.
    EXPECT_GT(requests(practice::builtin::handshake).size(), greetings) << "The line did drop";
    stepSeconds(1.5f);
    EXPECT_EQ(ownSeat(), 0);
    // The wrapper ends this test if the helper fails fatally, which by itself would only return
    // from the helper.
    ASSERT_NO_FATAL_FAILURE(expectScreenAgreesWithServer());
    // On from the turn that waits, and through the next match.
    ASSERT_NO_FATAL_FAILURE(playMatch());
    ASSERT_NO_FATAL_FAILURE(playMatch());
    chooseFromMenu("leave_button");
    EXPECT_EQ(listedGame(), poker);
    // After leaving, the cache has caught up with the account, unlike during play, when the stack
    // is away from it.
    EXPECT_EQ(game_model::__user_cache__->money, account().coins);
}

TEST_F(PokerMatches, TheOwnBetClearsTheBoardAndTheTopSeatsCardsClearTheNextPlate) {
    enter(poker, threeBots);
    // A wide bet of the player's own seat, beside the board's first card, on the point of the table's own
    // plate.
    table().un_link_node(table().get_map_points(0, poker_namespace::_lbBet)->front().node.get());
    engine::Node* plate = laidCopy("labelbetLeft", 0, poker_namespace::_lbBet);
    ui::drive<LabelController>(&table(), plate)->setText("200K");
    EXPECT_FALSE(plate->boundsInScene().overlaps(ui::find(&table(), "communitycard_1")->boundsInScene()));
    expectTopRightCardsClearTheNextPlate(poker_namespace::_card_in_hand, 2);
}

TEST_F(PokerMatches, ARefusedSeatOrACancelledBuyInLeavesThePlayerWatching) {
    enter(poker, threeBots);
    tap("seat_1");
    ASSERT_TRUE(stepUntil([&] { return ui::find(&table(), "joinBoard")->scaleX() == 1; }, 5));
    tap("joinBoard_cancel");
    stepSeconds(0.5f);
    EXPECT_FALSE(shows("joinBoard"));
    EXPECT_TRUE(requests("game.player_seat").empty());
    EXPECT_TRUE(shows("viewing"));

    // Without coins the same tap must give a message instead of the board, and no seat.
    account().coins = 0;
    tap("seat_1");
    settle();
    EXPECT_FALSE(toast().empty());
    EXPECT_FALSE(shows("joinBoard"));
    EXPECT_EQ(ownSeat(), -1);
}

} // namespace
} // namespace test
