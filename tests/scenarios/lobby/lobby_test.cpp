/*
 * Drives the lobby screen from outside, the way a player would, and checks the scene, the recorded
 * requests and the log. A test enters the lobby, then taps, drags, resizes or has the server push
 * a message. The game list decides which tiles stand and in what order, so several tests replace
 * it with a new push. Others hold a server message back through the tap and restore it later, to
 * look at the state in between. Entering must come first, since the views looked up by name exist
 * once the lobby is shown.
 */
#include "scenarios/lobby/lobby_scenario.h"

#include "app/game_registry.h"
#include "app/game_type.h"
#include "net/connection_controller.h"
#include "platform/engine/loop/main_loop.h"
#include "screens/core/manage_user_controller.h"
#include "ui/widgets.h"

namespace {

namespace config = app_configuration;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Lobby : public test::LobbyScenario {
protected:
    // The cast gives null for a view of another type, and the callers use the result unchecked, so
    // call this while the lobby is on the screen.
    CustomUIListView* list() { return dynamic_cast<CustomUIListView*>(find("lobby_list_view_game")); }
    engine::Vec2 placeOf(std::string_view key) { return find(key)->boundsInScene().center(); }
    // The pushed list replaces the one before it rather than adding to it. Settling lets the tiles
    // come to rest before their places are compared.
    void offer(std::vector<int> games) {
        push("game_view", {{"game", std::move(games)}});
        settle();
    }
};

TEST_F(Lobby, ShowsTheGamesThatThePracticeServerCanPlay) {
    enter();
    // As more games are offered, the list scrolls to them.
    for (const char* game : {"tlmn", "tldl", "tlhk", "sam", "poker", "lieng", "xito", "xocdia", "roulette",
                             "tala", "maubinh", "bacay"}) {
        scrollIntoView(find(game));
        EXPECT_EQ(whyUnreachable(find(game)), "") << game;
    }
    scrollIntoView(find("tlmn"));
    EXPECT_FALSE(shows("loading_game_view"));
    EXPECT_THAT(requests("lobby.get_admin_message"), SizeIs(1));
    // Until the user info comes, a guest's nick is the account's name.
    EXPECT_EQ(requests("lobby.get_user_message").at(0).text("user_name"), account().name);
    snap("lobby");
}

TEST_F(Lobby, OpensNothingUntilTheGamesAreKnown) {
    // The hold is set before entering, because the game list comes with the entry.
    server().tap().hold("game_view");
    enter();
    EXPECT_TRUE(shows("loading_game_view"));
    tapAndSettle("jackpot_button");
    EXPECT_NE(controller<LobbyController>(), nullptr);
    // The point is given in the list's own coordinates and turned into a scene point, so the tap
    // needs no tile that can be found by name.
    tapAt(list()->toScene({30, 30}));
    EXPECT_FALSE(test::logged("CHOICE_GAME")) << "A tile that has not appeared takes no touch";
    snap("lobby_loading");

    server().tap().restore("game_view");
    EXPECT_TRUE(waitFor("sam"));
}

TEST_F(Lobby, FollowsTheServersOrderAndKeepsTaiXiuAsTileAndMiniGame) {
    servedLobby().offer({4, 99, 12, 15, 0, 7, 8, 11});
    enter();
    // The active list keeps the sent ids in the sent order, 99 included. The mini game list is
    // picked out of it, here 12 and 15.
    EXPECT_THAT(config::__LIST_ACTIVE_GAME_VIEW__, ElementsAre(4, 99, 12, 15, 0, 7, 8, 11));
    EXPECT_THAT(config::__LIST_ACTIVE_MINI_GAME__, ElementsAre(12, 15));
    EXPECT_LT(placeOf("poker").x, placeOf("taixiu").x);
    // Scene y grows upwards, so the greater y puts taixiu in a higher row than tala.
    EXPECT_GT(placeOf("taixiu").y, placeOf("tala").y);
    EXPECT_FALSE(shows("xeng"));
    snap("lobby_six_games");

    // In the first list 4 came before 0 and now 0 comes before 4, so tiles that stay must also
    // move. The id 4 is sent twice to show that a duplicate does no harm.
    offer({0, 10, 4, 4});
    EXPECT_LT(placeOf("tala").x, placeOf("poker").x);
    EXPECT_FALSE(shows("taixiu"));
    EXPECT_FALSE(shows("tlmn")) << "A removed tile does not come back";

    test::expectWarning("game");
    push("game_view");
    EXPECT_TRUE(shows("no_games"));
    snap("lobby_no_games");
}

TEST_F(Lobby, ScrollsWithoutOpeningAGameAndKeepsItsPlace) {
    enterWithAllGames();
    snap("lobby_all_games");
    const engine::Vec2 from = placeOf("poker");
    // The drag starts in the middle of a tile, where a touch that did not move would choose the
    // game.
    drag(from, from - engine::Vec2{500, 0});
    stepSeconds(3);
    EXPECT_FALSE(test::logged("CHOICE_GAME"));
    const float offset = list()->offset();
    EXPECT_GT(offset, 300);
    snap("lobby_scrolled");

    tapAndSettle("xito");
    EXPECT_TRUE(test::logged("(CHOICE_GAME_XI_TO, __XI_TO__)"));
    EXPECT_TRUE(test::logged("choose_xito_screen"));
    // The lobby must be gone here, or the offset compared after the return would only show that
    // nothing had moved.
    ASSERT_EQ(controller<LobbyController>(), nullptr);
    tapAndSettle("back_button");
    ASSERT_TRUE(waitFor("lobby_list_view_game"));
    EXPECT_NEAR(list()->offset(), offset, 1);
    EXPECT_THAT(requests(practice::builtin::join), SizeIs(1)) << "The lobby's room is joined once";
}

TEST_F(Lobby, RunsTheNoticeOffTheStripAndStartsItAgainAfterAPause) {
    enter();
    EXPECT_EQ(textOf("advertise_text"), practice::Lobby::notice);
    push("message_title", {{"admin_mesage", "Ngắn"}, {"link_ad", ""}});
    auto* text = dynamic_cast<engine::Widget*>(find("advertise_text"));
    const auto left = [&] { return text->boundsInParent().x; };
    const float start = left();
    stepSeconds(0.5f);
    // Half a second moves the text 50 to the left, a speed of 100 a second.
    EXPECT_NEAR(left(), start - 50, 2);

    ASSERT_TRUE(stepUntil([&] { return left() >= text->parent()->width(); }));
    const float restart = left();
    // The pause lies between the two steps: after 2.9 s the text has not moved, and at 4 s it has
    // gone 100, which is one second of running after three of rest.
    stepSeconds(2.9f);
    EXPECT_EQ(left(), restart);
    stepSeconds(1.1f);
    EXPECT_NEAR(left(), restart - 100, 6);
}

TEST_F(Lobby, CountsUpToTheJackpotOfTheHighestBet) {
    enter();
    // Pairs of a jackpot and the amount that the count starts from. 12'000 starts 5'000 lower,
    // 3'000 only 1'000 lower, 800 is shown at once, and a negative jackpot shows as 0.
    const std::pair<std::int64_t, std::int64_t> starts[] = {
        {12'000, 7'000}, {3'000, 2'000}, {800, 800}, {-5, 0}, {99'000'000, 98'995'000}};
    for (const auto& [jackpot, start] : starts) {
        // The bet of 100 has by far the larger jackpot, so the check fails if the largest jackpot
        // is taken in place of the highest bet's.
        pushJackpots({{100, 77'000'000}, {1000, jackpot}});
        EXPECT_NEAR(amountIn(textOf("husao_text")), start, 2) << jackpot;
    }

    pushJackpots({{1000, 1'100}});
    step(1010);
    EXPECT_EQ(textOf("husao_text"), "1.100");
    // An empty list of jackpots leaves the last amount standing.
    pushJackpots({});
    EXPECT_EQ(textOf("husao_text"), "1.100");

    pushJackpots({{1000, 9'876'543'210'000}});
    EXPECT_FALSE(shows("husao_text"));
    // The count starts at 9.876.543.205.000, and the last digit is left out because it may already
    // have moved on.
    EXPECT_THAT(textOf("husao_text_big"), testing::StartsWith("9.876.543.205.00"));
    snap("lobby_huge_jackpot");
}

TEST_F(Lobby, FollowsOnlyWebLinks) {
    enter();
    push("message_title", {{"admin_mesage", "Tin mới"}, {"link_ad", "https://example.org/tin"}});
    tap("advertise_button");
    tap("fan_page_button");
    EXPECT_THAT(openedUrls, ElementsAre("https://example.org/tin", "https://example.org/tin"));

    openedUrls.clear();
    test::expectWarning("no web address");
    // The text is not valid UTF-8 and is very long, and the link is no web address. The link of
    // the push before must not stay behind either, as both buttons then open nothing.
    push("message_title", {{"admin_mesage", std::string(20'000, '\xff')}, {"link_ad", "file:///etc/passwd"}});
    tap("advertise_button");
    tap("fan_page_button");
    test::allowWarning("admin_mesage");
    test::allowWarning("link_ad");
    push("message_title");
    tap("advertise_button");
    EXPECT_THAT(openedUrls, IsEmpty());
}

TEST_F(Lobby, IsBackInItsRoomWhenTaiXiuCannotOpen) {
    enterWithAllGames();
    // This is a copy, so clearing its screen changes nothing until replaceGame puts it in.
    game_model::GameRecord withoutScreen = game_model::recordOf(&game_model::GameType::__TAI_XIU__);
    withoutScreen.createScreen = nullptr;
    game_model::replaceGame(withoutScreen);
    tapAndSettle("taixiu");
    EXPECT_TRUE(test::logged("CHOICE_GAME_TAI_XIU"));
    EXPECT_THAT(joins(), ElementsAre("Room Tai Xiu"));
    EXPECT_TRUE(isIn(practice::lobbyRoom));
    EXPECT_FALSE(isIn("Room Tai Xiu"));
}

TEST_F(Lobby, RejoinsItsRoomWhenItWasLeftDuringTheTaiXiuJoin) {
    enterWithAllGames();
    server().tap().hold(practice::builtin::join);
    tap("taixiu");
    tapAndSettle("jackpot_button");
    server().tap().restore(practice::builtin::join);
    settle();
    // The late join must really have taken the player out of the lobby's room, or being in it at
    // the end would prove nothing.
    ASSERT_FALSE(isIn(practice::lobbyRoom));
    tapAndSettle("back_button");
    EXPECT_TRUE(isIn(practice::lobbyRoom));
}

TEST_F(Lobby, FitsBetweenTheBarsOfTheLowestScreen) {
    enter();
    resizeWindow({1200, 540});
    settle();
    const engine::Rect shelf = find("shelf")->boundsInScene();
    // The bottom bar's height serves as its upper edge, and the shelf must lie wholly between that
    // and the exit button.
    EXPECT_GT(shelf.y, find("lobbybottombar")->height());
    EXPECT_LT(shelf.y + shelf.height, find("exit_button")->boundsInScene().y);
    EXPECT_GE(find("jackpot_button")->boundsInScene().height, 56);
    snap("lobby_low");
}

TEST_F(Lobby, BackPanelClosesLogsOutAndQuits) {
    enter();
    tapAndSettle("exit_button");
    snap("lobby_back_panel");
    tapAndSettle("back_panel/stay_button");
    EXPECT_FALSE(shows("back_panel/button_bar"));

    tapAndSettle("exit_button");
    tapAndSettle("back_panel/log_out_button");
    EXPECT_NE(controller<ManageUserController>(), nullptr);
    EXPECT_EQ(controller<LobbyController>(), nullptr);
    EXPECT_THAT(server().sessions(), IsEmpty());

    enter();
    EXPECT_TRUE(shows("sam"));
    tapAndSettle("exit_button");
    // Opening the panel must not quit by itself; that is left to its quit button.
    EXPECT_FALSE(engine::mainLoop().quitting());
    tap("back_panel/quit_button");
    EXPECT_TRUE(engine::mainLoop().quitting());
}

} // namespace
