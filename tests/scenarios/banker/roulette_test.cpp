// Roulette by taps against the practice server's bots.
#include "games/banker/roulette_cell.h"
#include "games/banker/roulette_controller.h"
#include "games/banker/rules/roulette_board.h"
#include "practice_server/banker/roulette_table.h"
#include "scenarios/banker/bank_scenario.h"
#include "support/base/log_watch.h"
#include "support/line/line.h"
#include "table/player_controller.h"
#include "ui/view.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using practice::banker::RouletteTable;

// Tests here name a bet by its board key and leave the touch point to roulette::keyAt, so they
// hold no pixel positions of single bets.
class Roulette : public test::BankScenario<RouletteTable> {
protected:
    static constexpr const GameType* roulette = &GameType::__ROULETTE__;

    Roulette() : BankScenario(roulette) {}

    // Dereferences the controller without a check, so call it only while the roulette screen is
    // up.
    RouletteController& table() const { return *controller<RouletteController>(); }

    /// A point of the scene on the board that names the key.
    engine::Vec2 pointOf(const std::string& key) const {
        // The point comes from a search: a grid with steps of 6 is walked row by row, and the
        // first point for which keyAt gives the key is taken. With y from 6 to 408 and x from -2
        // to 1072 that is 68 rows of 180 points. A key whose area slipped between the grid points
        // would not be found.
        engine::Node* board = ui::find(controller<RouletteController>(), "tableNumbers");
        // keyAt counts from the position of cell 0, so that position is added back before the
        // point is turned from the board's space into the scene's.
        const engine::Vec2 origin = table().cell(0)->position();
        for (float y = 6; y < 409; y += 6) {
            for (float x = -2; x < 1074; x += 6) {
                if (roulette::keyAt({x, y}) == key)
                    return board->toScene(engine::Vec2{x, y} + origin);
            }
        }
        // ADD_FAILURE marks the test as failed but does not stop it, so a caller still goes on
        // with a default point.
        ADD_FAILURE() << "No point of the board names " << key;
        return {};
    }

    void tapKey(const std::string& key) {
        // Settling after the tap lets the bet reach the dealer and its answer come back, so
        // callers may check both sides at once.
        tapAt(pointOf(key));
        settle();
    }
};

TEST_F(Roulette, EveryKindOfBetGoesThroughTheBoardAndTheBallStopsInThePocket) {
    enterAndSit();
    ASSERT_TRUE(reach(Phase::Betting));
    settle();
    EXPECT_EQ(table().state(), RouletteController::betting);
    tap("tableNumbers");
    EXPECT_EQ(table().state(), RouletteController::boardOpen);
    EXPECT_TRUE(shows("back_button"));

    // One key or more of each kind: the outside bets, zero, a single number, pairs side by side
    // and one above the other, a square of four, a row of three and two rows.
    const std::vector<std::string> keys{"ODD", "RED", "BLACK", "EVEN", "1-18",    "19-36", "1-12", "1ST",
                                        "0",   "17",  "1+2",   "1+4",  "1+2+4+5", "1-3",   "1-6"};
    for (const std::string& key : keys) {
        tapKey(key);
        // Checked after each tap, so that a failure names the key, the point that was touched and
        // what may have covered the board.
        EXPECT_EQ(dealer().bets(0).count(key), 1u)
            << key << " at " << pointOf(key).x << ", " << pointOf(key).y << ": "
            << whyUnreachable(ui::find(table().getView(), "tableNumbers"));
    }
    // A second pass over the same keys shows that no later bet replaced an earlier one.
    for (const std::string& key : keys)
        EXPECT_EQ(dealer().bets(0).count(key), 1u) << key;
    // The equal size rules out extra bets on the client's side, such as a tap that also counted
    // for a neighbouring key.
    EXPECT_EQ(table().seatBets(0).size(), keys.size());
    stepSeconds(1);
    // Each key was tapped once with the chip chosen from the start, which is worth one table fee,
    // so the cell of 17 shows exactly one fee.
    EXPECT_EQ(table().cell(roulette::indexOf("17"))->seatAmount(0), dealer().setup().fee);
    // The finger is held down for two frames so that the picture shows the board while it is
    // pressed. Whatever the release stakes is cleared by the take-back that follows.
    press(pointOf("1+2+4+5"));
    step(2);
    snap("roulette_open_board");
    release(pointOf("1+2+4+5"));
    settle();

    tap("dat_lai_button");
    EXPECT_TRUE(dealer().bets(0).empty());
    EXPECT_TRUE(table().seatBets(0).empty());
    // Fresh bets with another chip, so that the match has stakes to settle. Neither 17 nor 2+3
    // covers the fixed pocket 9, so both lose.
    tap("coin_button_2");
    tapKey("17");
    tapKey("2+3");
    tap("back_button");
    EXPECT_EQ(table().state(), RouletteController::betting);
    stepSeconds(1);
    snap("roulette_betting");

    const int pocket = 9;
    // Fixed while the bets are still open, before the spin that has to use it.
    dealer().fixNextPocket(pocket);
    // Frames of a fifteenth of a second: the ball must end in the right pocket even when each step
    // of its motion is coarse.
    setPace(1.0f / 15);
    ASSERT_TRUE(reach(Phase::Spinning));
    ASSERT_TRUE(
        stepUntil([&] { return table().ball().phase() == roulette::BallMotion::Phase::stopped; }, 20));
    EXPECT_EQ(table().pocketUnderBall(), pocket);
    snap("roulette_wheel");
    setPace(1.0f / 60);
    ASSERT_TRUE(reach(Phase::Preparing, 30));
    settle();
    EXPECT_FALSE(table().wheelTurns());
    // The balances are compared only once the next match prepares, when the payouts have been
    // shown.
    expectBalancesAgree();
}

