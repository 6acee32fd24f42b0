/*
 * Exercises the floating launcher icon and the ring of mini games that it opens. `addLauncher`
 * swaps the launcher for a new one, so a test sets the active list first, and can also see what
 * outlives the old one. `choose` opens the ring and taps a game, whose request then drives the
 * busy mark.
 */
#include "scenarios/lobby/lobby_scenario.h"

#include "lobby/mini_games/mini_games_hover_controller.h"
#include "ui/view.h"

namespace {

using engine::Vec2;
using testing::SizeIs;

class Launcher : public test::LobbyScenario {
protected:
    void addLauncher() {
        ui::close(controller<MiniGames_Hover_Controller>());
        ui::openPopup(root(), MiniGames_Hover_Controller::create());
        step();
    }
    Vec2 icon() { return find("hover")->position(); }
    engine::Node* ring() { return ui::find(controller<MiniGames_Hover_Controller>(), "buttons_mini_game"); }
    void dragIconBy(Vec2 offset) {
        drag(icon(), icon() + offset);
        settle();
    }
    void choose(int gameId) {
        tapAndSettle("hover");
        tap(ring()->childTagged(gameId));
        settle();
    }
};

TEST_F(Launcher, IsDraggedWithinTheScreenAndRemembersItsPlace) {
    enter();
    addLauncher();
    const Vec2 start = icon();
    dragIconBy({-300, 100});
    EXPECT_LT(distance(icon(), start + Vec2{-300, 100}), 1);
    EXPECT_EQ(ring()->scaleX(), 0);

    // A short drag does both: 30 units move the icon and open the ring, while the drag of about
    // 316 before it only moved the icon.
    dragIconBy({-30, 0});
    EXPECT_NEAR(icon().x, start.x - 330, 1);
    EXPECT_EQ(ring()->scaleX(), 1) << "A short drag is a tap as well";
    snap("launcher_empty_ring");

    // Dropped outside the screen, the icon is held half its size from both edges.
    drag(icon(), {-200, -200});
    settle();
    const Vec2 corner{find("hover")->width() / 2, find("hover")->height() / 2};
    EXPECT_EQ(icon(), corner);
    EXPECT_EQ(ring()->scaleX(), 0);
    addLauncher();
    EXPECT_EQ(icon(), corner);

    dragIconBy({0, 2000});
    resizeWindow({1200, 540});
    settle();
    EXPECT_EQ(icon().y, 540 - corner.y);
}

TEST_F(Launcher, RingsTheGamesFromTheLeftOverTheTop) {
    enter();
    app_configuration::__LIST_ACTIVE_MINI_GAME__ = {12, 16, 23, 19};
    addLauncher();
    tapAndSettle("hover");
    // Each place lies 120 from the point (200, 200), a quarter turn apart: left, top, right,
    // bottom in list order.
    const std::pair<int, Vec2> places[] = {
        {12, {80, 200}}, {16, {200, 320}}, {23, {320, 200}}, {19, {200, 80}}};
    for (const auto& [game, place] : places)
        EXPECT_LT(distance(ring()->childTagged(game)->position(), place), 1) << game;
    snap("launcher_ring");
    tapAndSettle("hover");
    EXPECT_EQ(ring()->scaleX(), 0);
}

TEST_F(Launcher, BusyMarkEndsHoweverTheRequestDoes) {
    enter();
    app_configuration::__LIST_ACTIVE_MINI_GAME__ = {16, 23, 99};
    addLauncher();
    choose(99);
    EXPECT_FALSE(shows("busy_mark"));
    choose(16);
    EXPECT_TRUE(isIn("Room Slot Machine"));
    EXPECT_FALSE(shows("busy_mark")) << "Joined, with nothing to open";

    server().findRoom("Room Bau Cua")->capacity = 0;
    choose(23);
    EXPECT_FALSE(shows("busy_mark")) << "Refused";

    // The server now keeps silent, so the mark stays until the bare push answers in its place. The
    // `choose(23)` after that gets no answer at all, and the mark must go by itself.
    server().tap().ignore("lobby.play_baucua");
    choose(23);
    EXPECT_TRUE(shows("busy_mark"));
    snap("launcher_busy");
    test::expectWarning("room_name");
    push("play_baucua");
    EXPECT_FALSE(shows("busy_mark")) << "Answered without a room";

    choose(23);
    EXPECT_TRUE(stepUntil([this] { return !shows("busy_mark"); }, 20)) << "Never answered";
    EXPECT_THAT(requests("lobby.play_baucua"), SizeIs(3));
}

} // namespace
