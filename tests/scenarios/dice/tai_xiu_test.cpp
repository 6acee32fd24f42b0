/*
 * Plays the Tai Xiu dice game through the client's screens against a practice server, once as a
 * room of its own and once as a board floating over the lobby or a table. The tests tap nodes by
 * name, then compare three views of one state: what the board holds, what the labels show and what
 * the account says. Results reach the client either from a roll in the practice rooms or from
 * messages pushed by hand, when a test needs odd contents or timing. Scenario time moves only as
 * the helpers step it, so a check after a roll depends on how far the test has stepped towards
 * TaiXiuBoard::revealSeconds.
 */
#include "app/app_utils.h"
#include "app/user_cache.h"
#include "games/dice/tai_xiu_controllers.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/bounds.h"
#include "practice_server/dice/tai_xiu_rooms.h"
#include "scenarios/lobby/lobby_scenario.h"
#include "scenarios/rooms/room_scenario.h"
#include "screens/core/toast_controller.h"
#include "ui/view.h"
#include "ui/widgets/edit_box.h"

namespace {

using practice::TaiXiuRooms;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class TaiXiu : public test::LobbyScenario {
protected:
    // Dereferences the lookup at once, so the practice server must already have its TaiXiuRooms.
    TaiXiuRooms& rooms() { return *server().find<TaiXiuRooms>(); }
    // Looks the board up afresh on each call, so no pointer is kept across a change of screen.
    TaiXiuBoard* board() { return controller<TaiXiuBoard>(); }

    // A failed ASSERT in here ends this helper alone, and the calling test runs on.
    void enterRoom() {
        enter();
        // The game's entry may lie outside the visible part of the lobby, and a tap needs it in
        // view.
        scrollIntoView(find("taixiu"));
        tapAndSettle("taixiu");
        ASSERT_TRUE(waitFor<TaiXiu_Controller>());
        settle();
    }
    /// The lobby's bar opens the board floating over the lobby.
    void floatFromTheBar() {
        tapAndSettle("mini_game_button");
        tapAndSettle("tai_xiu_arm");
        ASSERT_TRUE(waitFor<MiniTaiXiu_TaiXiu_Controller>());
        settle();
    }
    /// The dice come, the bowl shakes, and the result is shown.
    void rollAndReveal(TaiXiuRooms::Game& game, std::array<int, 3> dice) {
        // Every match rolled this way is stepped 0.1 s past the reveal, so checks that follow see
        // the result and not the last frame of the shaking.
        rooms().roll(game, dice);
        stepSeconds(TaiXiuBoard::revealSeconds + 0.1f);
    }
    // The balance on the account, which tests set against the board's money() and against the
    // label read by shownMoney().
    std::int64_t coins() { return account().coins; }
    std::string shownMoney() { return textOf("PlayerMoneyLabel"); }
};

TEST_F(TaiXiu, StakesByChipsAndByTypingAndSettlesAsTheServerDoes) {
    enterRoom();
    EXPECT_EQ(board()->phase(), TaiXiuBoard::betting);
    EXPECT_EQ(textOf("IM"), "#" + std::to_string(rooms().room().match));
    // Ok_button appears only once a door is open, so its absence stands for "no stake can be
    // confirmed" throughout these tests.
    EXPECT_FALSE(shows("Ok_button"));
    const std::int64_t start = coins();

    // Three fives and a thousand on Tài.
    tap("datTai_area");
    for (const char* chip : {"buttonBet_0", "buttonBet_0", "buttonBet_0", "buttonBet_1"})
        tap(chip);
    // Chips add up: 3 × 5 + 1'000 = 1'015. The box shows the same number with a separator.
    EXPECT_EQ(board()->composed(), 1'015);
    EXPECT_EQ(textOf("datTai"), "1,015");
    snap("tai_xiu_betting");
    tapAndSettle("Ok_button");
    // The stake leaves the balance when it is confirmed, not when the match is settled.
    EXPECT_EQ(coins(), start - 1'015);
    EXPECT_EQ(textOf("PlayerBetTai"), "1,015");
    EXPECT_EQ(shownMoney(), app_utils::getSplitMoney(coins()));
    EXPECT_FALSE(shows("Ok_button"));

    // The other door is locked for the match; a typed amount adds to Tài.
    tapAndSettle("datXiu_area");
    EXPECT_FALSE(shows("Ok_button"));
    tap("datTai_area");
    tap("numberDifferent_button");
    // The currency sign after the digits must not spoil the amount: composed() reads 20'000, and
    // the door's total becomes 1'015 + 20'000 = 21'015.
    fill("datTai", "20000đ");
    EXPECT_EQ(board()->composed(), 20'000);
    tapAndSettle("Ok_button");
    EXPECT_EQ(textOf("PlayerBetTai"), "21,015");

    // Too much is refused with the server's words, and nothing changes.
    tap("datTai_area");
    tap("numberDifferent_button");
    // One coin more than the balance is the smallest amount that must be refused.
    fill("datTai", std::to_string(coins() + 1));
    tapAndSettle("Ok_button");
    EXPECT_EQ(toast(), "Bạn không đủ tiền để đặt");
    EXPECT_EQ(textOf("PlayerBetTai"), "21,015");

    // 5 + 3 + 3 = 11 counts as Tài, which is why the history entry below ends in true.
    rooms().roll(rooms().room(), {5, 3, 3});
    stepSeconds(1.5f);
    snap("tai_xiu_shake");
    // Together with the 1.5 s above this comes to revealSeconds + 0.1, the same point
    // rollAndReveal() reaches; the wait is split to take a picture in the middle of the shaking.
    stepSeconds(TaiXiuBoard::revealSeconds - 1.4f);
    EXPECT_TRUE(board()->revealed());
    EXPECT_EQ(textOf("totalThreeDice"), "11");
    snap("tai_xiu_reveal");
    // Gives the money label time to arrive at the settled amount before it is compared.
    stepSeconds(4);
    EXPECT_EQ(shownMoney(), app_utils::getSplitMoney(coins()));
    EXPECT_EQ(board()->money(), coins());
    EXPECT_EQ(board()->history().back(), std::make_pair(rooms().room().match, true));
}

TEST_F(TaiXiu, ALineThatDropsMidMatchComesBackWithTheSettledMoney) {
    enterRoom();
    tap("datTai_area");
    tap("buttonBet_1");
    tapAndSettle("Ok_button");
    // Ignoring the handshake before the cut keeps the client from reconnecting during the two
    // seconds below. Cutting first would leave a gap in which it could come back and hear the
    // roll.
    server().tap().ignore(practice::builtin::handshake);
    session().cut();
    // Rolled and settled while the client hears nothing.
    rooms().roll(rooms().room(), {6, 5, 4});
    stepSeconds(2);
    EXPECT_FALSE(session().connected());
    server().tap().restore(practice::builtin::handshake);
    // Reconnecting takes as long as the client's own retry needs, so this steps until it happens,
    // for at most 15 s.
    ASSERT_TRUE(stepUntil([&] { return session().connected(); }, 15));
    stepSeconds(TaiXiuBoard::revealSeconds + 1);
    EXPECT_EQ(board()->money(), coins());
    EXPECT_EQ(shownMoney(), app_utils::getSplitMoney(coins()));
    // Leaving in the usual way shows that the room still works over the new connection.
    tapAndSettle("back_button");
    EXPECT_TRUE(waitFor<LobbyController>());
}

TEST_F(TaiXiu, KeepsBothResultsWhenAMatchEndsWhileARevealIsPending) {
    enterRoom();
    const int first = rooms().room().match;
    // 1 + 2 + 3 = 6 is Xỉu, so the entry for this match must end in false, unlike the 18 rolled in
    // the next one. An entry filed under the wrong match would show.
    rooms().roll(rooms().room(), {1, 2, 3});
    stepSeconds(1);
    // Comes one second after the roll, while the reveal is still pending.
    rooms().nextMatch(rooms().room());
    stepSeconds(0.5f);
    EXPECT_EQ(board()->matchNumber(), first + 1);
    // The first match's result was filed unshown, and the label took the settled money with it.
    EXPECT_EQ(shownMoney(), app_utils::getSplitMoney(coins()));
    rollAndReveal(rooms().room(), {6, 6, 6});
    const auto strip = board()->history();
    // Must stop the test on a short strip, since size() - 2 is unsigned and would wrap round to a
    // huge index.
    ASSERT_GE(strip.size(), 2u);
    EXPECT_EQ(strip[strip.size() - 2], std::make_pair(first, false));
    EXPECT_EQ(strip.back(), std::make_pair(first + 1, true));
}

TEST_F(TaiXiu, ATapOnAStakeBoxOpensItsDoorAndTypesNothingAfterTheDoorsName) {
    enterRoom();
    const auto tapBox = [this](const char* key) {
        engine::Node* box = find(key);
        // Aims at the middle of the box itself in scene coordinates, where the other tests tap the
        // door's area by name.
        tapAt(box->toScene(box->contentSize().center()));
        settle();
    };

    // While the result shows, the box keeps the door's name and takes no typing.
    rollAndReveal(rooms().room(), {2, 2, 3});
    tapBox("datTai");
    // No focused node means that typing would go nowhere.
    EXPECT_EQ(engine::input().focus(), nullptr);
    EXPECT_EQ(textOf("datTai"), "Đặt Tài");
    EXPECT_FALSE(shows("Ok_button"));

    // In the next match the box opens its door, and closes again with the door's name when betting ends.
    rooms().nextMatch(rooms().room());
    settle();
    tapBox("datXiu");
    EXPECT_TRUE(shows("Ok_button"));
    tap("buttonBet_1");
    EXPECT_EQ(textOf("datXiu"), "1,000");
    // The 1'000 was composed but never confirmed. The end of betting must throw it away, or it
    // would carry over into the next match.
    rooms().roll(rooms().room(), {6, 6, 6});
    settle();
    EXPECT_FALSE(shows("Ok_button"));
    EXPECT_EQ(textOf("datXiu"), "Đặt Xỉu");
    EXPECT_EQ(board()->composed(), 0);
}

TEST_F(TaiXiu, ShowsTheLogAndTheGuideAndGoesBackToTheLobby) {
    enterRoom();
    tap("datXiu_area");
    tap("buttonBet_3");
    tapAndSettle("Ok_button");
    // 1 + 1 + 2 = 4, a win for the Xỉu staked above. The log must show the dice, the sum and the
    // door.
    rollAndReveal(rooms().room(), {1, 1, 2});
    settle();

    tapAndSettle("info_button");
    EXPECT_THAT(requests("lobby.get_log_taixiu"), SizeIs(1));
    EXPECT_EQ(textOf("ket_qua"), "1-1-2 4");
    EXPECT_EQ(textOf("cua_dat"), "Xỉu");
    snap("tai_xiu_log");
    tapAndSettle("info_panel/close");
    EXPECT_FALSE(shows("history_layout"));

    tapAndSettle("question_button");
    EXPECT_TRUE(showsText("Tài khi tổng"));
    EXPECT_FALSE(showsText("<")) << "the two paragraphs stand apart, with nothing between them";
    snap("tai_xiu_guide");
    tapAndSettle("info_panel/close");

    tapAndSettle("back_button");
    ASSERT_TRUE(waitFor<LobbyController>());
    EXPECT_EQ(controller<TaiXiu_Controller>(), nullptr);
}

TEST_F(TaiXiu, TheBackOrTheCrossLetsThePlayerOutWhenTheLeaveIsLongUnanswered) {
    enterRoom();
    // The leave request gets no answer from here on, so only the client's own waiting can let the
    // player out.
    server().tap().drop("leave_room");
    tapAndSettle("back_button");
    // A second tap straight away neither leaves nor sends again; the count of one request below
    // covers all three taps.
    tapAndSettle("back_button");
    EXPECT_TRUE(controller<TaiXiu_Controller>()) << "The answer takes the player out, while it may yet come";
    // After this wait the next tap closes the room without an answer.
    stepSeconds(3);
    tapAndSettle("back_button");
    EXPECT_TRUE(waitFor<LobbyController>());
    EXPECT_EQ(controller<TaiXiu_Controller>(), nullptr);
    EXPECT_THAT(requests("taixiu.leave_room"), SizeIs(1));

    floatFromTheBar();
    // The floating board has its own leave command, so it needs its own drop, and must follow the
    // same rule.
    server().tap().drop("minigame_taixiu_leave_room");
    tapAndSettle("exit_button");
    EXPECT_TRUE(controller<MiniTaiXiu_TaiXiu_Controller>());
    stepSeconds(3);
    tapAndSettle("exit_button");
    EXPECT_EQ(controller<MiniTaiXiu_TaiXiu_Controller>(), nullptr);
    EXPECT_THAT(requests("minigame_taixiu.minigame_taixiu_leave_room"), SizeIs(1));
}

TEST_F(TaiXiu, FloatsFromTheBarOverTheLobbyAndFollowsTheBalance) {
    enter();
    floatFromTheBar();
    auto* mini = controller<MiniTaiXiu_TaiXiu_Controller>();
    EXPECT_EQ(mini->phase(), TaiXiuBoard::betting);

    tap("datTai_area");
    // The row of chips and buttons that the box opens lies within the window.
    const engine::Rect window = find("mini_panel")->boundsInScene();
    for (const char* key :
         {"buttonBet_0", "buttonBet_7", "numberDifferent_button", "Ok_button", "Cancel_button"}) {
        // Stops here if a node is not shown, before find(key) is dereferenced below.
        ASSERT_TRUE(shows(key)) << key;
        const engine::Rect shown = find(key)->boundsInScene();
        // Each node must keep more than 8 units from the bottom, left and right edges of the
        // panel.
        EXPECT_GT(shown.y, window.y + 8) << key;
        EXPECT_GT(shown.x, window.x + 8) << key;
        EXPECT_LT(shown.maxX(), window.maxX() - 8) << key;
    }
    tap("buttonBet_4");
    tapAndSettle("Ok_button");
    // The shared cache must follow the stake at once, since the lobby under the board uses the
    // same balance.
    EXPECT_EQ(game_model::__user_cache__->money, coins());
    snap("mini_tai_xiu_lobby");

    rollAndReveal(rooms().mini(), {6, 5, 4});
    stepSeconds(4);
    EXPECT_EQ(mini->money(), coins());
    EXPECT_EQ(game_model::__user_cache__->money, coins());
    EXPECT_EQ(shownMoney(), app_utils::getSplitMoney(coins()));

    // Unlike a drop, a hold ends with restore(), so the leave is answered late. Two taps in the
    // meantime must make one request, and the board closes without a third.
    server().tap().hold("minigame_taixiu_leave_room");
    tapAndSettle("exit_button");
    tapAndSettle("exit_button");
    server().tap().restore("minigame_taixiu_leave_room");
    settle();
    EXPECT_THAT(requests("minigame_taixiu.minigame_taixiu_leave_room"), SizeIs(1));
    EXPECT_EQ(controller<MiniTaiXiu_TaiXiu_Controller>(), nullptr);
}

TEST_F(TaiXiu, DropsDamagedRepliesAndTypedAmountsBeyondSixtyFourBits) {
    enterRoom();
    const int match = board()->matchNumber();
    const practice::Room* room = rooms().room().room;
    // The warning is announced before the push that causes it; d1 is 7, which no die can show.
    test::expectWarning("outside 1 to 6");
    push("finish_match",
         {{"tut", 1},
          {"tux", 1},
          {"tmt", std::int64_t{5}},
          {"tmx", std::int64_t{5}},
          {"t", 1},
          {"tmb", std::int64_t{0}},
          {"d1", 7},
          {"d2", 1},
          {"d3", 1},
          {"mw", std::int64_t{0}},
          {"mr", std::int64_t{0}},
          {"ml", std::int64_t{0}},
          {"m", std::int64_t{1}}},
         room);
    test::expectWarning("without \"im\"");
    // This message lacks the match number. Together with the damaged result above it must change
    // nothing: had that result been taken, money() would be its "m" of 1.
    push("new_match", {{"t", 30}}, room);
    EXPECT_EQ(board()->phase(), TaiXiuBoard::betting);
    EXPECT_EQ(board()->matchNumber(), match);
    EXPECT_EQ(board()->money(), account().coins);

    // A server's text is shown as it stands, braces and all.
    push("bet", {{"is", false}, {"r", "Hết giờ {} %s"}}, room);
    EXPECT_EQ(toast(), "Hết giờ {} %s");

    tap("datTai_area");
    tap("numberDifferent_button");
    // About 10^20, while a signed 64-bit number ends near 9.2 × 10^18. The amount falls to 0
    // instead of wrapping, and confirming 0 sends no bet.
    fill("datTai", "99999999999999999999");
    EXPECT_EQ(board()->composed(), 0);
    tapAndSettle("Ok_button");
    EXPECT_THAT(requests("taixiu.bet"), IsEmpty());
}

TEST_F(TaiXiu, FloatingBoardKeepsBothResultsWhenAMatchBeginsWhileARevealIsPending) {
    enter();
    floatFromTheBar();
    auto* mini = controller<MiniTaiXiu_TaiXiu_Controller>();
    const int first = rooms().mini().match;
    // 6 + 6 + 5 = 17 is Tài, and the 1-1-1 rolled later makes 3, Xỉu, so the two entries differ
    // and cannot be mistaken for each other.
    rooms().roll(rooms().mini(), {6, 6, 5});
    stepSeconds(1);
    rooms().nextMatch(rooms().mini());
    stepSeconds(0.5f);
    EXPECT_EQ(mini->matchNumber(), first + 1);
    EXPECT_EQ(mini->history().back(), std::make_pair(first, true));
    EXPECT_EQ(shownMoney(), app_utils::getSplitMoney(coins()));
    // The old dice show nowhere in the new match.
    stepSeconds(TaiXiuBoard::revealSeconds);
    EXPECT_FALSE(shows("totalThreeDice"));
    rollAndReveal(rooms().mini(), {1, 1, 1});
    const auto strip = mini->history();
    ASSERT_GE(strip.size(), 2u);
    EXPECT_EQ(strip[strip.size() - 2], std::make_pair(first, true));
    EXPECT_EQ(strip.back(), std::make_pair(first + 1, false));
}

TEST_F(TaiXiu, ARefundLandingAfterTheNextMatchBeganLeavesTheSettledMoney) {
    enterRoom();
    const practice::Room* room = rooms().room().room;
    const int match = board()->matchNumber();
    // A part of the stake comes back, and the rest wins.
    const std::int64_t settled = board()->money() + 300 + 1'400;
    push("finish_match",
         {{"tut", 1},
          {"tux", 1},
          {"tmt", std::int64_t{5}},
          {"tmx", std::int64_t{1'000}},
          {"t", 0},
          {"tmb", std::int64_t{1'000}},
          {"d1", 6},
          {"d2", 6},
          {"d3", 6},
          {"mw", std::int64_t{1'400}},
          {"mr", std::int64_t{300}},
          {"ml", std::int64_t{0}},
          {"m", settled}},
         room);
    stepSeconds(1);
    // Begins the next match one second after the result, before the refund has been played out.
    push("new_match", {{"t", 30}, {"im", match + 1}}, room);
    EXPECT_EQ(shownMoney(), app_utils::getSplitMoney(settled));
    // Leaves time for a late refund to land; the label must still show the settled amount.
    stepSeconds(3);
    EXPECT_EQ(shownMoney(), app_utils::getSplitMoney(settled));
    EXPECT_EQ(board()->history().back(), std::make_pair(match, true));
}

TEST_F(TaiXiu, StepsTheStripDownWhileTheBowlShakesAndBringsItBack) {
    enterRoom();
    engine::Node* strip = find("history");
    // A copy taken before the roll, since the node itself moves.
    const engine::Vec2 home = strip->position();
    rooms().roll(rooms().room(), {2, 2, 2});
    stepSeconds(1);
    EXPECT_NEAR(strip->position().x, home.x, 0.01f);
    EXPECT_NEAR(strip->position().y, home.y - 19.5f, 0.01f);
    // 5.5 s after the roll the strip must be exactly home again, so the steps down and up cancel
    // out and no offset builds up over matches.
    stepSeconds(4.5f);
    EXPECT_NEAR(strip->position().x, home.x, 0.01f);
    EXPECT_NEAR(strip->position().y, home.y, 0.01f);
}

TEST_F(TaiXiu, FloatingBoardEndsOnTheSettledMoneyWhenTheSettlementComesAfterTheReveal) {
    enter();
    floatFromTheBar();
    auto* mini = controller<MiniTaiXiu_TaiXiu_Controller>();
    const practice::Room* room = rooms().mini().room;
    // Without a refund, and with one that lands after the reveal.
    for (const std::int64_t refund : {std::int64_t{0}, std::int64_t{300}}) {
        SCOPED_TRACE(refund);
        // The floating board gets its dice and its money in two messages. This one carries the
        // dice alone, so the reveal can finish before the money is known.
        push("minigame_taixiu_result_match",
             {{"tut", 1},
              {"tux", 1},
              {"tmt", std::int64_t{5}},
              {"tmx", std::int64_t{5}},
              {"d1", 1},
              {"d2", 2},
              {"d3", 3}},
             room);
        stepSeconds(TaiXiuBoard::revealSeconds + 0.1f);
        ASSERT_TRUE(mini->revealed());
        // Read after the reveal and on top of the previous pass: the first adds 777, the second
        // 777 + 300 = 1'077.
        const std::int64_t settled = mini->money() + 777 + refund;
        push("minigame_taixiu_finish_match",
             {{"bt", 0},
              {"t", 0},
              {"tmb", std::int64_t{1'000}},
              {"mw", std::int64_t{777}},
              {"mr", refund},
              {"ml", std::int64_t{0}},
              {"m", settled}},
             room);
        stepSeconds(4);
        EXPECT_EQ(mini->money(), settled);
        EXPECT_EQ(shownMoney(), app_utils::getSplitMoney(settled));
    }
}

// Starts at a table rather than in the lobby, hence another base class and its own rooms().
class FloatingTaiXiu : public test::RoomScenario {
protected:
    TaiXiuRooms& rooms() { return *server().find<TaiXiuRooms>(); }
};

TEST_F(FloatingTaiXiu, OpensAtATableIsDraggedAndPlayedWhileTheTableGoesOnAndLeavesWithIt) {
    enter(underWay);
    openFromLauncher(game_model::GameType::__TAI_XIU__.id);
    ASSERT_TRUE(waitFor<MiniTaiXiu_TaiXiu_Controller>());
    settle();
    auto* mini = controller<MiniTaiXiu_TaiXiu_Controller>();
    EXPECT_EQ(mini->phase(), TaiXiuBoard::betting);

    // The felt drags the whole board, which stays where it was left.
    engine::Node* board = find("mini_main");
    const engine::Vec2 before = board->boundsInScene().center();
    // Grips the felt 140 units to the right of the match label, so the drag does not start on the
    // label.
    const engine::Vec2 grip = find("IM_TaiXiu")->boundsInScene().center() + engine::Vec2{140, 0};
    drag(grip, grip + engine::Vec2{-120, -60});
    settle();
    // Compares centres in scene coordinates, so the shift can be checked directly against the
    // drag, to within 2 units.
    const engine::Vec2 moved = board->boundsInScene().center() - before;
    EXPECT_NEAR(moved.x, -120, 2);
    EXPECT_NEAR(moved.y, -60, 2);

    tap("datXiu_area");
    tap("buttonBet_2");
    tap("Ok_button");
    settle();
    EXPECT_EQ(textOf("PlayerBetXiu"), "5,000");
    // 1 + 2 + 3 = 6 is Xỉu, so the 5'000 staked above wins and the balance has to change while the
    // table goes on.
    rooms().roll(rooms().mini(), {1, 2, 3});
    stepSeconds(TaiXiuBoard::revealSeconds + 0.2f);
    snap("mini_tai_xiu_table");
    stepSeconds(4);
    EXPECT_EQ(mini->money(), account().coins);
    EXPECT_TRUE(atTable());
    // The hall's notice of a result stands clear of the board, rather than on the table's spot for toasts.
    const std::int64_t none = 0;
    // Pushed without a room, unlike the other results here, and with the balance unchanged, so the
    // notice is all there is to see.
    push("minigame_taixiu_finish_match", {{"bt", 0},
                                          {"t", 0},
                                          {"tmb", none},
                                          {"mw", none},
                                          {"mr", none},
                                          {"ml", none},
                                          {"m", account().coins}});
    // The toast may take a moment to appear, and its container is measured only once it has text.
    ASSERT_TRUE(stepUntil([&] { return !toast().empty(); }, 5));
    const engine::Rect notice = ui::find(ToastController::getInstance(), "container")->boundsInScene();
    EXPECT_FALSE(engine::shareArea(notice, board->boundsInScene()));
    snap("mini_tai_xiu_table_notice");

    // Leaving the table takes the board along, which leaves its room once.
    chooseFromMenu("leave_button");
    settle();
    EXPECT_EQ(controller<MiniTaiXiu_TaiXiu_Controller>(), nullptr);
    EXPECT_THAT(requests("minigame_taixiu.minigame_taixiu_leave_room"), SizeIs(1));
}

} // namespace
