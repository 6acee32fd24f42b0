/*
 * Plays a betting machine with a ring of 24 lamps, opened over a card table, against a practice
 * server whose draws can be fixed. A round goes from betting through spinning to a choice of
 * doubling the win, and back to betting; the tests follow it by the controller's state. Draws and
 * double-up numbers are fixed, and replies edited, held or dropped, before the tap that asks for
 * them. Stakes, wins and balances are then compared between the labels, the controller, the user
 * cache and the server's account.
 */
#include "app/app_utils.h"
#include "app/user_cache.h"
#include "games/slots/rules/xeng_rules.h"
#include "games/slots/xeng_controller.h"
#include "games/slots/xeng_widgets.h"
#include "net/connection_object.h"
#include "practice_server/slots/xeng_room.h"
#include "scenarios/rooms/room_scenario.h"
#include "ui/view.h"
#include "ui/widgets/rich_text.h"

#include <fmt/core.h>

#include <limits>

namespace {

using practice::XengRoom;
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::SizeIs;

/// Long enough for the light to run its five seconds, slow down and stop.
constexpr float runSeconds = 9;
/// The result window's four pulses.
constexpr float pulseSeconds = 1.7f;

class Xeng : public test::RoomScenario {
protected:
    XengRoom& room() { return *server().find<XengRoom>(); }
    XengController* machine() { return controller<XengController>(); }

