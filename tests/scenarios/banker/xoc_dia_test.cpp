// Xóc đĩa by taps against the practice server's bots.
#include "games/banker/xoc_dia_controller.h"
#include "practice_server/banker/xoc_dia_table.h"
#include "scenarios/banker/bank_scenario.h"
#include "screens/core/yes_no_dialog_controller.h"
#include "support/line/line.h"
#include "table/player_controller.h"
#include "ui/view.h"

#include <fmt/format.h>

namespace {

using practice::banker::XocDiaTable;

class XocDia : public test::BankScenario<XocDiaTable> {
protected:
    static constexpr const GameType* xocDia = &GameType::__XOC_DIA__;

    XocDia() : BankScenario(xocDia) {}

    XocDiaController& table() const { return *controller<XocDiaController>(); }

    // Hides the base version so that each test starts without a banking bot. This has to be set
    // before the player enters, or a bot could already hold the bank.
    void enterAndSit() {
        dealer().letBotsBank(false);
        BankScenario::enterAndSit();
    }

    /// Lets the flights land and the result play out.
    void waitForTheNextShake() {
        // The result is awaited first, so that the shaking found afterwards belongs to the next
        // match.
        ASSERT_TRUE(reach(Phase::Result));
        ASSERT_TRUE(reach(Phase::Shaking, 15));
        settle();
    }

