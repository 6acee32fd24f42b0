/*
 * Kills the practice server at a chosen moment of a session and checks that the client says so and
 * can still be left. A filter on the server's tap compares message names with the wanted reply;
 * from the first match on it swallows that message and whatever follows, so the client meets
 * silence before the test calls `server().kill()`. One fixture covers a session that plays itself,
 * one the stages of many games, and one a card payment.
 */
#include "net/cmd.h"
#include "platform/engine/loop/main_loop.h"
#include "practice_server/lobby.h"
#include "practice_server/payments.h"
#include "scenarios/faults/game_faults.h"

namespace test {
namespace {

/// The server dies in place of sending the reply that is the parameter.
class ServerKilled : public FaultScenario, public testing::WithParamInterface<std::string> {
protected:
    void walkUntilItDies() {
        server().tap().setFilter([this](kit::Message message) {
            // Once true it stays true: with `cmd::__FIGHT__` as the parameter, the first such
            // message and all after it give an empty list, while earlier ones pass on singly and
            // unchanged.
            dying_ = dying_ || practice::Tap::nameOf(message) == GetParam();
            return dying_ ? std::vector<kit::Message>{} : std::vector{std::move(message)};
        });
        setPace(slowFrame);
        start();
        // The player lets every turn run out, so the match plays itself.
        const auto goOn = [&] {
            // The chain stops at the first button that takes the tap, so one call taps at most
            // one. `seated_` keeps the seat from being tapped again, while the other three are
            // still tried.
            if (!dying_ && !tryTap("guest_button") && !tryTap("tlmn") && !tryTap("quickplaytop") && !seated_)
                seated_ = tryTap("seat_1");
            return dying_;
        };
        // A fatal assertion leaves this helper alone, not the test that called it. Hence the
        // callers wrap the call in ASSERT_NO_FATAL_FAILURE, or they would go on with the server
        // still running.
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
    // A missing handshake gives another text, and the client must come back to the login form
    // rather than quit.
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
    // Stops early at the chooser or at the lost-connection text. After the chooser nothing more is
    // expected; otherwise, even with all 40 gestures spent, the text must still come and its
    // button must quit.
    for (int gestures = 0; gestures < 40 && !atChooser() && !showsText(lost); ++gestures)
        fiddle(dice);
    if (!atChooser())
        expectToBeToldAndLetOut();
}

// The lambda names the cases. `starts_with` gives 0 or 1 as the offset, so a parameter "@x"
// becomes "x" and "x" stays whole; googletest takes no '@' in a test name.
INSTANTIATE_TEST_SUITE_P(, ServerKilled,
                         testing::Values(practice::builtin::handshake, practice::builtin::login,
                                         practice::builtin::join, cmd::__GET_USER_INFO__,
                                         cmd::__GET_FULL_LIST_TABLE__, cmd::__QUICK_PLAY__,
                                         cmd::__TABLE_INFO__, cmd::__CHOOSE_SEAT__, cmd::__PLAYER_SEAT__,
                                         cmd::__DEAL_CARD_, cmd::__FIGHT__, cmd::__NEW_ROUND__,
                                         cmd::__FINISH_MATCH__, cmd::__PLAYER_LEAVE__),
                         [](const auto& stage) { return stage.param.substr(stage.param.starts_with('@')); });

/// The server dies in place of one of these replies at the table, board or machine named.
struct Stage {
    const char* name;
    const char* game;
    // One match is enough: the first of these to be sent starts the silence.
    std::vector<std::string> replies;
};

// googletest finds this by argument lookup, and PrintToStringParamName builds the test names from
// it. So each `name` must be unique and hold nothing but letters, digits and underscores.
void PrintTo(const Stage& stage, std::ostream* out) {
    *out << stage.name;
}

/// Each family at its sitting, betting, dealing, spinning and paying.
const Stage stages[] = {
    {"poker_sitting", "poker", {cmd::__PLAYER_SEAT__}},
    {"poker_dealing", "poker", {cmd::__DEAL_CARD__}},
    {"poker_betting", "poker", {cmd::__PLAYER_BET__}},
    {"poker_paying", "poker", {cmd::__FINISH_MATCH__}},
    {"xoc_dia_sitting", "xoc_dia", {cmd::__PLAYER_SEAT__}},
    {"xoc_dia_betting", "xoc_dia", {cmd::__BET__, cmd::__PLAYER_BET__}},
    {"xoc_dia_paying", "xoc_dia", {cmd::__FINISH_MATCH__}},
    {"roulette_betting", "roulette", {cmd::__BET__}},
    {"blackjack_dealing", "blackjack", {cmd::__DEAL_CARD__}},
    {"ba_cay_sitting", "ba_cay", {cmd::__PLAYER_SEAT__}},
    {"ba_cay_betting", "ba_cay", {cmd::__BET_MASTER__}},
    {"ba_cay_dealing", "ba_cay", {cmd::__DEAL_CARD__}},
    {"phom_dealing", "phom", {cmd::__DEAL_CARD__}},
    {"mau_binh_paying", "mau_binh", {cmd::__FINISH_MATCH__}},
    {"tai_xiu_betting", "mini_tai_xiu", {cmd::__MINIGAME_TAIXIU_BET__}},
    {"tai_xiu_paying", "mini_tai_xiu", {cmd::__MINIGAME_TAIXIU_FINISH_MATCH__}},
    {"bau_cua_betting", "bau_cua", {cmd::__BAUCUA_BET__}},
    {"bau_cua_paying", "bau_cua", {cmd::__BAUCUA_FINISH_MATCH__}},
    {"slot_machine_spinning", "slot_machine", {cmd::__SLOT_MACHINE_BET__}},
    {"mini_poker_spinning", "mini_poker", {cmd::__MINIPOKER_BET__}},
    {"xeng_spinning", "xeng", {cmd::__XENG_BET__}},
    {"tai_xiu_room_betting", "tai_xiu_room", {cmd::__BET__}},
    {"tai_xiu_over_the_lobby_betting", "mini_tai_xiu_over_the_lobby", {cmd::__MINIGAME_TAIXIU_BET__}},
    {"xeng_over_the_list_spinning", "xeng_over_the_list", {cmd::__XENG_BET__}},
};

class ServerKilledAt : public GameFaults, public testing::WithParamInterface<Stage> {
protected:
    ServerKilledAt() : GameFaults(hallGame(GetParam().game)) {}

