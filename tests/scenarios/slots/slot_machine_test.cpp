/*
 * Plays the five-reel machine by taps and drags against a practice server in the same process, and
 * holds what the screen shows against the server's own account. A test picks a chooser page, fixes
 * the outcome of the coming spin, taps play and steps time until the controller reaches the state
 * it wants to look at. The fixing has to come before the tap, since the tap sends the request.
 * Balances are compared after the lines show and the label has had time to count up; before that
 * the label may lag behind the account.
 */
#include "scenarios/slots/slot_scenario.h"

#include "app/user_cache.h"

#include "games/slots/rules/paylines.h"
#include <fmt/core.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class SlotMachine : public test::SlotScenario {
protected:
    // Reads the whole log of bet requests again at each call, so sizes are totals since the test
    // began, and the last element is the newest spin.
    std::vector<kit::Object> spins() { return requests("slotmachine.slotmachine_bet"); }
    // Needs at least one spin already asked, as back() of an empty vector is undefined.
    int linesOfLastSpin() { return spins().back().integer("bet_number_lines"); }
    // The node must be in the scene, for the result of find is used without a null check.
    engine::Vec2 centreOf(std::string_view key) { return find(key)->boundsInScene().center(); }
    /// A board over the machine leaves in sight the title that shows.
    void expectTitleClearOf(const engine::Node* board) {
        // Counting the titles keeps the loop from passing emptily: if no key were found, no
        // overlap would be checked and the test would still look fulfilled.
        int titles = 0;
        for (const char* key : {"title_free", "title_mega", "title_super", "title_big"})
            if (const engine::Node* title = find(key)) {
                ++titles;
                EXPECT_FALSE(board->boundsInScene().overlaps(title->boundsInScene())) << key;
            }
        EXPECT_EQ(titles, 1);
    }
};