    // The player's stake as the server holds it; the tests sit at seat 0.
    std::int64_t ownStake(int door) { return dealer().stakes(0)[static_cast<size_t>(door)]; }
};

TEST_F(XocDia, ARoundOfBetsTakenBackAndPlacedAgainIsPaidAsTheServerSays) {
    enterAndSit();
    ASSERT_TRUE(reach(Phase::Betting));
    settle();
    EXPECT_EQ(table().selectedChip(), 0);
    tap("coin_button_2");
    // The coin buttons are numbered from one and the chips from zero, so coin_button_2 chooses
    // chip 1.
    EXPECT_EQ(table().selectedChip(), 1);
    tap("door_chan");
    tap("small_4");
    // The door marked chan is number 0 and small_4 is number 3. The second chip is worth five fees
    // on either.
    EXPECT_EQ(ownStake(0), 5 * dealer().setup().fee);
    EXPECT_EQ(ownStake(3), 5 * dealer().setup().fee);
    tap("dat_lai_button");
    EXPECT_EQ(ownStake(0), 0);
    // The server forgets the stakes at once, while the board is given a second to clear its chips.
    stepSeconds(1);
    EXPECT_EQ(table().doorMoney(0).own, 0);

    tap("coin_button_1");
    EXPECT_EQ(table().selectedChip(), 0);
    tap("door_le");
    tap("small_1");
    tap("small_3");
    stepSeconds(1);
    EXPECT_EQ(table().doorMoney(1).own, dealer().setup().fee);
    // The total takes in the bots' stakes too, so it is compared with the server's sum and not
    // with the player's fee.
    EXPECT_EQ(table().doorMoney(1).total, dealer().totals()[1]);
    snap("xocdia_betting");

    // Fixed before the bowl is lifted, so that the reveal is the same in each run.
    dealer().fixNextResult(3);
    ASSERT_TRUE(reach(Phase::Result));
    stepSeconds(4.5f);
    snap("xocdia_reveal");
    waitForTheNextShake();
    expectBalancesAgree();
}

TEST_F(XocDia, ALineThatDropsMidMatchComesBackWithTheServersMoney) {
    enterAndSit();
    ASSERT_TRUE(reach(Phase::Betting));
    settle();
    tap("coin_button_2");
    tap("door_chan");
    EXPECT_EQ(ownStake(0), 5 * dealer().setup().fee);
    // The bowl is lifted and the doors are paid while the client hears nothing.
    server().tap().ignore(practice::builtin::handshake);
    // With handshakes ignored, the client cannot come back until they are restored, so it surely
    // misses the result and the payouts.
    session().cut();
    ASSERT_TRUE(reach(Phase::Result));
    stepSeconds(1);
    server().tap().restore(practice::builtin::handshake);
    ASSERT_TRUE(stepUntil([&] { return session().connected(); }, 15));
    waitForTheNextShake();
    // The client saw none of the payouts, so its money can only be right if it took the server's
    // balance after coming back.
    expectBalancesAgree();
    chooseFromMenu("leave_button");
    EXPECT_EQ(listedGame(), xocDia);
}

TEST_F(XocDia, OneWhoComesDuringTheBetsSeesThemAndMayBet) {
    // Somebody else keeps the table going.
    test::Peer& guest = line().logIn("khach");
    guest.client.joinRoom(dealer().room().name());
    line().settle();
    // The guest has no screen and must ask for the table's state by hand.
    guest.client.sendExtension("game.get_table_info", {}, dealer().room().id());
    line().settle();
    ASSERT_TRUE(reach(Phase::Betting));
    // Five seconds give the others time to bet before the player comes.
    stepSeconds(5);
    openList(xocDia);
    tapRow(threeBots);
    ASSERT_TRUE(atTable());
    EXPECT_EQ(table().state(), XocDiaController::betting);
    // A newcomer has seen no bet being placed, so the door totals must come with the state of the
    // table.
    for (int door = 0; door < xocdia::doorCount; ++door)
        EXPECT_EQ(table().doorMoney(door).total, dealer().totals()[static_cast<size_t>(door)]) << door;
    EXPECT_TRUE(shows("viewing"));
    sit(0);
    EXPECT_TRUE(shows("user_play_buttons"));
    EXPECT_EQ(table().selectedChip(), 0);
}

TEST_F(XocDia, ATouchWithoutAChosenChipOrOutsideTheBetsSendsNothing) {
    enterAndSit();
    ASSERT_TRUE(reach(Phase::Shaking));
    // The first of two taps that must send nothing; the request count at the end covers both.
    tap("door_chan");
    ASSERT_TRUE(reach(Phase::Betting));
    settle();
    // The first chip is already chosen, so tapping it lets go of it and leaves -1.
    tap("coin_button_1");
    EXPECT_EQ(table().selectedChip(), -1);
    tap("door_chan");
    EXPECT_EQ(ownStake(0), 0);
    EXPECT_TRUE(requests("game.bet").empty());
}

TEST_F(XocDia, TheLastCountersStayInSightUntilTheBowlHasComeDownOverThem) {
    enterAndSit();
    dealer().fixNextResult(1);
    ASSERT_TRUE(reach(Phase::Result));
    stepSeconds(4.5f);
    const auto counters = [&] {
        int shown = 0;
        // Counts the counters in sight, hat_1 up to the last, so that none may vanish early and
        // none may linger.
        for (int number = 1; number <= xocdia::coinCount; ++number)
            shown += shows(fmt::format("hat_{}", number));
        return shown;
    };
    ASSERT_EQ(counters(), xocdia::coinCount);
    // The next match brings the lifted bowl back over the plate before it shakes.
    ASSERT_TRUE(stepUntil([&] { return table().state() == XocDiaController::shaking; }, 15));
    // They must still be there when the shaking begins and a tenth of a second later, while the
    // bowl is coming down. Half a second in, they are covered and gone.
    EXPECT_EQ(counters(), xocdia::coinCount);
    stepSeconds(0.1f);
    EXPECT_EQ(counters(), xocdia::coinCount);
    stepSeconds(0.4f);
    EXPECT_EQ(counters(), 0);
}

TEST_F(XocDia, TheHostSellsADoorAndTheOthersGetTheirStakesBack) {
    enterAndSit();
    ASSERT_TRUE(reach(Phase::Betting));
    tap("dklamcai");
    // This is the seat that asked for the bank, not a count. The host stays -1 until the next
    // match.
    EXPECT_EQ(dealer().registered(), 0);
    EXPECT_FALSE(shows("dklamcai"));
    EXPECT_EQ(dealer().host(), -1);
    // From the next match on.
    waitForTheNextShake();
    EXPECT_EQ(dealer().host(), 0);
    EXPECT_TRUE(table().isHost());
    EXPECT_TRUE(shows("huydangky"));
    EXPECT_TRUE(shows("dealer"));

    // A second player comes, and bets on even.
    test::Peer& guest = line().logIn("khach");
    guest.client.joinRoom(dealer().room().name());
    line().settle();
    const auto send = [&](const std::string& command, kit::Object params = {}) {
        guest.client.sendExtension("game." + command, std::move(params), dealer().room().id());
        line().settle();
    };
    send("get_table_info");
    send("choose_seat", {{"seat", 5}});
    send("player_seat", {{"seat", 5}});
    ASSERT_TRUE(reach(Phase::Betting));
    EXPECT_FALSE(shows("user_play_buttons"));
    // Noted before the bet, so that the later comparison shows the whole stake coming back.
    const std::int64_t before = dealer().balance(5);
    send("bet", {{"type", 1}, {"cua", 0}, {"money", std::int64_t{dealer().setup().fee}}});
    EXPECT_EQ(dealer().stakes(5)[0], dealer().setup().fee);

    ASSERT_TRUE(reach(Phase::Selling));
    settle();
    EXPECT_TRUE(shows("cai_buttons"));
    EXPECT_FALSE(table().can_leave());
    snap("xocdia_selling");
    tap("cai_ban_chan_button");
    // The sale takes effect only after the question is answered with yes.
    ASSERT_TRUE(waitFor<YesNoDialogController>());
    tap("ok_button");
    // Selling the even door cancels the guest's stake on it and returns the money in full.
    EXPECT_EQ(dealer().stakes(5)[0], 0);
    EXPECT_EQ(dealer().balance(5), before);
    EXPECT_FALSE(shows("cai_buttons"));
    stepSeconds(1);
    EXPECT_EQ(table().doorMoney(0).total, dealer().totals()[0]);
    waitForTheNextShake();
    expectBalancesAgree();
}

} // namespace