    void SetUp() override {
        server().find<practice::Lobby>()->offerAll();
        server().tap().setFilter([this](kit::Message message) {
            dying_ = dying_ || std::ranges::count(GetParam().replies, practice::Tap::nameOf(message)) > 0;
            return dying_ ? std::vector<kit::Message>{} : std::vector{std::move(message)};
        });
        start();
    }

    bool dying_ = false;
};

TEST_P(ServerKilledAt, ThePlayerIsToldAndCanLeave) {
    for (const Screen screen : {lobby, roomList, table})
        walkTo(screen);
    ASSERT_NO_FATAL_FAILURE(play([this] { return dying_; }));
    // A match can end without a fatal failure and without the reply; killing the server then would
    // test another moment.
    ASSERT_TRUE(dying_) << "The match went by without the stage";
    server().kill();
    Dice dice(1, GetParam().name);
    const std::string lost = text("connection", "CONNECTION_LOST");
    for (int gestures = 0; gestures < 10 && !showsText(lost); ++gestures)
        fiddle(dice);
    ASSERT_TRUE(waitForText(lost, 35));
    tap("ok_button");
    step();
    EXPECT_TRUE(engine::mainLoop().quitting());
}

INSTANTIATE_TEST_SUITE_P(, ServerKilledAt, testing::ValuesIn(stages), testing::PrintToStringParamName());

class ServerKilledWhileRecharging : public FaultScenario {};

TEST_F(ServerKilledWhileRecharging, ThePlayerIsToldAndCanLeave) {
    bool dying = false;
    server().tap().setFilter([&](kit::Message message) {
        dying = dying || practice::Tap::nameOf(message) == cmd::__RECHARGE_CARD__;
        return dying ? std::vector<kit::Message>{} : std::vector{std::move(message)};
    });
    logInAsGuest();
    tap("add_coin_button");
    stepSeconds(1);
    const practice::Payments::TestCard& card = practice::Payments::testCards().front();
    fill("ma_the", card.code);
    fill("seri_code", card.serial);
    tap("nap_the_button");
    // The reply must have been held back by the time the tap returns, or the kill below would come
    // before the stage under test.
    ASSERT_TRUE(dying);
    server().kill();
    ASSERT_TRUE(waitForText(text("connection", "CONNECTION_LOST"), 35));
    tap("ok_button");
    step();
    EXPECT_TRUE(engine::mainLoop().quitting());
}

} // namespace
} // namespace test