TEST_F(Roulette, AWatcherCannotOpenTheBoardAndARefusedTakeBackKeepsTheBets) {
    openList(roulette);
    tapRow(threeBots);
    ASSERT_TRUE(reach(Phase::Betting));
    settle();
    tap("tableNumbers");
    // The player has not sat down yet, so the tap changes nothing. The same tap opens the board
    // after sit(0).
    EXPECT_EQ(table().state(), RouletteController::betting);
    sit(0);
    tap("tableNumbers");
    tapKey("5");
    ASSERT_EQ(table().seatBets(0).size(), 1u);
    // The refusal is sent straight to the client, with no request before it. The client must drop
    // its bets only on a success, and must show the reason as the server worded it.
    announce("re_bet", {{"is_success", false}, {"reason", "Không được"}});
    EXPECT_EQ(table().seatBets(0).size(), 1u);
    EXPECT_TRUE(showsText("Không được"));
}

TEST_F(Roulette, DamagedNumbersSeatsAndKeysAreLeftAlone) {
    enterAndSit();
    ASSERT_TRUE(reach(Phase::Betting));
    settle();
    // The warning is announced before the message that causes it. The pockets run from 0 to 36, so
    // 40 has no place on the wheel and no spin may start.
    test::expectWarning("No pocket 40");
    announce("finish_match", {{"result_number", 40}, {"list_players_result", kit::Array{}}});
    EXPECT_FALSE(table().wheelTurns());
    // 8 and 10 do not touch on the board, where 8 borders 5, 7, 9 and 11. The pair therefore gives
    // no key, and the warning quotes an empty one.
    test::expectWarning("Dropped a bet of seat 0 on \"\"");
    announce("bet", {{"is_success", true},
                     {"seat", 0},
                     {"bet_type", 2},
                     {"bet_number", std::vector<int>{8, 10}},
                     {"bet_money", 1000},
                     {"money", std::int64_t{5}}});
    // A single message causes both warnings: one for the seat that is not there, one for the bet
    // that is dropped with it.
    test::expectWarning("no seat 12");
    test::expectWarning("Dropped a bet of seat 12");
    announce("bet", {{"is_success", true},
                     {"seat", 12},
                     {"bet_type", 1},
                     {"bet_number", std::vector<int>{8}},
                     {"bet_money", 1000},
                     {"money", std::int64_t{5}}});
    EXPECT_TRUE(table().seatBets(0).empty());

    // A result told twice spins one wheel, and the table comes back to its place.
    engine::Node* center = ui::find(table().getView(), "game_center");
    // The spin moves the centre of the table, so its resting place is noted first and compared
    // exactly afterwards.
    const float x = center->position().x;
    announce("finish_match", {{"result_number", 3}, {"list_players_result", kit::Array{}}});
    announce("finish_match", {{"result_number", 3}, {"list_players_result", kit::Array{}}});
    ASSERT_TRUE(stepUntil([&] { return table().wheelTurns(); }, 5));
    ASSERT_TRUE(stepUntil([&] { return !table().wheelTurns(); }, 20));
    stepSeconds(1);
    EXPECT_EQ(center->position().x, x);
}