    // The player sits down first, so that the machine opens over a table and the tests can tell
    // leaving the machine from leaving the table. The last steps let the window finish opening
    // before anything is tapped.
    void open() {
        enter(nobody);
        sit(0);
        openFromLauncher(game_model::GameType::__XENG__.id);
        ASSERT_TRUE(waitFor<XengController>());
        stepSeconds(0.6f);
    }
    // Strips the dots that group the digits, so "300.000" becomes 300000; a minus sign survives. A
    // label without a number makes stoll throw, which fails the test.
    std::int64_t shown(std::string_view key) {
        std::string text = textOf(key);
        std::erase(text, '.');
        return std::stoll(text);
    }
    std::int64_t wallet() {
        return machine()->moneyType() == XengController::coins ? account().coins : account().chips;
    }
    // The balance is kept in three places, the label, the controller and the cache entry of the
    // current money kind, and all three must equal the server's account.
    void expectBalanceAgrees() {
        EXPECT_EQ(shown("money-user"), wallet());
        EXPECT_EQ(machine()->balance(), wallet());
        const bool coins = machine()->moneyType() == XengController::coins;
        EXPECT_EQ(coins ? game_model::__user_cache__->money : game_model::__user_cache__->free_chip_money,
                  wallet());
    }
    // Slots count from 0 but their nodes from 1, so slot 2 is tapped as betitem_3. Each tap adds
    // one unit of the current stake.
    void betOn(int slot, int times = 1) {
        for (int bet = 0; bet < times; ++bet)
            tap(fmt::format("betitem_{}", slot + 1));
    }
    /// Plays, with the server drawing `symbol`, until the light has stopped and pulsed.
    void spin(int symbol) {
        room().fixNextDraw(symbol);
        tap("playButton");
        stepSeconds(runSeconds);
        ASSERT_TRUE(stepUntil([&] { return machine()->state() != XengController::spinning; }, 20));
        stepSeconds(pulseSeconds);
    }
};

TEST_F(Xeng, OpensOverATableWherThePlayerKeepsTheSeatAndPaysTheDrawnSymbol) {
    open();
    EXPECT_TRUE(session().isIn(served(nobody).room()));
    EXPECT_EQ(machine()->moneyType(), XengController::freeChips);
    expectBalanceAgrees();
    EXPECT_EQ(ui::text(machine(), "number_min"), "1-7");
    // Slot 0 bets on the seven's large id, whose factor its label shows.
    EXPECT_EQ(machine()->lamps()[0]->getID(), 15);
    snap("xeng_rest");

    // Three units on slot 0 and one on slot 7 make four, which at 1,000 each is the credit of
    // 4,000.
    betOn(0, 3);
    betOn(7);
    EXPECT_EQ(shown("money-credit"), 4'000);
    const std::int64_t before = wallet();
    room().fixNextDraw(15);
    tap("playButton");
    std::vector<int> sent = requests("xeng.xeng_bet").at(0).integers("bet_arr");
    // The request is indexed by symbol id and not by slot: slot 0 fills place 15 with its 3 units
    // and slot 7 fills place 1 with its single one.
    EXPECT_THAT(sent, ElementsAre(0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3));
    EXPECT_EQ(requests("xeng.xeng_bet").at(0).integer("bet_money"), 1'000);
    // The stake leaves the label as soon as play is tapped, before the light has stopped.
    EXPECT_EQ(shown("money-user"), before - 4'000);
    stepSeconds(3);
    snap("xeng_running");
    // The answer came at once, so the light runs at least five seconds.
    EXPECT_EQ(machine()->state(), XengController::spinning);
    ASSERT_TRUE(stepUntil([&] { return machine()->state() != XengController::spinning; }, 20));
    EXPECT_GE(machine()->light().elapsed, 5);
    // The light's position is one past the lamp it rests on. Adding 23 modulo 24 steps back by one
    // without going negative: position 0 gives lamp 23.
    const auto& lamp = machine()->lamps()[static_cast<size_t>((machine()->light().current + 23) % 24)];
    EXPECT_EQ(lamp->getID(), 15);
    EXPECT_EQ(machine()->resultWindow()->getID(), 15);
    stepSeconds(0.6f);
    snap("xeng_win");
    stepSeconds(pulseSeconds);
    EXPECT_EQ(machine()->state(), XengController::doubleChoice);
    // The three units on the drawn symbol pay 3 x 1,000 x 100 = 300,000, and the unit on slot 7 is
    // lost with the stake. The balance ends 296,000 higher.
    EXPECT_EQ(wallet(), before - 4'000 + 3 * 1'000 * 100);
    EXPECT_EQ(shown("money-bonus"), 300'000);
    expectBalanceAgrees();
}

TEST_F(Xeng, DoublesUpWinningOnSmallAndLosingOnBig) {
    open();
    betOn(2);
    EXPECT_EQ(machine()->bets()[2], 1);
    spin(11);
    EXPECT_EQ(machine()->resultSymbol(), 11);
    ASSERT_EQ(machine()->state(), XengController::doubleChoice) << wallet();
    // One unit of 1,000 on slot 2, whose symbol 11 pays thirtyfold, wins 30,000. This is also the
    // stake of the double-up that follows.
    const std::int64_t won = 1'000 * 30;
    room().fixNextNumber(3);
    auto* small = ui::find<CustomRichText>(machine(), "number_min");
    // The unchosen text has a colour of its own and turns white when picked, so the colour is read
    // before the tap as well, to show that it changes.
    EXPECT_NE(small->getTextElement(0)->getColor(), engine::white);
    tap("betSmall");
    EXPECT_EQ(small->getTextElement(0)->getColor(), engine::white);
    EXPECT_NE(ui::find<CustomRichText>(machine(), "number_max")->getTextElement(0)->getColor(),
              engine::white);
    EXPECT_EQ(machine()->state(), XengController::doubleWait);
    EXPECT_EQ(shown("money-credit"), won);
    stepSeconds(1);
    snap("xeng_double_up");
    stepSeconds(4);
    EXPECT_EQ(machine()->state(), XengController::doubleResult);
    EXPECT_EQ(textOf("double-result"), "03");
    const engine::Node* banner = find("bigwin");
    EXPECT_TRUE(banner->visible());
    EXPECT_FALSE(banner->boundsInScene().overlaps(find("double-result")->boundsInScene()))
        << "The number drawn stays in sight";
    // The light that turns around the result window stays within the machine.
    const engine::Node* light = find("light");
    ASSERT_NE(light, nullptr);
    const engine::Node* board = find("board");
    // The board's width in the scene over its own width gives the scale of the scene. With that,
    // the light's half width is put into scene units, which holds at whatever angle the light
    // stands.
    const float sceneScale = board->boundsInScene().width / board->contentSize().width;
    const float reach = light->contentSize().width * light->scaleX() * sceneScale / 2;
    const engine::Vec2 middle = light->boundsInScene().center();
    const engine::Rect machineBounds = board->boundsInScene();
    EXPECT_GT(middle.x - reach, machineBounds.x);
    EXPECT_LT(middle.y + reach, machineBounds.maxY());
    step();
    savePicture("xeng_double_up_won");
    stepSeconds(1.2f);
    // Winning turns the 30,000 into 60,000 on the label.
    EXPECT_EQ(shown("money-bonus"), 2 * won);
    expectBalanceAgrees();
    stepSeconds(1);
    EXPECT_EQ(machine()->state(), XengController::betting);

    // No bet is placed again: the unit on slot 2 stays from round to round, so the same draw wins
    // another 30,000.
    spin(11);
    const std::int64_t before = wallet();
    // A 3 counts as small, so choosing big loses. The win was already in the wallet, and the
    // wallet must drop by exactly that sum.
    room().fixNextNumber(3);
    tap("betBig");
    stepSeconds(5.2f);
    EXPECT_EQ(textOf("money-bonus"), "0");
    EXPECT_EQ(wallet(), before - won);
    expectBalanceAgrees();

    // Betting again gives a double-up up.
    stepSeconds(1);
    spin(11);
    ASSERT_EQ(machine()->state(), XengController::doubleChoice);
    // Placing a bet ends the choice without asking the server, which is why the two requests
    // counted below are those of the earlier rounds. The slot goes from 1 unit to 2, as the old
    // bet is kept.
    betOn(2);
    EXPECT_EQ(machine()->state(), XengController::betting);
    EXPECT_EQ(machine()->bets()[2], 2);
    EXPECT_THAT(requests("xeng.xeng_double_up"), SizeIs(2));
}

TEST_F(Xeng, IsRefusedWithoutABetAndOnADoubleUpAndShowsTheBalanceAgain) {
    open();
    tap("playButton");
    EXPECT_EQ(toast(), "Bạn chưa đặt cửa nào");
    EXPECT_EQ(machine()->state(), XengController::betting);
    expectBalanceAgrees();

    betOn(0);
    spin(15);
    ASSERT_EQ(machine()->state(), XengController::doubleChoice);
    // Replaces the whole reply, so no drawn number or balance comes with the refusal; the machine
    // has to restore the label from the balance it keeps itself.
    server().tap().edit("xeng_double_up", [](kit::Object& reply) {
        reply = kit::Object{{"can_double_up", 0}, {"message", "Hết giờ gấp thếp"}};
    });
    tap("betBig");
    EXPECT_EQ(toast(), "Hết giờ gấp thếp");
    EXPECT_EQ(machine()->state(), XengController::betting);
    // The balance label had the stake of the double-up taken off.
    EXPECT_EQ(shown("money-user"), machine()->balance());
}

TEST_F(Xeng, ARefusedDoubleUpAlsoStopsAnAutoSpinSwitchedOnWhileItWasAsked) {
    open();
    betOn(0);
    spin(15);
    ASSERT_EQ(machine()->state(), XengController::doubleChoice);
    server().tap().edit("xeng_double_up", [](kit::Object& reply) {
        reply = kit::Object{{"can_double_up", 0}, {"message", "Hết giờ gấp thếp"}};
    });
    // Holding the answer keeps the machine in doubleWait long enough to tap the auto button.
    // Otherwise the refusal could arrive before the switch, and the case would not be met.
    server().tap().hold("xeng_double_up");
    tap("betBig");
    ASSERT_EQ(machine()->state(), XengController::doubleWait);
    tap("autoButton");
    EXPECT_TRUE(machine()->autoOn());
    server().tap().restore("xeng_double_up");
    settle();
    EXPECT_EQ(toast(), "Hết giờ gấp thếp");
    EXPECT_EQ(machine()->state(), XengController::betting);
    EXPECT_FALSE(machine()->autoOn()) << "it would wait pressed, spinning nothing";
    // The single request is that of the first spin. Auto-spin was switched off with the refusal
    // and asked for none.
    EXPECT_THAT(requests("xeng.xeng_bet"), SizeIs(1));
}

TEST_F(Xeng, AddsAUnitToEverySlotAtOnceAndClearsEveryBet) {
    open();
    betOn(2, 2);
    tap("add_all");
    // Adding to all slots puts a unit on top of what lies there: slot 2 goes from 2 to 3 and the
    // others from 0 to 1, ten units in all.
    EXPECT_THAT(machine()->bets(), ElementsAre(1, 1, 3, 1, 1, 1, 1, 1));
    EXPECT_EQ(shown("money-credit"), 10 * 1'000);
    tap("clear_bet");
    EXPECT_THAT(machine()->bets(), Each(0));
    EXPECT_EQ(shown("money-credit"), 0);
    tap("add_all");
    room().fixNextDraw(13);
    tap("playButton");
    // The eight slots stand for the odd ids from 1 to 15, and the even places stay 0.
    EXPECT_THAT(requests("xeng.xeng_bet").at(0).integers("bet_arr"),
                ElementsAre(0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1));
}

TEST_F(Xeng, AutoSpinsOnWithoutTheDoubleUpAndSwitchesMoneyOnlyWhileBetting) {
    open();
    tap("change_type");
    EXPECT_EQ(machine()->moneyType(), XengController::coins);
    expectBalanceAgrees();
    EXPECT_EQ(machine()->stake(), 100);
    // Row 2 means 10,000 in coins and 100,000 in chips. Switching the kind keeps the row and not
    // the amount.
    tap(find("list_bet")->childTagged(2));
    EXPECT_EQ(machine()->stake(), 10'000);
    const auto amountColour = [&](int row) {
        return ui::find<CustomRichText>(find("list_bet")->childTagged(row), "lbbet")
            ->getTextElement(0)
            ->getColor();
    };
    EXPECT_NE(amountColour(2), amountColour(0)) << "The chosen stake reads dark on its gold";
    EXPECT_EQ(amountColour(0), amountColour(1));
    tap("change_type");
    EXPECT_EQ(machine()->stake(), 100'000) << "the same row of the chips' levels";
    expectBalanceAgrees();

    tap(find("list_bet")->childTagged(0));
    betOn(1);
    room().fixNextDraw(13);
    tap("autoButton");
    EXPECT_THAT(requests("xeng.xeng_bet"), SizeIs(1));
    // The second request has to come without a tap. As no double-up is asked either, auto-spin
    // passes over that choice.
    ASSERT_TRUE(stepUntil([&] { return requests("xeng.xeng_bet").size() == 2; }, 20));
    EXPECT_THAT(requests("xeng.xeng_double_up"), SizeIs(0));
    EXPECT_EQ(machine()->state(), XengController::spinning);
    tap("change_type");
    EXPECT_EQ(machine()->moneyType(), XengController::freeChips) << "only while betting";
    // Switching off lets the running spin end. The wait then covers the pulses and 2.5 seconds
    // more, in which a third request would have shown itself.
    tap("autoButton");
    ASSERT_TRUE(stepUntil([&] { return machine()->state() != XengController::spinning; }, 20));
    stepSeconds(pulseSeconds + 2.5f);
    EXPECT_THAT(requests("xeng.xeng_bet"), SizeIs(2));
    expectBalanceAgrees();
}

TEST_F(Xeng, LeavesItsRoomWhenTheTableIsLeftAndOpensAgainAtTheNext) {
    open();
    // The machine covers the menu's buttons; the panel leaves as its button would.
    controller<InGamePanelController>()->leave();
    stepSeconds(0.6f);
    EXPECT_EQ(machine(), nullptr);
    EXPECT_THAT(requests("xeng.xeng_leave_room"), SizeIs(1));
    EXPECT_FALSE(session().isIn(*server().findRoom("Room Xeng")));

    enter(forTwo);
    openFromLauncher(game_model::GameType::__XENG__.id);
    ASSERT_TRUE(waitFor<XengController>());
    stepSeconds(0.6f);
    // With the answer held back, the second tap on the cross falls while the first is still
    // waiting. The total of 2 is one request from the first table and one from here, so the
    // repeated tap sends nothing.
    server().tap().hold("xeng_leave_room");
    tap("exit");
    tap("exit");
    server().tap().restore("xeng_leave_room");
    stepSeconds(0.6f);
    EXPECT_THAT(requests("xeng.xeng_leave_room"), SizeIs(2));
    EXPECT_EQ(machine(), nullptr);
    // Closing the machine leaves its own room but keeps the player at the table.
    EXPECT_TRUE(atTable());
}

TEST_F(Xeng, ATouchOfTheCrossClosesItWhenTheServerHasLongNotAnswered) {
    open();
    // The answer will never come, unlike a held one that is let through later. The first two taps
    // lead to one request; a tap about four seconds on closes the machine without sending another.
    server().tap().drop("xeng_leave_room");
    tap("exit");
    tap("exit");
    stepSeconds(2);
    EXPECT_TRUE(machine()) << "The answer closes it, while it may yet come";
    stepSeconds(2);
    tap("exit");
    stepSeconds(0.6f);
    EXPECT_EQ(machine(), nullptr);
    EXPECT_THAT(requests("xeng.xeng_leave_room"), SizeIs(1));
    EXPECT_TRUE(atTable());
}

TEST_F(Xeng, StopsOnTheTargetLampForASymbolThatNoLampShowsAndWaitsWithoutLevels) {
    open();
    betOn(4);
    // No lamp of the ring shows the small bar.
    spin(12);
    EXPECT_NE(machine()->state(), XengController::spinning);
    // Without a lamp for the drawn symbol, the light still needs a place to stop, and target 0 is
    // used. The result window then carries id 13 and not the drawn 12.
    EXPECT_EQ(machine()->light().target, 0);
    EXPECT_EQ(machine()->resultWindow()->getID(), 13);
    expectBalanceAgrees();
    ui::close(machine());
    stepSeconds(0.6f);

    // A money kind without levels has no stake: play asks nothing.
    server().tap().edit("xeng_get_table_info", [](kit::Object& reply) {
        kit::Array kinds;
        for (const kit::Value& kind : reply.array("bet_info")) {
            kit::Object changed = *kind.as<kit::Object>();
            if (changed.integer("type") == 0)
                changed.put("bet_min", std::vector<std::int32_t>{});
            kinds.push_back(changed);
        }
        reply.put("bet_info", kinds);
    });
    // Counted before the machine opens again, since the log still holds the request of the earlier
    // spin.
    const size_t bets = requests("xeng.xeng_bet").size();
    openFromLauncher(game_model::GameType::__XENG__.id);
    ASSERT_TRUE(waitFor<XengController>());
    stepSeconds(0.6f);
    EXPECT_EQ(machine()->stake(), 0);
    // The slot is bet on so that the missing stake, and not a missing bet, is what keeps play from
    // asking.
    betOn(0);
    tap("playButton");
    EXPECT_THAT(requests("xeng.xeng_bet"), SizeIs(bets));
    EXPECT_EQ(machine()->state(), XengController::betting);
}

} // namespace

// A reply with the extreme values of 64 bits must be brought within mostMoney on both sides before
// anything is reckoned with it. Subtracting the raw win from the raw balance would overflow.
TEST_F(Xeng, KeepsADamagedBalanceAndWinWithinTheHallsMoneyThroughADoubleUp) {
    open();
    betOn(0);
    server().tap().edit("xeng_bet", [](kit::Object& reply) {
        reply.put("money", std::numeric_limits<std::int64_t>::min());
        reply.put("money_win", std::numeric_limits<std::int64_t>::max());
    });
    spin(15);
    EXPECT_EQ(machine()->balance(), -connection_object::mostMoney);
    EXPECT_EQ(shown("money-bonus"), connection_object::mostMoney);
    ASSERT_EQ(machine()->state(), XengController::doubleChoice);
    // While the double-up waits, the balance is shown less the win.
    tap("betBig");
    // The balance of minus mostMoney less a win of mostMoney gives twice mostMoney below zero. The
    // label may pass the limit here, as it shows a difference and not a stored balance.
    EXPECT_EQ(shown("money-user"), -2 * connection_object::mostMoney);
}