// Walks through the ways to set the lines and, after each, reads the number from the request that
// the spin really sent. The stake is lines times bet, while the bet stays at the 10,000 of the
// page.
TEST_F(SlotMachine, ACoinMachineSetsItsLinesByButtonScrollerAndMaximumAndSpinsAtItsBet) {
    openMachine(page10000);
    EXPECT_EQ(machine()->getLineCurrent(), 20);
    EXPECT_EQ(machine()->getBetCurrent(), 10'000);
    EXPECT_EQ(ui::text(machine(), "real_muccuoc"), "10,000");
    expectBalancesAgree();
    snap("slot_machine");

    // Two blinks into the spin, the board light is at its brightest over the running reels.
    machineRoom().fixNextResult(account(), Outcome::loss);
    // Tapped by hand rather than through spinByTap, which would return only after the reels had
    // stopped, too late for the picture of them running.
    tap("button_play");
    ASSERT_TRUE(stepUntil([&] { return machine()->state() == SPINNING; }, 5));
    stepSeconds(1.2f);
    snap("slot_machine_spinning");
    waitUntilShowingLines();
    // Twenty lines at 10,000 cost 200,000, and a fixed loss pays nothing back, so 800,000 coins
    // are left.
    EXPECT_EQ(account().coins, 1'000'000 - 20 * 10'000);
    expectBalancesAgree();

    tap("num5");
    EXPECT_EQ(ui::text(machine(), "line"), "5");
    spinByTap();
    EXPECT_EQ(linesOfLastSpin(), 5);
    expectBalancesAgree();

    // The scroller counts, whatever the label says.
    const engine::Vec2 scroller = centreOf("list_line");
    // Where the scroller comes to rest is not fixed here beyond being above 5. The test waits two
    // seconds, takes the count the machine reports, and asks that the next request carry the same.
    drag(scroller, scroller + engine::Vec2{-3 * 56, 0}, 0.6f);
    stepSeconds(2);
    const int scrolled = machine()->getLineCurrent();
    EXPECT_GT(scrolled, 5);
    spinByTap();
    EXPECT_EQ(linesOfLastSpin(), scrolled);
    expectBalancesAgree();

    tap("clearAll");
    // Clearing goes back to one line, not to none, so a spin remains possible afterwards.
    EXPECT_EQ(machine()->getLineCurrent(), 1);
    tap("max_bet");
    EXPECT_EQ(machine()->getLineCurrent(), 20);
    // The total is 20 x 10,000. This label groups digits with dots, while the bet label above
    // groups them with commas, so the texts cannot be compared with each other.
    EXPECT_EQ(textOf("total_bet"), "200.000");
    spinByTap(Outcome::win);
    EXPECT_THAT(machine()->winningLines(), SizeIs(20));
    expectBalancesAgree();
    snap("slot_machine_lines");
    // The four are the loss on 20 lines, the one on 5, the one on the scrolled count and the win
    // at the maximum.
    EXPECT_THAT(spins(), SizeIs(4));
    for (const kit::Object& spin : spins())
        EXPECT_EQ(spin.integer("bet_money"), 10'000) << "the bet of a coin machine is its own";
}

// Chips and coins are separate wallets with separate labels, and each spin must be charged to the
// kind it was asked with. The request tells the kind by its type, 0 for chips and 1 for coins.
TEST_F(SlotMachine, TheFreeMachineTurnsItsBetPagesAndSwitchesBetweenChipsAndCoins) {
    openMachine(freePage);
    EXPECT_EQ(machine()->moneyKind(), FREE_MONEY);
    // The chip balance stands in lbMoney and the coin balance in lbMoneyFree, so the names must
    // not be read as the kind of money. Just the label of the current kind may show.
    EXPECT_TRUE(shows("lbMoney"));
    EXPECT_FALSE(shows("lbMoneyFree"));
    expectBalancesAgree();
    spinByTap();
    EXPECT_EQ(account().chips, 500'000 - 20 * 100);
    expectBalancesAgree();

    const engine::Vec2 pages = centreOf("list_bet");
    // Dragging left turns one page on, from a bet of 100 to 1,000. The second that follows lets
    // the page come to rest before the bet is read.
    drag(pages, pages + engine::Vec2{-150, 0});
    stepSeconds(1);
    EXPECT_EQ(machine()->getBetCurrent(), 1'000);
    spinByTap(Outcome::bigWin);
    EXPECT_EQ(spins().back().integer("bet_money"), 1'000);
    EXPECT_EQ(spins().back().integer("type"), 0);
    expectBalancesAgree();
    snap("slot_machine_free");

    EXPECT_EQ(game_model::__user_cache__->free_chip_money, account().chips) << "for the lobby's balance too";
    tap("typeMoney");
    EXPECT_EQ(machine()->moneyKind(), REAL_MONEY);
    EXPECT_TRUE(shows("lbMoneyFree"));
    expectBalancesAgree();
    spinByTap();
    EXPECT_EQ(spins().back().integer("type"), 1);
    // The charge is 20 x 100 = 2,000 coins, so the bet of 1,000 chosen for the chips did not come
    // along to the coins.
    EXPECT_EQ(account().coins, 1'000'000 - 20 * 100);
    expectBalancesAgree();
    tap("typeMoney");
    EXPECT_EQ(machine()->moneyKind(), FREE_MONEY);
    expectBalancesAgree();
}

// Changing the money kind or the bet between request and answer would book the answer to the wrong
// wallet. The spin's answer is therefore kept back while both controls are tried.
TEST_F(SlotMachine, KeepsItsMoneyKindAndBetWhileASpinIsAnswered) {
    openMachine(freePage);
    spinByTap();
    // Set after the first spin has finished, since spinByTap waits for an answer that the filter
    // would swallow.
    holdSpinAnswers();
    machineRoom().fixNextResult(account(), Outcome::win);
    tap("button_play");
    ASSERT_THAT(spins(), SizeIs(2));
    tap("typeMoney");
    const engine::Vec2 pages = centreOf("list_bet");
    drag(pages, pages + engine::Vec2{-150, 0});
    stepSeconds(1);
    EXPECT_EQ(machine()->moneyKind(), FREE_MONEY) << "the answer is of the chips";
    release();
    waitUntilShowingLines();
    // Both wallets are compared, as an answer booked to the wrong kind would leave one of them
    // differing from the server's account.
    EXPECT_EQ(game_model::__user_cache__->free_chip_money, account().chips);
    EXPECT_EQ(game_model::__user_cache__->money, account().coins);
    expectBalancesAgree();
}

TEST_F(SlotMachine, AutoSpinsUntilSwitchedOffOneRequestAtATime) {
    openMachine(page100);
    spinByTap();
    // Switched on while the lines show, with the answer still on its way: neither the line cycle nor a line
    // button asks for another.
    holdSpinAnswers();
    tap("button_auto");
    EXPECT_TRUE(machine()->autoSpinning());
    // Its mark stands over the button, clear of both spinning buttons.
    ASSERT_TRUE(shows("text_autospin"));
    const engine::Rect mark = find("text_autospin")->boundsInScene();
    EXPECT_FALSE(mark.overlaps(find("button_auto")->boundsInScene()));
    EXPECT_FALSE(mark.overlaps(find("button_play")->boundsInScene()));
    EXPECT_THAT(spins(), SizeIs(2));
    // Three seconds give the cycling of the lines time to ask for another spin, which it must not
    // do while an answer is awaited.
    stepSeconds(3);
    tap("num3");
    EXPECT_THAT(spins(), SizeIs(2));
    EXPECT_EQ(machine()->getLineCurrent(), 20);
    release();
    EXPECT_EQ(machine()->state(), SPINNING);
    // Two further requests beyond the two already sent show that auto-spin goes on by itself.
    // These outcomes are not fixed, so a bonus may turn up and has to be played to its end for the
    // spinning to continue.
    ASSERT_TRUE(stepUntil(
        [&] {
            tryTapBoxes(); // Auto-spin opens no boxes.
            return spins().size() >= 4;
        },
        60));
    tap("button_auto");
    EXPECT_FALSE(machine()->autoSpinning());
    // The spin under way may finish, but the count taken now must still hold ten seconds after its
    // lines show.
    const auto asked = spins().size();
    waitUntilShowingLines();
    stepSeconds(10);
    EXPECT_EQ(spins().size(), asked);
    expectBalancesAgree();
}

TEST_F(SlotMachine, EachWinSizeIsMeasuredAgainstTheTotalBet) {
    openMachine(page100);
    const std::pair<Outcome, const char*> sizes[]{{Outcome::win, "text_win"},
                                                  {Outcome::bigWin, "text_bigwin"},
                                                  {Outcome::superWin, "text_superwin"},
                                                  {Outcome::megaWin, "text_megawin"}};
    // The total bet stays at 20 x 100 = 2,000 throughout, so the fixed outcome alone decides which
    // text appears. Each round ends with the lines showing, so that the next tap on play meets a
    // machine at rest.
    for (const auto& [outcome, text] : sizes) {
        machineRoom().fixNextResult(account(), outcome);
        tap("button_play");
        ASSERT_TRUE(stepUntil([&] { return machine()->state() == SHOW_WIN; }, 20));
        stepSeconds(0.6f);
        EXPECT_TRUE(shows(text)) << text;
        snap(std::string("slot_machine_") + text);
        waitUntilShowingLines();
        expectBalancesAgree();
    }
}

// A bonus gives three picks, and the board cannot be closed before they are used. The prizes found
// in the opened boxes must add up to the whole bonus.
TEST_F(SlotMachine, TheBonusBoxesShareTheBonusAndClosingPaysIt) {
    openMachine(page1000);
    machineRoom().fixNextResult(account(), Outcome::bonus);
    tap("button_play");
    ASSERT_TRUE(stepUntil([&] { return machine()->state() == BONUS; }, 20));
    stepSeconds(1.5f);
    EXPECT_EQ(machine()->picksLeft(), 3);
    snap("slot_machine_bonus");
    expectTitleClearOf(find("bonusboard"));
    tap("close_bonus");
    EXPECT_EQ(machine()->state(), BONUS) << "not while picks are left";
    auto* content = find("content_bonus");
    ASSERT_NE(content, nullptr);
    std::int64_t prizes = 0;
    // One tap more than there are picks: the fourth box must change nothing, so its label is not
    // read and picksLeft must still be 0 afterwards.
    for (int box = 0; box < 4; ++box) {
        tap(content->children().at(static_cast<size_t>(box)));
        if (box < 3)
            prizes += amountIn(ui::text(content->children().at(static_cast<size_t>(box)), "money"));
    }
    stepSeconds(0.5f);
    EXPECT_EQ(machine()->picksLeft(), 0);
    // With a total bet of 20 x 1,000 = 20,000, each symbol brings 60,000 and the three together
    // 180,000.
    EXPECT_EQ(prizes, 9 * 20 * 1'000) << "three bonus symbols, at three times the total bet each";
    EXPECT_EQ(amountIn(textOf("total_money_bonus")), prizes);
    snap("slot_machine_bonus_open");
    // The first three opened one above another, and their gold frames stay apart.
    const auto frame = [&](size_t box) {
        return ui::find(content->children().at(box), "khung")->boundsInScene();
    };
    EXPECT_FALSE(frame(0).overlaps(frame(1)));
    EXPECT_FALSE(frame(1).overlaps(frame(2)));
    EXPECT_FALSE(frame(0).overlaps(find("close_bonus")->boundsInScene()));
    tap("close_bonus");
    waitUntilShowingLines();
    expectBalancesAgree();
}

TEST_F(SlotMachine, WonFreeSpinsReplayWithoutRequests) {
    openMachine(page100);
    machineRoom().fixNextResult(account(), Outcome::freeSpins);
    tap("button_play");
    // The number of free spins is known from the answer, while the icon is waited for separately,
    // as it may appear later.
    ASSERT_TRUE(stepUntil([&] { return machine()->freeSpinsToPlay() == 2; }, 10));
    ASSERT_TRUE(stepUntil([&] { return shows("icon_freespins"); }, 20));
    EXPECT_EQ(textOf("lbfreespine"), "2");
    snap("slot_machine_free_spins");
    tap("button_play");
    // The ordinary wait for the lines would hang on a bonus inside a free spin, since nobody would
    // open its boxes. This wait opens them on the way.
    ASSERT_TRUE(stepUntil(
        [&] {
            if (machine()->state() == BONUS) // A free spin may bring a bonus of its own.
                tryTapBoxes();
            return machine()->state() == SHOW_LINES && machine()->freeSpinsToPlay() == 0;
        },
        60));
    stepSeconds(3);
    EXPECT_FALSE(shows("icon_freespins"));
    // One request covers the paid spin and the two free ones, so the replay must not add to the
    // log.
    EXPECT_THAT(spins(), SizeIs(1));
    expectBalancesAgree();
}

TEST_F(SlotMachine, FreeSpinsGrantedByTheServerCostNothingAndGiveTheBetBack) {
    // Entering first lets the credit and the small balance be in place before the machine asks for
    // its data; openMachine does not enter again when the lobby already stands.
    enter();
    // The grant is two spins on 9 lines at a bet of 100, as the checks below read back.
    machineRoom().grantCredit(account(), 2, 9, 100);
    account().coins = 500; // Less than a paid spin; a spin on the house is no paid spin.
    openMachine(page1000);
    EXPECT_TRUE(machine()->creditOn());
    EXPECT_EQ(toast(), "Bạn có 2 lượt quay miễn phí");
    EXPECT_EQ(machine()->getLineCurrent(), 9);
    EXPECT_EQ(machine()->getBetCurrent(), 100);
    EXPECT_EQ(textOf("real_muccuoc"), "100");
    snap("slot_machine_credit");
    tap("max_bet");
    tap("num3");
    EXPECT_EQ(machine()->getLineCurrent(), 9) << "spins on the house keep their lines";
    spinByTap();
    EXPECT_EQ(account().coins, 500);
    EXPECT_TRUE(machine()->creditOn());
    spinByTap();
    EXPECT_FALSE(machine()->creditOn());
    EXPECT_EQ(machine()->getBetCurrent(), 1'000) << "the machine's own bet again";
    EXPECT_EQ(textOf("real_muccuoc"), "1,000");
    tap("max_bet");
    EXPECT_EQ(machine()->getLineCurrent(), 20);
    EXPECT_THAT(spins(), SizeIs(2));
    // Both requests name the bet of the grant, although the page opened was the one for 1,000.
    for (const kit::Object& spin : spins())
        EXPECT_EQ(spin.integer("bet_money"), 100);
    expectBalancesAgree();
    // The credit is used up, so this would be a paid spin of 20 x 1,000 = 20,000 against 500
    // coins. It is turned down before a request is sent.
    tap("button_play");
    EXPECT_EQ(toast(), text("slot", "fail_money"));
    EXPECT_THAT(spins(), SizeIs(2));
}

TEST_F(SlotMachine, TheLastSpinOnTheHouseIsMeasuredAgainstItsOwnStakeAndHoldsTheLinesWhileItTurns) {
    enter();
    machineRoom().grantCredit(account(), 1, 9, 100);
    openMachine(page1000);
    machineRoom().fixNextResult(account(), Outcome::bigWin);
    tap("button_play");
    ASSERT_TRUE(stepUntil([&] { return machine()->state() == SPINNING; }, 5));
    // The credit counts as used as soon as its last spin runs. Whatever depends on the stake or on
    // locked lines must therefore not look at creditOn alone until the reels have stopped.
    EXPECT_FALSE(machine()->creditOn());
    auto* lines = dynamic_cast<engine::Widget*>(find("list_line"));
    ASSERT_NE(lines, nullptr);
    EXPECT_FALSE(lines->touchEnabled()) << "not while the reels turn";
    ASSERT_TRUE(stepUntil([&] { return machine()->state() == SHOW_WIN; }, 20));
    stepSeconds(0.6f);
    // The stake is 9 x 100 = 900. Measured against 9 x 1,000 = 9,000 the same win would be ten
    // times smaller in proportion.
    EXPECT_TRUE(shows("text_bigwin")) << "against 9 lines of 100, not of the machine's 1,000";
    waitUntilShowingLines();
    EXPECT_TRUE(lines->touchEnabled());
    expectBalancesAgree();
}

TEST_F(SlotMachine, OnTheFreeMachineSpinsOnTheHouseKeepTheirBetWhateverPageIsTurned) {
    enter();
    machineRoom().grantCredit(account(), 1, 5, 1'000);
    openMachine(freePage);
    ASSERT_TRUE(machine()->creditOn());
    const engine::Vec2 pages = centreOf("list_bet");
    // This drag goes right, the opposite way to the other tests, and must leave the granted bet of
    // 1,000 in force.
    drag(pages, pages + engine::Vec2{150, 0});
    stepSeconds(1);
    EXPECT_EQ(machine()->getBetCurrent(), 1'000);
    spinByTap();
    ASSERT_THAT(spins(), SizeIs(1));
    EXPECT_EQ(spins().back().integer("bet_money"), 1'000);
    EXPECT_EQ(spins().back().integer("bet_number_lines"), 5);
    EXPECT_EQ(account().chips, 500'000) << "on the house";
    EXPECT_FALSE(machine()->creditOn());
    expectBalancesAgree();
}

TEST_F(SlotMachine, IsRefusedForTooLittleMoneyOrByTheServerAndPlaysOnAfterwards) {
    enter();
    account().coins = 1'000;
    openMachine(page100);
    // Twenty lines at 100 need 2,000 coins and the account has 1,000, so the machine refuses by
    // itself and no request goes out.
    tap("button_auto");
    EXPECT_EQ(toast(), text("slot", "fail_money"));
    EXPECT_FALSE(machine()->autoSpinning());
    EXPECT_THAT(spins(), IsEmpty());
    // One line costs 100, which the account can pay. That takes the next tap past the machine's
    // own check and on to the server's refusal.
    tap("clearAll");
    machineRoom().fixNextResult(account(), Outcome::refusal);
    tap("button_auto");
    step(4);
    EXPECT_THAT(toast(), testing::HasSubstr("bảo trì"));
    EXPECT_FALSE(machine()->autoSpinning()) << "a refusal switches auto-spin off";
    EXPECT_FALSE(machine()->waiting());
    spinByTap();
    // The refused request counts as well as the paid one; the attempt without enough money does
    // not.
    EXPECT_THAT(spins(), SizeIs(2));
    expectBalancesAgree();
}

TEST_F(SlotMachine, ShowsAnothersJackpotAtOnceAndOnesOwnWhenTheReelsStop) {
    openMachine(page100);
    push("slotmachine_win_jackpot", {{"money_win_jackpot", std::int64_t{5'000'000'000}},
                                     {"nick_name", "Người chơi rất may mắn"},
                                     {"bet", 100}});
    EXPECT_TRUE(shows("winjp1"));
    // The name is cut to its first nine characters, the accented ones and the space included, and
    // two asterisks follow.
    EXPECT_EQ(textOf("winjp1/nohu_name"), "Người chơ**");
    snap("slot_machine_jackpot_of_another");
    stepSeconds(21);
    EXPECT_FALSE(shows("winjp1"));

    // Taken before the spin, because winning empties the pot and starts it anew.
    const std::int64_t jackpot = machineRoom().jackpot(0);
    machineRoom().fixNextResult(account(), Outcome::jackpot);
    tap("button_play");
    // Time enough for the answer to arrive but not for the reels to stop, so the win is known and
    // must not be shown yet.
    step(4);
    EXPECT_FALSE(shows("winjp1")) << "not before the reels stop";
    ASSERT_TRUE(stepUntil([&] { return machine()->state() == SHOW_WIN; }, 20));
    stepSeconds(0.6f);
    EXPECT_TRUE(shows("effect_nohu"));
    EXPECT_TRUE(shows("winjp1"));
    snap("slot_machine_jackpot");
    waitUntilShowingLines();
    expectBalancesAgree();
    EXPECT_GT(account().coins, jackpot);
    stepSeconds(5);
    // Index 2 at the machine and index 0 in the room mean the same pot; the two sides number their
    // jackpots differently.
    EXPECT_EQ(machine()->jackpotValue(2), machineRoom().jackpot(0)) << "the jackpot starts again";

    tap("history_button");
    ASSERT_TRUE(waitFor("thanghusao"));
    // The winning spin's own share is in it.
    EXPECT_EQ(amountIn(textOf("thanghusao")),
              jackpot + 20 * 100 * practice::SlotMachineRoom::jackpotShare / 1000);
    snap("slot_machine_history");
    engine::Node* history = find("lich_su_no_hu");
    ASSERT_NE(history, nullptr);
    expectTitleClearOf(ui::find(history, "history_list")->parent());
    // Its dim reaches every edge of the window, past the machine drawn to fit it.
    const engine::Rect dim = history->children().at(0)->boundsInScene();
    EXPECT_TRUE(dim.contains({0, 0}) && dim.contains({visibleSize().width, visibleSize().height}));
    tap("close");
    EXPECT_FALSE(shows("history_list"));
}

TEST_F(SlotMachine, ThePaytableShowsWhatEachSymbolPaysPageByPage) {
    openMachine(page100);
    tap("info");
    stepSeconds(0.5f);
    const auto row = [this](int place) { return find(fmt::format("it{}", place))->children().at(0).get(); };
    EXPECT_EQ(ui::text(row(1), "win1"), "x5000");
    snap("slot_machine_paytable");
    expectTitleClearOf(find("infoboard"));
    const engine::Vec2 board = centreOf("pageview");
    // Two drags lead from the first page to the third and last.
    for (int page = 1; page <= 2; ++page) {
        drag(board, board + engine::Vec2{-500, 0});
        stepSeconds(1);
    }
    EXPECT_GT(find("pageon")->position().x, find("pageoff2")->position().x) << "the lit dot follows the page";
    EXPECT_GT(find("pageoff2")->position().x, find("pageoff1")->position().x);
    EXPECT_EQ(ui::text(row(11), "win1"), "x6 FreeSpin");
    EXPECT_FALSE(ui::find(row(11), "win4")->visible()) << "two free-spin symbols give nothing";
    snap("slot_machine_paytable_last");
    tap("close");
    stepSeconds(0.5f);
    // The closed board stays in the tree, folded to no width, so its scale is checked and not its
    // absence.
    EXPECT_EQ(ui::find(machine(), "infoboard")->scaleX(), 0);
}

TEST_F(SlotMachine, LeavingWritesTheServersBalanceAndGoesBackToTheChooser) {
    openMachine(page100);
    machineRoom().fixNextResult(account(), Outcome::megaWin);
    tap("button_play");
    ASSERT_TRUE(stepUntil([&] { return machine()->state() == SHOW_WIN; }, 20));
    // Tapped while the win is still being shown, so the label may hold a sum between the old
    // balance and the new one. The cache must get the full balance of the server.
    tap("exit");
    ASSERT_TRUE(waitFor("slot_layout"));
    EXPECT_EQ(game_model::__user_cache__->money, account().coins)
        << "not what was on the way up on the label";
    EXPECT_FALSE(session().isIn(machineRoom().room()));
}

} // namespace