TEST_F(Roulette, AChipBeyondWhatABetCarriesSendsNothing) {
    openList(roulette);
    tapRow(threeBots);
    // A fee of 3,000,000,000 is above 2,147,483,647, the largest signed 32-bit number, yet the
    // chip's own value must come through whole.
    announce("get_table_info",
             {{"table_fee", std::int64_t{3'000'000'000}}, {"host_id", -1}, {"list_players", kit::Array{}}});
    settle();
    EXPECT_EQ(table().chipValues()[0], 3'000'000'000);
    sit(0);
    ASSERT_TRUE(reach(Phase::Betting));
    settle();
    tap("tableNumbers");
    test::expectWarning("beyond what a bet can carry");
    tapKey("5");
    // The client stops the bet itself: it warns, and no request leaves it.
    EXPECT_TRUE(requests("game.bet").empty());
}

TEST_F(Roulette, TheSpinStopsInItsPocketAtSixtyFramesASecond) {
    enterAndSit();
    // The highest number on the board, with the pace left as the scenario sets it, beside the
    // coarse frames of the first test.
    dealer().fixNextPocket(36);
    ASSERT_TRUE(reach(Phase::Spinning));
    ASSERT_TRUE(
        stepUntil([&] { return table().ball().phase() == roulette::BallMotion::Phase::stopped; }, 20));
    EXPECT_EQ(table().pocketUnderBall(), 36);
}

TEST_F(Roulette, TheHostBanksTheWheelAndMayNotLeaveWhileTheBetsClose) {
    // With the bots kept from banking, the player is the only one who can become host.
    dealer().letBotsBank(false);
    enterAndSit();
    ASSERT_TRUE(reach(Phase::Betting));
    settle();
    tap("dklamcai");
    // registered() gives a seat and not a count: 0 is the player's own seat, and -1 would be
    // nobody.
    EXPECT_EQ(dealer().registered(), 0);
    EXPECT_FALSE(shows("dklamcai"));
    // From the next match on.
    ASSERT_TRUE(reach(Phase::Spinning));
    // The spin has to be awaited first. The phase is Betting already, so reach(Phase::Betting)
    // alone would return at once, still within the old match.
    ASSERT_TRUE(reach(Phase::Betting));
    settle();
    EXPECT_EQ(dealer().host(), 0);
    EXPECT_TRUE(shows("dealer"));
    EXPECT_TRUE(shows("huydangky"));
    EXPECT_FALSE(shows("user_play_buttons"));
    // The host bets on nothing: the board stays closed, and nothing is taken back.
    tap("tableNumbers");
    EXPECT_EQ(table().state(), RouletteController::betting);
    EXPECT_TRUE(requests("game.re_bet").empty());

    ASSERT_TRUE(reach(Phase::Selling));
    settle();
    EXPECT_EQ(table().state(), RouletteController::selling);
    // Selling lies between the bets and the spin. The host may neither leave nor stand up while it
    // lasts, and leaving is allowed again once the wheel spins.
    EXPECT_FALSE(table().can_leave());
    EXPECT_FALSE(table().can_stand());
    ASSERT_TRUE(reach(Phase::Spinning));
    settle();
    EXPECT_TRUE(table().can_leave());
    ASSERT_TRUE(reach(Phase::Preparing, 30));
    settle();
    expectBalancesAgree();

    // Giving up the bank works like asking for it: the button goes at once, but the host changes
    // only with the next match.
    tap("huydangky");
    EXPECT_FALSE(shows("huydangky"));
    ASSERT_TRUE(reach(Phase::Spinning));
    ASSERT_TRUE(reach(Phase::Betting));
    settle();
    EXPECT_EQ(dealer().host(), -1);
    EXPECT_FALSE(shows("dealer"));
    EXPECT_TRUE(shows("user_play_buttons"));
}

TEST_F(Roulette, TheDealerRefusesABetBeyondWhatItsNoticeCarries) {
    dealer().letBotsBank(false);
    enterAndSit();
    test::Peer& guest = line().logIn("khach");
    // Coins are given before the guest sits down, enough for a bet of 3,000,000,000, so that money
    // cannot be the reason for the refusal.
    server().accounts().find("khach")->coins = 10'000'000'000;
    guest.client.joinRoom(dealer().room().name());
    line().settle();
    // The guest speaks to the server directly, without a screen. The player's own client would
    // hold such a bet back, and the dealer's check would not be reached.
    const auto send = [&](const std::string& command, kit::Object params = {}) {
        guest.client.sendExtension("game." + command, std::move(params), dealer().room().id());
        line().settle();
    };
    send("choose_seat", {{"seat", 5}});
    send("player_seat", {{"seat", 5}});
    ASSERT_TRUE(reach(Phase::Betting));
    const std::int64_t before = dealer().balance(5);
    ASSERT_GT(before, 3'000'000'000);
    send("bet",
         {{"bet_type", 1}, {"bet_number", std::vector<int>{17}}, {"bet_money", std::int64_t{3'000'000'000}}});
    EXPECT_TRUE(dealer().bets(5).empty());
    EXPECT_EQ(dealer().balance(5), before);
    // The same seat, number and kind with a stake of one fee is accepted, which leaves the amount
    // as the only cause of the refusal.
    send("bet", {{"bet_type", 1},
                 {"bet_number", std::vector<int>{17}},
                 {"bet_money", std::int64_t{dealer().setup().fee}}});
    EXPECT_EQ(dealer().bets(5).count("17"), 1u);
}

} // namespace

// The wheel's picture turns every other frame, and the ball, leading it by as much as it lags, runs evenly in
// every frame; at rest it turns with the picture, in its pocket.
TEST_F(Roulette, TheBallRunsInEveryFrameAndTheWheelEveryOther) {
    enterAndSit();
    dealer().fixNextPocket(9);
    setPace(1.0f / 60);
    ASSERT_TRUE(reach(Phase::Spinning));
    using Phase = roulette::BallMotion::Phase;
    ASSERT_TRUE(stepUntil([&] { return table().ball().phase() == Phase::outer; }, 20));
    engine::Node* wheel = ui::find(table().getView(), "wheel");
    // The ball's angle on the screen, clockwise from the top, and the wheel's.
    const auto angles = [&] {
        // The ball is the wheel node's last child, so its position is turned into scene
        // coordinates before it is compared with the wheel's middle.
        const engine::Vec2 ball = wheel->toScene(wheel->children().back()->position());
        const engine::Vec2 middle = wheel->toScene(engine::Rect::of(wheel->contentSize()).center());
        // The arguments of atan2 are swapped on purpose, so that zero points up and the angle
        // grows clockwise like a node's rotation: a ball straight to the right gives atan2(1, 0),
        // or 90 degrees.
        return std::pair(std::atan2(ball.x - middle.x, ball.y - middle.y) * 180 / std::numbers::pi_v<float>,
                         wheel->rotation());
    };
    // Takes the shorter way round, so that crossing the top does not look like a jump: from 350 to
    // 10 the difference is -340, which becomes 20.
    const auto turnOf = [](float from, float to) { return std::remainder(to - from, 360.0f); };
    // The phases are listed in the order the ball goes through them, since time only runs forward.
    for (const Phase phase : {Phase::outer, Phase::stopped}) {
        ASSERT_TRUE(stepUntil([&] { return table().ball().phase() == phase; }, 20));
        // A few frames are let go by, so that the change of phase itself is not measured.
        step(3);
        std::vector<std::pair<float, float>> seen;
        for (int frame = 0; frame < 12; ++frame) {
            step(1);
            seen.push_back(angles());
        }
        int wheelTurns = 0;
        for (size_t i = 1; i < seen.size(); ++i) {
            wheelTurns += turnOf(seen[i - 1].second, seen[i].second) != 0;
            // While the ball runs, each of its turns on the screen must equal the first. At rest
            // it is the angle between ball and wheel that must stay the same.
            if (phase == Phase::outer)
                EXPECT_NEAR(turnOf(seen[i - 1].first, seen[i].first), turnOf(seen[0].first, seen[1].first),
                            0.05f)
                    << "frame " << i;
            else
                EXPECT_NEAR(turnOf(seen[i].second, seen[i].first), turnOf(seen[0].second, seen[0].first),
                            0.05f)
                    << "frame " << i;
        }
        // Twelve samples have eleven gaps between them. A picture that moves every other frame
        // turns in five or six of those, depending on where the sampling begins.
        EXPECT_NEAR(wheelTurns, 6, 1) << static_cast<int>(phase);
    }
}
