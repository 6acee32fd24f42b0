#include "net/cmd.h"
#include "platform/engine/loop/main_loop.h"
#include "scenarios/faults/fault_scenario.h"

namespace test {
namespace {

/// The server dies in place of sending the reply that is the parameter.
class ServerKilled : public FaultScenario, public testing::WithParamInterface<std::string> {
protected:
    void walkUntilItDies() {
        server().tap().setFilter([this](kit::Message message) {
            dying_ = dying_ || practice::Tap::nameOf(message) == GetParam();
            return dying_ ? std::vector<kit::Message>{} : std::vector{std::move(message)};
        });
        setPace(slowFrame);
        start();
        // The player lets every turn run out, so the match plays itself.
        const auto goOn = [&] {
            if (!dying_ && !tryTap("guest_button") && !tryTap("tlmn") && !tryTap("quickplaytop") && !seated_)
                seated_ = tryTap("seat_1");
            return dying_;
        };
        ASSERT_TRUE(stepUntil(goOn, 900)) << testing::PrintToString(shownTexts());
        server().kill();
    }

    void expectToBeToldAndLetOut() {
        ASSERT_TRUE(waitForText(text("connection", "CONNECTION_LOST"), 35));
        tap("ok_button");
        step();
        EXPECT_TRUE(engine::mainLoop().quitting());
    }

private:
    bool dying_ = false;
    bool seated_ = false;
};

TEST_P(ServerKilled, ThePlayerIsToldAndCanLeave) {
    ASSERT_NO_FATAL_FAILURE(walkUntilItDies());
    if (GetParam() != practice::builtin::handshake)
        return expectToBeToldAndLetOut();
    ASSERT_TRUE(waitForText(text("connection", "NETWORK_ERROR")));
    tap("login_button");
    EXPECT_TRUE(waitFor("username"));
}

TEST_P(ServerKilled, TapsIntoTheSilenceDoNoHarm) {
    ASSERT_NO_FATAL_FAILURE(walkUntilItDies());
    Dice dice(1, GetParam());
    const std::string lost = text("connection", "CONNECTION_LOST");
    for (int gestures = 0; gestures < 40 && !atChooser() && !showsText(lost); ++gestures)
        fiddle(dice);
    if (!atChooser())
        expectToBeToldAndLetOut();
}

INSTANTIATE_TEST_SUITE_P(, ServerKilled,
                         testing::Values(practice::builtin::handshake, practice::builtin::login,
                                         practice::builtin::join, cmd::__GET_USER_INFO__,
                                         cmd::__GET_FULL_LIST_TABLE__, cmd::__QUICK_PLAY__,
                                         cmd::__TABLE_INFO__, cmd::__CHOOSE_SEAT__, cmd::__PLAYER_SEAT__,
                                         cmd::__DEAL_CARD_, cmd::__FIGHT__, cmd::__NEW_ROUND__,
                                         cmd::__FINISH_MATCH__, cmd::__PLAYER_LEAVE__),
                         [](const auto& stage) { return stage.param.substr(stage.param.starts_with('@')); });

} // namespace
} // namespace test
