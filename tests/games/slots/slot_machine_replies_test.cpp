// The machine on its own, told damaged or unusual replies directly.
#include "app/user_cache.h"
#include "games/slots/no_hu_controller.h"
#include "games/slots/slot_controller.h"
#include "games/slots/slot_widgets.h"
#include "support/base/log_watch.h"
#include "support/client/client_rig.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <fmt/core.h>

namespace {

using testing::SizeIs;

// Builds one entry of bets_arr. Type 1 is the money that ends up in the user cache, and it alone
// carries jackpots, one for each of three bets.
kit::Object kind(int type, std::vector<int> bets, std::int64_t money) {
    kit::Object object{{"type", type}, {"bets", std::move(bets)}, {"money", money}};
    if (type == 1)
        object.put("arr_jackpot",
                   kit::Array{kit::Object{{"bet", 100}, {"jackpot", std::int64_t{5'000}}},
                              kit::Object{{"bet", 1'000}, {"jackpot", std::int64_t{50'000}}},
                              kit::Object{{"bet", 10'000}, {"jackpot", std::int64_t{500'000}}}});
    return object;
}

// 55 factors are the fewest the machine shows a paytable for; a list of 54 is refused in a test
// below.
std::vector<int> factors() {
    std::vector<int> all(55, 0);
    all[4] = 900;
    all[54] = 7;
    return all;
}

// A complete answer to a spin that wins nothing: three rows of five symbols, no winning pairs and
// a balance of 7000. The tests copy it and change single fields, so it must stay showable as it
// is; otherwise the damaged answers would be refused for the wrong reason.
kit::Object loss() {
    return {{"can_bet", 1},
            {"number_free_spin", 0},
            {"money_win", 0},
            {"money_bonus", 0},
            {"total_money_win", 0},
            {"total_money_bonus", 0},
            {"line_1", std::vector<int>{0, 3, 6, 7, 8}},
            {"line_2", std::vector<int>{1, 4, 7, 8, 6}},
            {"line_3", std::vector<int>{2, 5, 8, 6, 7}},
            {"arr_line_win", std::vector<int>{}},
            {"money", std::int64_t{7'000}}};
}

// Logs in as a guest and tells the machine its replies by pushing them under the name of the
// request. machine_ points to the machine opened last, and open replaces it.
class SlotMachineReplies : public test::Scenario {
protected:
    SlotMachineReplies() { logInAsGuest(); }

    // Puts the machine on the scene first and only then pushes the table information, which brings
    // the bets, the balances and the paytable. A bet of 0 leaves the choice to the machine: from
    // 10, 20 and 50 it takes 10.
    SlotController* open(TypeMoney kind, int bet, kit::Object info) {
        machine_ = SlotController::create(kind, bet, MEGA_SLOT);
        machine_->updateRoomId(noRoom, true);
        ui::attach(root(), machine_);
        ui::refresh();
        push("slotmachine_get_table_info", std::move(info));
        step(2);
        return machine_;
    }
    // The entry of type 1 comes first although free money is asked for, so a machine that simply
    // took the first entry would show 9000 instead of 300.
    SlotController* openFree() {
        return open(
            FREE_MONEY, 0,
            {{"bets_arr", kit::Array{kind(1, {100, 1'000, 10'000}, 9'000), kind(0, {10, 20, 50}, 300)}},
             {"factor_arr", factors()}});
    }
    // The label follows the kind in play: lbMoney for free money, lbMoneyFree otherwise.
    std::string balanceText() {
        return ui::text(machine_, machine_->moneyKind() == FREE_MONEY ? "lbMoney" : "lbMoneyFree");
    }

    SlotController* machine_ = nullptr;
};

TEST_F(SlotMachineReplies, TheOpeningTakesBothBalancesFromTheReplyWhicheverKindComesFirst) {
    SlotController* machine = openFree();
    EXPECT_EQ(machine->moneyKind(), FREE_MONEY);
    EXPECT_EQ(machine->shownMoney(), 300);
    EXPECT_EQ(machine->getBetCurrent(), 10);
    EXPECT_EQ(game_model::__user_cache__->money, 9'000);
    tap(ui::find(machine, "typeMoney"));
    EXPECT_EQ(machine->moneyKind(), REAL_MONEY);
    EXPECT_EQ(machine->shownMoney(), 9'000) << "the coins are not the chips";
    tap(ui::find(machine, "typeMoney"));
    EXPECT_EQ(machine->shownMoney(), 300);
    // Jackpot labels count from 1 in the order of the bets, so the second belongs to the bet of
    // 1000.
    EXPECT_EQ(ui::text(machine, "moneyjackpot2"), "50.000");
}

TEST_F(SlotMachineReplies, ASpinAnswerThatCannotBeShownCountsAsARefusal) {
    // apply spoils one field of an otherwise whole answer, and what names that damage when a check
    // fails.
    struct Damage {
        const char* what;
        void (*apply)(kit::Object&);
    };
    const Damage damages[]{
        {"a line past 20",
         [](kit::Object& answer) {
             answer.put("arr_line_win", std::vector<int>{21, 3});
         }},
        {"a pair cut short", [](kit::Object& answer) { answer.put("arr_line_win", std::vector<int>{4}); }},
        {"a count past 5",
         [](kit::Object& answer) {
             answer.put("arr_line_win", std::vector<int>{2, 6});
         }},
        {"a symbol past 11",
         [](kit::Object& answer) {
             answer.put("line_2", std::vector<int>{1, 4, 12, 8, 6});
         }},
        {"a short row",
         [](kit::Object& answer) {
             answer.put("line_3", std::vector<int>{2, 5, 8});
         }},
        {"no row", [](kit::Object& answer) { answer.erase("line_1"); }},
        {"no balance", [](kit::Object& answer) { answer.erase("money"); }},
        {"no win", [](kit::Object& answer) { answer.erase("money_win"); }},
    };
    SlotController* machine = openFree();
    for (const Damage& damage : damages) {
        // Each round relies on the one before having switched auto off. Were it still on, this tap
        // would switch it off and the ASSERT below would end the test.
        tap(ui::find(machine, "button_auto"));
        ASSERT_TRUE(machine->autoSpinning()) << damage.what;
        kit::Object answer = loss();
        answer.put("message", "Lỗi");
        damage.apply(answer);
        test::allowWarning("");
        push("slotmachine_bet", answer);
        EXPECT_EQ(machine->state(), READY) << damage.what;
        EXPECT_FALSE(machine->autoSpinning()) << damage.what;
        EXPECT_FALSE(machine->waiting()) << damage.what;
        // The answers that still have a balance say 7000, so 300 shows that nothing was taken from
        // a refused one.
        EXPECT_EQ(machine->shownMoney(), 300) << damage.what;
    }
    // Pushed without a new tap: the same answer undamaged starts the reels, so it was the damage
    // that caused the refusals.
    push("slotmachine_bet", loss());
    EXPECT_EQ(machine->state(), SPINNING) << "a whole answer is shown";
}

TEST_F(SlotMachineReplies, AWonFreeSpinThatIsMissingOrDamagedIsSkipped) {
    SlotController* machine = openFree();
    tap(ui::find(machine, "button_play"));
    kit::Object answer = loss();
    // The reply promises three free spins but brings one result, and that one has the symbol 99 in
    // its last row. The number to play follows the results, so it is 1, and it falls to 0 when the
    // spin is skipped.
    answer.put("number_free_spin", 3);
    kit::Object free{{"money_win_when_free_spin", 0},
                     {"money_bonus_when_free_spin", 0},
                     {"line_1", std::vector<int>{0, 3, 6, 7, 8}},
                     {"line_2", std::vector<int>{1, 4, 7, 8, 6}},
                     {"line_3", std::vector<int>{2, 5, 8, 6, 99}},
                     {"arr_line_win_when_free_spin", std::vector<int>{}}};
    answer.put("free_spin_result", kit::Array{free});
    push("slotmachine_bet", answer);
    EXPECT_EQ(machine->freeSpinsToPlay(), 1) << "no more than the results that came";
    test::expectWarning("A free spin that cannot be shown is skipped");
    ASSERT_TRUE(
        stepUntil([&] { return machine->state() == SHOW_LINES && machine->freeSpinsToPlay() == 0; }, 30));
}

TEST_F(SlotMachineReplies, ATableInformationWithoutUsableListsOpensNothingItCannotShow) {
    // Both warnings arise while the table information is read, so they are expected before the
    // machine opens. The 0 spoils its whole list: 20 alone would be a usable bet, yet the current
    // bet stays 0. The 54 factors leave the paytable without a single row.
    test::expectWarning("A slot machine's bet list that is missing or not above 0 is skipped");
    test::expectWarning("A paytable of 54 factors, fewer than 55, is not shown");
    SlotController* machine = open(FREE_MONEY, 0,
                                   {{"bets_arr", kit::Array{kind(0, {0, 20}, 300), kind(1, {100}, 900)}},
                                    {"factor_arr", std::vector<int>(54, 1)}});
    EXPECT_EQ(machine->getBetCurrent(), 0) << "no bet to spin at";
    EXPECT_EQ(ui::find(machine, "it1")->children().size(), 0u);
}

TEST_F(SlotMachineReplies, TheFreeSpinMarkShowsOnlyForSpinsThatCanBePlayed) {
    struct Case {
        int lines;
        int bet;
        bool plays;
    };
    // Each case has 3 free spins, so only the lines and the bet decide. 0 and 21 lie just outside
    // the 1 to 20 lines.
    for (const Case& each :
         {Case{9, 100, true}, Case{0, 100, false}, Case{21, 100, false}, Case{9, 0, false}}) {
        if (!each.plays)
            test::expectWarning(
                fmt::format("Free spins at {} lines and a bet of {} are no spins", each.lines, each.bet));
        SlotController* machine =
            open(FREE_MONEY, 0,
                 {{"bets_arr", kit::Array{kind(1, {100, 1'000, 10'000}, 9'000), kind(0, {10, 20, 50}, 300)}},
                  {"factor_arr", factors()},
                  {"free_spin", 3},
                  {"bet_number_lines", each.lines},
                  {"bet_money", each.bet}});
        EXPECT_EQ(machine->creditOn(), each.plays) << each.lines << " lines at " << each.bet;
        // The mark is found as the last child of the play button; a child added after it would
        // break this lookup.
        engine::Node* mark = ui::find(machine, "button_play")->children().back();
        EXPECT_EQ(mark->visible(), each.plays) << each.lines << " lines at " << each.bet;
        machine->removeSelf(true);
        step(1);
    }
}

TEST_F(SlotMachineReplies, InTheBonusGameTheBalanceWaitsForTheBoxes) {
    SlotController* machine = openFree();
    tap(ui::find(machine, "typeMoney"));
    tap(ui::find(machine, "button_play"));
    kit::Object answer = loss();
    // The three symbols 11 give the three picks awaited below.
    answer.put("line_1", std::vector<int>{11, 11, 11, 7, 8});
    answer.put("money_bonus", 600);
    answer.put("total_money_bonus", 600);
    // Twenty lines at 100 cost 2000, and the boxes hold 600. The reply already has the final 7600,
    // so the machine must hold back the 600 and show 7000 until the boxes are done.
    answer.put("money", std::int64_t{9'000 - 2'000 + 600});
    push("slotmachine_bet", answer);
    ASSERT_TRUE(stepUntil([&] { return machine->state() == BONUS; }, 20));
    stepSeconds(2);
    EXPECT_EQ(machine->shownMoney(), 7'000) << "the cache has the whole balance already";
    EXPECT_EQ(balanceText(), "7.000");
    ASSERT_TRUE(stepUntil([&] { return machine->picksLeft() == 3; }, 5));
    for (int box = 0; box < 3; ++box)
        tap(ui::find(machine, "content_bonus")->children().at(static_cast<size_t>(box)));
    tap(ui::find(machine, "close_bonus"));
    // The second tap must not pay the 600 again, which would show 8200.
    tap(ui::find(machine, "close_bonus"));
    stepSeconds(2);
    EXPECT_EQ(machine->shownMoney(), 7'600) << "paid once";
    EXPECT_EQ(balanceText(), "7.600");
}

TEST_F(SlotMachineReplies, ATapOnAutoDuringWonFreeSpinsOnlyEverSwitchesItOff) {
    SlotController* machine = openFree();
    tap(ui::find(machine, "button_play"));
    kit::Object answer = loss();
    answer.put("number_free_spin", 2);
    kit::Object free = loss();
    free.put("money_win_when_free_spin", 0);
    free.put("money_bonus_when_free_spin", 0);
    free.put("arr_line_win_when_free_spin", std::vector<int>{});
    answer.put("free_spin_result", kit::Array{free, free});
    push("slotmachine_bet", answer);
    // One left of two puts the tap among the won spins, where a plain toggle would switch auto on.
    ASSERT_TRUE(stepUntil([&] { return machine->freeSpinsToPlay() == 1; }, 20));
    tap(ui::find(machine, "button_auto"));
    EXPECT_FALSE(machine->autoSpinning());
    ASSERT_TRUE(
        stepUntil([&] { return machine->state() == SHOW_LINES && machine->freeSpinsToPlay() == 0; }, 30));
    // Five more seconds give an auto left on by mistake the time to start a spin.
    stepSeconds(5);
    EXPECT_EQ(machine->state(), SHOW_LINES) << "no spin of its own";
    EXPECT_FALSE(machine->waiting());
}

TEST_F(SlotMachineReplies, TheOperationsThatNoControlCallsKeepTheirBounds) {
    SlotController* machine = openFree();
    machine->addLine();
    EXPECT_EQ(machine->getLineCurrent(), 20);
    // Nineteen calls lead from 20 to 1, and the other six must leave it there.
    for (int taken = 0; taken < 25; ++taken)
        machine->removeLine();
    EXPECT_EQ(machine->getLineCurrent(), 1);
    machine->addLine();
    EXPECT_EQ(ui::text(machine, "line"), "2");
    machine->changeBet();
    EXPECT_EQ(machine->getBetCurrent(), 10);
    engine::Node* box = ui::find(machine, "content_bonus")->children().at(0);
    // The effect is short and undoes itself: larger after 0.1 s, back at its own size by 0.3 s.
    machine->boxEffect(box);
    stepSeconds(0.1f);
    EXPECT_GT(box->scaleX(), 1);
    stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(box->scaleX(), 1);
}

TEST_F(SlotMachineReplies, CellsLineButtonsAndPaytableRowsShowWhatTheyAreGiven) {
    SlotController* machine = openFree();
    engine::Node* cell = ui::buildRow(machine, "item");
    auto* item = SlotItemController::create();
    item->setView(cell);
    ui::attach(machine, item);
    item->setLine(5);
    EXPECT_TRUE(ui::find(cell, "bound")->visible());
    stepSeconds(1.6f);
    EXPECT_FALSE(ui::find(cell, "bound")->visible()) << "the frame goes after a moment";
    item->setLine(5);
    item->setLine(0);
    EXPECT_FALSE(ui::find(cell, "bound")->visible());

    auto* line = ui::drive<LineController>(machine, ui::find(machine, "num3"));
    auto* picture = ui::find<CustomUIImageView>(line->getView(), "image_end");
    const auto* face = picture->frame();
    // The number is kept although it has no picture. The change to 4 below proves that the
    // comparison would notice a new one.
    line->setLine(25);
    EXPECT_EQ(line->getLine(), 25);
    EXPECT_EQ(picture->frame(), face) << "a number that is no line changes no picture";
    line->setLine(4);
    EXPECT_NE(picture->frame(), face);

    auto* row = InfoItemController::create();
    row->setView(ui::buildRow(machine, "infoItem"));
    ui::attach(machine, row);
    row->setMoney(0, 0, 0, 0, false);
    EXPECT_EQ(ui::find(row, "itemtype")->position().x, 0);
    EXPECT_FALSE(ui::find(row, "win1")->visible());
    // The values fill the labels from the back: the fourth, 6, goes to win1, and the first, 0,
    // belongs to win4, which is hidden for it.
    row->setMoney(0, 2, 4, 6, true);
    EXPECT_EQ(ui::text(row, "win1"), "x6 FreeSpin");
    EXPECT_FALSE(ui::find(row, "win4")->visible());
}

TEST_F(SlotMachineReplies, TheFloatingIconCountsItsJackpotsAndAsksToPlayOnce) {
    auto* icon = engine::createAndInit<IconSlot_Hover_Controller>();
    ui::attach(root(), icon);
    ui::refresh();
    // A single entry is enough: with one bet, its jackpot goes to the first label.
    push("slotmachine_update_jackpot",
         {{"arr_jackpot", kit::Array{kit::Object{{"bet", 100}, {"jackpot", std::int64_t{2'000}}}}}});
    stepSeconds(5);
    EXPECT_EQ(ui::text(icon, "moneyJackpot1"), "2.000");
    tap(ui::find(icon, "icon"));
    EXPECT_THAT(requests("lobby.play_slotmachine"), SizeIs(1));
    EXPECT_TRUE(session().isIn(*server().findRoom("Room Slot Machine")));
    EXPECT_EQ(controller<SlotController>(), nullptr) << "it opens no machine";
    stepSeconds(4);
    EXPECT_EQ(ui::find(icon, "icon")->opacity(), 150) << "it dims when left alone";
}

} // namespace
