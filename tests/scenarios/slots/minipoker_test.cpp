/*
 * Plays the mini poker machine from the lobby and over a table, against the practice server's
 * room. A typical test fixes the next hand, pulls the lever, steps until the reels have landed,
 * and then compares three balances: the server's account, the label on the machine and the user
 * cache. The hand has to be fixed before the lever is pulled. Other tests edit or hold server
 * messages to reach refusals and damaged answers. Requests are counted to show that a locked or
 * closing machine does not ask the server twice.
 */
#include "app/app_utils.h"
#include "app/settings.h"
#include "app/user_cache.h"
#include "games/slots/minipoker_controller.h"
#include "net/connection_object.h"
#include "practice_server/slots/minipoker_room.h"
#include "scenarios/lobby/lobby_scenario.h"
#include "scenarios/rooms/room_scenario.h"
#include "ui/view.h"
#include "ui/widgets/rich_text.h"

#include <limits>

namespace {

using practice::MiniPokerRoom;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Hands in reel order, by card number (suit × 13 + face, the ace 0).
constexpr MiniPokerRoom::Hand nothing{0, 14, 29, 44, 9};      // A 2 4 6 10: no win
// 12 is 0 × 13 + 12 and 25 is 1 × 13 + 12, both kings. 31 is 2 × 13 + 5, a six, because the ace
// counts as 0.
constexpr MiniPokerRoom::Hand pairOfKings{12, 25, 3, 31, 45}; // K K 4 6 7
constexpr MiniPokerRoom::Hand straight{13, 1, 15, 29, 43};    // A 2 3 4 5
constexpr MiniPokerRoom::Hand royalFlush{48, 49, 50, 51, 39}; // 10 J Q K A of spades

/// Long enough for the last reel to drop after the server's answer.
constexpr float landingSeconds = 2.8f;

class MiniPoker : public test::LobbyScenario {
protected:
    MiniPokerRoom& room() { return *server().find<MiniPokerRoom>(); }
    MinipokerController* machine() { return controller<MinipokerController>(); }

