// A line that drops again and again: while a player sits at a table with two floating machines over it, and
// through a match or a round at each family's table, board and machine.
#include "app/app_utils.h"
#include "app/user_cache.h"
#include "games/dice/tai_xiu_controllers.h"
#include "games/slots/minipoker_controller.h"
#include "net/cmd.h"
#include "net/requests.h"
#include "practice_server/lobby.h"
#include "scenarios/faults/game_faults.h"
#include "ui/view.h"

namespace test {
namespace {

class LineDrops : public GameFaults {
protected:
    explicit LineDrops(const char* game = "mini_poker") : GameFaults(hallGame(game)) {}

    void SetUp() override {
        server().find<practice::Lobby>()->offerAll();
        start();
    }

    /// The line drops at every few replies, and comes back at once.
    void dropEvery(int replies) {
        server().tap().setFilter([this, replies, told = 0](kit::Message message) mutable {
            if (message.action == kit::action::extension && ++told % replies == 0)
                session().cut();
            return std::vector{std::move(message)};
        });
    }

    void mend() {
        sayAsItIs();
        ASSERT_TRUE(stepUntil([&] { return session().connected(); }, 15));
        stepSeconds(3);
    }

    /// By taps, to the lobby, whose balance is the server's.
    void leaveForTheLobby() {
        ASSERT_TRUE(leaveToLobbyByTaps());
        stepSeconds(1);
        EXPECT_EQ(game_model::__user_cache__->money, account().coins);
        EXPECT_EQ(textOf("money"), app_utils::getSplitMoney(account().coins));
        // Xèng plays for the free chips.
        EXPECT_EQ(game_model::__user_cache__->free_chip_money, account().chips);
        EXPECT_EQ(textOf("free_chip_money"), app_utils::getSplitMoney(account().chips));
    }

    MiniTaiXiu_TaiXiu_Controller* taiXiu() const { return controller<MiniTaiXiu_TaiXiu_Controller>(); }
    MinipokerController* cards() const { return controller<MinipokerController>(); }
};

TEST_F(LineDrops, TwoFloatingMachinesAndATablePlayOnAndShowTheServersBalance) {
    for (const Screen screen : {lobby, roomList, table})
        walkTo(screen);
    sit(0);
    // The first machine down by its lacquer, as far as it goes, out of the way of the launcher's ring, once
    // its guide for a first game has been touched away.
    ASSERT_TRUE(cards());
    if (shows("tutorial"))
        tap("tutorial");
    const engine::Rect board = ui::find(cards(), "layout_main")->boundsInScene();
    const engine::Vec2 handle{board.x + 6, board.center().y};
    drag(handle, handle - engine::Vec2{0, 420}, 0.3f);
    stepSeconds(0.5f);
    openFromLauncher(game_model::GameType::__TAI_XIU__.id);
    ASSERT_TRUE(taiXiu());
    ASSERT_TRUE(cards());
    const auto greetings = requests(practice::builtin::handshake).size();
    dropEvery(4);

    // A stake on Tài in each match, and spins of the cards between, over two matches of the dice.
    int matchesStaked = 0;
    int spins = 0;
    const auto playOn = [&] {
        if (taiXiu()->phase() == TaiXiuBoard::betting && taiXiu()->stakedDoor() == TaiXiuBoard::noDoor) {
            net::sendToRoom(taiXiu(), cmd::__MINIGAME_TAIXIU__, cmd::__MINIGAME_TAIXIU_BET__,
                            {{"money", std::int64_t{1'000}}, {"type", 1}});
            ++matchesStaked;
        }
        if (cards()->ready() && cards()->state() == MiniPokerState::waiting && !cards()->betLocked()) {
            cards()->doSpin();
            ++spins;
        }
        return matchesStaked > 2 && taiXiu()->phase() == TaiXiuBoard::betting;
    };
    ASSERT_TRUE(stepUntil([&] { return !taiXiu() || !cards() || playOn(); }, 300));
    ASSERT_TRUE(taiXiu() && cards()) << "Both machines stay open";
    EXPECT_TRUE(atTable());
    EXPECT_GT(requests(practice::builtin::handshake).size(), greetings + 5) << "The line did drop";
    EXPECT_GT(spins, 3);

    ASSERT_NO_FATAL_FAILURE(mend());
    EXPECT_EQ(game_model::__user_cache__->money, account().coins);
    EXPECT_EQ(taiXiu()->money(), account().coins);
    leaveForTheLobby();
}

class LineDropsAt : public LineDrops, public testing::WithParamInterface<const char*> {
protected:
    LineDropsAt() : LineDrops(GetParam()) {}
};

TEST_P(LineDropsAt, TheMatchPlaysOnAndTheLobbyShowsTheServersBalance) {
    for (const Screen screen : {lobby, roomList, table})
        walkTo(screen);
    const auto greetings = requests(practice::builtin::handshake).size();
    // A machine over the list hears few replies of its own.
    dropEvery(3);
    ASSERT_NO_FATAL_FAILURE(play());
    EXPECT_GT(requests(practice::builtin::handshake).size(), greetings) << "The line did drop";
    ASSERT_NO_FATAL_FAILURE(mend());
    leaveForTheLobby();
}

// A table or machine of each family, and floating windows over the lobby and the room list; Xóc đĩa and Tài
// xỉu have drops of their own.
INSTANTIATE_TEST_SUITE_P(, LineDropsAt,
                         testing::Values("mien_nam", "poker", "roulette", "blackjack", "phom", "mau_binh",
                                         "ba_cay", "bau_cua", "slot_machine", "xeng",
                                         "mini_tai_xiu_over_the_lobby", "mini_poker_over_the_lobby",
                                         "xeng_over_the_list"),
                         [](const auto& row) { return std::string(row.param); });

} // namespace
} // namespace test