    void open() {
        enter();
        tapAndSettle("mini_game_button");
        tapAndSettle("mini_poker_arm");
        ASSERT_TRUE(waitFor<MinipokerController>());
        settle();
    }
    void dismissTutorial() {
        stepSeconds(2.3f);
        tapAndSettle("tutorial_layout");
    }
    void openWithoutTutorial() {
        // The flag decides whether the tutorial comes up with the machine, so it has to be cleared
        // first.
        Settings::getInstance()->setFirstTimeMinipoker(false);
        open();
    }
    /// Pulls the lever by a tap, and lets the reels land.
    void spin(const MiniPokerRoom::Hand& hand) {
        room().fixNextHand(hand);
        tap("poll");
        stepSeconds(landingSeconds);
    }
    std::int64_t shownMoney() { return amountIn(textOf("lb_money")); }
    /// After the labels have caught up.
    void expectBalanceAgrees(std::int64_t serverBalance) {
        // The money label takes a while to reach its new value, so reading it earlier could give
        // an outdated number.
        stepSeconds(1.5f);
        EXPECT_EQ(shownMoney(), serverBalance);
        // The play mode picks the wallet in the cache, so the caller must pass the server balance
        // of that same mode: coins in coin mode, chips otherwise.
        const bool coins = machine()->model().getPlayMode() == MiniPokerModel::coinMode;
        EXPECT_EQ(coins ? game_model::__user_cache__->money : game_model::__user_cache__->free_chip_money,
                  serverBalance);
    }
};

TEST_F(MiniPoker, OpensFromTheBarWithItsTutorialOnceAndPlaysLosingAndWinningSpins) {
    open();
    EXPECT_TRUE(shows("tutorial"));
    EXPECT_FALSE(shows("poll"));
    snap("minipoker_tutorial");
    dismissTutorial();
    EXPECT_FALSE(Settings::getInstance()->isFirsTimeMinipoker());
    ASSERT_TRUE(shows("poll"));
    EXPECT_EQ(machine()->model().getPlayMode(), MiniPokerModel::coinMode);
    expectBalanceAgrees(account().coins);
    EXPECT_EQ(textOf("bet1"), "100");
    EXPECT_EQ(amountIn(textOf("lb_jackpot")), room().jackpot(0));
    snap("minipoker_rest");

    const std::int64_t before = account().coins;
    spin(nothing);
    EXPECT_EQ(account().coins, before - 100);
    EXPECT_THAT(machine()->reels().cardSet().getSpecialsIndex(), IsEmpty());
    expectBalanceAgrees(account().coins);

    // The steps of spin() are written out so that a picture can be taken 1.2 seconds in, while the
    // reels run; the two waits still add up to landingSeconds.
    room().fixNextHand(pairOfKings);
    tap("poll");
    stepSeconds(1.2f);
    snap("minipoker_running");
    stepSeconds(landingSeconds - 1.2f);
    // Two stakes of 100 have been paid, one for the losing spin, and the pair returns 250, so the
    // account ends 50 above `before`.
    EXPECT_EQ(account().coins, before - 200 + 250);
    // The indexes are reel positions, not card numbers: the kings stand on reels 0 and 1.
    EXPECT_THAT(machine()->reels().cardSet().getSpecialsIndex(), ElementsAre(0, 1));
    snap("minipoker_win");
    expectBalanceAgrees(account().coins);
}

TEST_F(MiniPoker, FliesOutAFiveCardHandAndPaysTheJackpotForARoyalFlush) {
    openWithoutTutorial();
    settle();
    tap("bg_bet2");
    stepSeconds(1.5f);
    EXPECT_EQ(machine()->model().getSelectedBetIndex(), 1);
    // Only the chosen level's amount is dark, on its gold.
    const auto amountColour = [&](const char* key) {
        return ui::find<CustomRichText>(machine(), key)->getTextElement(0)->getColor();
    };
    EXPECT_NE(amountColour("bet2"), amountColour("bet1"));
    EXPECT_EQ(amountColour("bet1"), amountColour("bet3"));
    EXPECT_EQ(amountIn(textOf("lb_jackpot")), room().jackpot(1));

    const std::int64_t before = account().coins;
    spin(straight);
    EXPECT_EQ(account().coins, before - 1'000 + 13'000);
    // The ace flies out first, then the five down to the two.
    EXPECT_THAT(machine()->reels().cardSet().getSpecialsIndex(), ElementsAre(0, 4, 3, 2, 1));
    stepSeconds(1.1f);
    snap("minipoker_five_cards");
    expectBalanceAgrees(account().coins);
    // The machine takes the next spin only when the hand's six seconds are over.
    stepSeconds(1);
    tap("poll");
    // The count is still one, the straight's own spin, so the early tap sent nothing.
    EXPECT_THAT(requests("minipoker.minipoker_bet"), SizeIs(1));
    // The rest of the hand's time has to pass, or the jackpot spin below would be ignored as well.
    stepSeconds(3);

    room().setJackpot(1, 7'654'321);
    const std::int64_t beforeJackpot = account().coins;
    spin(royalFlush);
    // The bet itself has fed the jackpot a little.
    const std::int64_t jackpot = 7'654'321 + 1'000 / 50;
    // A fiftieth of the 1,000 stake is 20, so the jackpot paid is 7,654,341.
    EXPECT_EQ(account().coins, beforeJackpot - 1'000 + jackpot);
    stepSeconds(0.6f);
    snap("minipoker_jackpot");
    expectBalanceAgrees(account().coins);
    // It starts again, and is told to everybody.
    EXPECT_EQ(amountIn(textOf("lb_jackpot")), room().jackpot(1));
    EXPECT_EQ(room().jackpot(1), 1'000 * MiniPokerRoom::jackpotSeed);

    tap("top_button");
    EXPECT_TRUE(shows("txt_loading"));
    stepSeconds(1);
    EXPECT_THAT(requests("lobby.minipoker_jackpot_log"), SizeIs(1));
    EXPECT_EQ(textOf("username"), account().nick);
    EXPECT_EQ(textOf("jackpot"), app_utils::getSplitMoneyByDot(jackpot));
    snap("minipoker_winners");
    // Another jackpot won while the list is open refreshes it.
    push("minipoker_win_jackpot", {{"fb_name", "Minh"}, {"money", std::int64_t{500'000}}, {"bet", 100}});
    settle();
    EXPECT_THAT(requests("lobby.minipoker_jackpot_log"), SizeIs(2));
    // The panel closes as soon as its button is touched.
    press(find("top/close")->boundsInScene().center());
    step();
    // Checked before the finger is lifted, so the press alone must have closed the panel.
    EXPECT_FALSE(shows("list_item"));
    release(find("poll")->boundsInScene().center());
}

TEST_F(MiniPoker, RefusesWithTooLittleMoneyOrByTheServerAndUndoesTheSpin) {
    openWithoutTutorial();
    // Free chips: the balance of the other wallet.
    tapAndSettle("swap_game_type");
    EXPECT_EQ(toast(), text("minipoker", "GAME_FREE"));
    EXPECT_EQ(machine()->model().getPlayMode(), MiniPokerModel::freeMode);
    expectBalanceAgrees(account().chips);
    // The third level stakes 100,000 chips, so the 99,999 used below is one short.
    EXPECT_EQ(textOf("bet3"), "100K");
    tapAndSettle("bg_bet3");

    // Too little in the user cache: nothing is asked.
    game_model::__user_cache__->free_chip_money = 99'999;
    // The server's account stays at this amount. When the cache is raised to 250,000 further down,
    // the machine's own check passes and the refusal comes from the server.
    account().chips = 99'999;
    tapAndSettle("poll");
    EXPECT_EQ(toast(), text("minipoker", "NOT_ENOUGH_MONEY"));
    EXPECT_THAT(requests("minipoker.minipoker_bet"), IsEmpty());

    // The server knows better: its refusal gives the stake back, stops the reels, the light and auto spin,
    // and unlocks.
    game_model::__user_cache__->free_chip_money = 250'000;
    tapAndSettle("auto_button");
    EXPECT_THAT(requests("minipoker.minipoker_bet"), SizeIs(1));
    EXPECT_EQ(toast(), "Bạn không đủ tiền để chơi");
    EXPECT_FALSE(machine()->model().isAutoSpin());
    EXPECT_TRUE(shows("auto_spin"));
    EXPECT_FALSE(machine()->betLocked());
    EXPECT_EQ(machine()->state(), MiniPokerState::waiting);
    EXPECT_FALSE(shows("boad_light"));
    for (const auto& reel : machine()->reels().reels()) {
        EXPECT_TRUE(reel->cardNode()->visible());
        EXPECT_FALSE(reel->spinSprite()->visible());
    }
    // What comes back is the balance the cache had before the stake, 250,000, not the server's
    // 99,999.
    expectBalanceAgrees(250'000);

    // Money won elsewhere stays when a level is chosen.
    game_model::__user_cache__->free_chip_money = 333'333;
    // The cache was changed behind the machine's back. Choosing a level must take up that amount
    // and not write an older one over it.
    tapAndSettle("bg_bet1");
    EXPECT_EQ(machine()->model().getSelectedBetIndex(), 0);
    expectBalanceAgrees(333'333);
}

TEST_F(MiniPoker, KeepsADamagedBalanceWithinTheHallsMoney) {
    openWithoutTutorial();
    server().tap().edit("minipoker_bet", [](kit::Object& reply) {
        // The largest signed 64-bit number plays the damaged balance; model and cache must both
        // cut it down to mostMoney.
        reply.put("money", std::numeric_limits<std::int64_t>::max());
    });
    spin(pairOfKings);
    stepSeconds(1);
    EXPECT_EQ(machine()->model().getSelectedUserMoney(), connection_object::mostMoney);
    EXPECT_EQ(game_model::__user_cache__->money, connection_object::mostMoney);
}

TEST_F(MiniPoker, AutoSpinsTenTimesOneBetAtATimeAndAModeSwitchStopsIt) {
    openWithoutTutorial();
    // Switched on in the second after a win, it spins once, not twice.
    spin(pairOfKings);
    stepSeconds(4.2f);
    tapAndSettle("auto_button");
    EXPECT_TRUE(shows("stop_spin"));
    stepSeconds(1.5f);
    // One request is the manual spin and one the first automatic spin; a third would mean that the
    // win's end and the button had each started one.
    EXPECT_THAT(requests("minipoker.minipoker_bet"), SizeIs(2));

    // Ten spins in all, and then the button offers auto again.
    ASSERT_TRUE(stepUntil([&] { return !machine()->model().isAutoSpin(); }, 60));
    // The manual spin plus ten automatic ones make eleven.
    EXPECT_THAT(requests("minipoker.minipoker_bet"), SizeIs(11));
    EXPECT_TRUE(shows("auto_spin"));
    EXPECT_FALSE(shows("stop_spin"));
    EXPECT_FALSE(shows("checkbox_auto"));
    // Auto spin can be off while the tenth spin is still running, so it gets time to land before
    // balances are compared.
    stepSeconds(landingSeconds + 1);
    expectBalanceAgrees(account().coins);

    room().fixNextHand(pairOfKings);
    tapAndSettle("auto_button");
    stepSeconds(landingSeconds + 0.5f);
    tap("swap_game_type");
    EXPECT_FALSE(machine()->model().isAutoSpin());
    EXPECT_TRUE(shows("auto_spin"));
}

TEST_F(MiniPoker, ShowsThePayTableAndTheHistoryIsDraggedAndLeavesOnce) {
    openWithoutTutorial();
    tapAndSettle("help_button");
    EXPECT_EQ(textOf("bet2"), "1.000");
    // The words are kept in the order they are shown, so the check covers the order of the rows,
    // best hand first, and not just their presence.
    const std::vector<std::string> names = [&] {
        std::vector<std::string> shown;
        for (const std::string& words : shownTexts()) {
            if (words == "Royal flush" || words == "Pair J+" || words == "Full house")
                shown.push_back(words);
        }
        return shown;
    }();
    EXPECT_THAT(names, ElementsAre("Royal flush", "Full house", "Pair J+"));
    EXPECT_TRUE(showsText("25.000"));
    snap("minipoker_pay_table");
    tapAndSettle("help/close");
    tapAndSettle("history_button");
    snap("minipoker_history");
    tapAndSettle("history/close");

    engine::Node* board = find("layout_main");
    const engine::Vec2 before = board->boundsInScene().center();
    const engine::Vec2 grip = find("lb_jackpot")->boundsInScene().center() + engine::Vec2{0, 40};
    drag(grip, grip + engine::Vec2{-100, -50});
    settle();
    const engine::Vec2 moved = board->boundsInScene().center() - before;
    EXPECT_NEAR(moved.x, -100, 2);
    EXPECT_NEAR(moved.y, -50, 2);

    // Holding the message keeps the machine open long enough for a second tap on its close button;
    // just one leave request may result.
    server().tap().hold("minipoker_leave_room");
    tapAndSettle("close_button");
    tapAndSettle("close_button");
    server().tap().restore("minipoker_leave_room");
    settle();
    EXPECT_THAT(requests("minipoker.minipoker_leave_room"), SizeIs(1));
    EXPECT_EQ(machine(), nullptr);
    EXPECT_FALSE(isIn("Room Mini Poker"));
}

class FloatingMiniPoker : public test::RoomScenario {
protected:
    MiniPokerRoom& room() { return *server().find<MiniPokerRoom>(); }
};

TEST_F(FloatingMiniPoker, PlaysOverATableWhereThePlayerKeepsTheSeatAndLeavesWithIt) {
    Settings::getInstance()->setFirstTimeMinipoker(false);
    enter(nobody);
    sit(0);
    openFromLauncher(game_model::GameType::__MINI_POKER__.id);
    ASSERT_TRUE(waitFor<MinipokerController>());
    stepSeconds(0.6f);
    room().fixNextHand(pairOfKings);
    tap("poll");
    stepSeconds(landingSeconds + 1.5f);
    EXPECT_EQ(game_model::__user_cache__->money, account().coins);
    snap("minipoker_table");
    // The player is in two rooms at once, the table's and the machine's, and playing the machine
    // must not give up the first.
    EXPECT_TRUE(atTable());
    EXPECT_TRUE(session().isIn(served(nobody).room()));

    chooseFromMenu("leave_button");
    settle();
    EXPECT_EQ(controller<MinipokerController>(), nullptr);
    // Leaving the table closes the machine with it, and the server is told once.
    EXPECT_THAT(requests("minipoker.minipoker_leave_room"), SizeIs(1));
}

TEST_F(MiniPoker, TakesABetAnswerWithDamagedCardsForARefusal) {
    openWithoutTutorial();
    server().tap().edit("minipoker_bet", [](kit::Object& reply) {
        // Five cards, but 1 appears twice, which no real hand can contain.
        reply.put("cards", std::vector<std::int32_t>{1, 1, 2, 3, 4});
    });
    const std::int64_t before = game_model::__user_cache__->money;
    test::expectWarning("counts as a refusal");
    tapAndSettle("poll");
    EXPECT_EQ(machine()->state(), MiniPokerState::waiting);
    EXPECT_FALSE(machine()->betLocked());
    EXPECT_EQ(game_model::__user_cache__->money, before);
}

TEST_F(MiniPoker, TheLeverFollowsADragWithinItsRangeAndSpinsWhenLetGo) {
    openWithoutTutorial();
    engine::Node* lever = find("poll");
    const float rest = lever->position().y;
    // A player takes the lever by its knob, at its top.
    const engine::Rect bounds = lever->boundsInScene();
    // Half the lever's width below its top edge is taken as the middle of the knob.
    const engine::Vec2 grip{bounds.center().x, bounds.maxY() - bounds.width / 2};
    press(grip);
    moveTo(grip + engine::Vec2{0, -12});
    step();
    EXPECT_LT(lever->position().y, rest);
    EXPECT_LT(lever->scaleX(), 1);
    // However far it is pulled, it stops 25 below its rest.
    moveTo(grip + engine::Vec2{0, -300});
    step();
    EXPECT_FLOAT_EQ(lever->position().y, rest - 25);
    EXPECT_FLOAT_EQ(lever->scaleX(), 0.9f);
    release(grip + engine::Vec2{0, -300});
    settle();
    // The release far below the lever still counts as a pull and spins once.
    EXPECT_THAT(requests("minipoker.minipoker_bet"), SizeIs(1));
    EXPECT_FLOAT_EQ(lever->position().y, rest);
    EXPECT_FLOAT_EQ(lever->scaleX(), 1);
}

} // namespace
