#include "app/settings.h"
#include "scenarios/rooms/room_scenario.h"

namespace test {
namespace {

using engine::Vec2;

/// A board that floats over the table, the widget that its felt drags, its close button, and a point of the
/// felt near that button, beside the node `grip`.
struct Board {
    const char* name;
    const game_model::GameType* game;
    const char* dragged;
    const char* close;
    const char* grip;
    Vec2 gripOffset;
};

std::ostream& operator<<(std::ostream& out, const Board& board) {
    return out << board.name;
}

class FloatingBoards : public RoomScenario, public testing::WithParamInterface<Board> {
protected:
    void SetUp() override {
        Settings::getInstance()->setFirstTimeMinipoker(false);
        enter(underWay);
        openFromLauncher(GetParam().game->id);
        ASSERT_EQ(floatingGames().size(), 1u);
        settle();
    }

    engine::Node* close() const { return find(GetParam().close); }
    Vec2 boardCentre() const { return find(GetParam().dragged)->boundsInScene().center(); }
    Vec2 grip() const { return find(GetParam().grip)->boundsInScene().center() + GetParam().gripOffset; }
    Vec2 windowCentre() const { return Vec2{visibleSize().width, visibleSize().height} * 0.5f; }

    void expectCloseWithinReach(const char* after) {
        EXPECT_TRUE(fitsScreen(close())) << after;
        EXPECT_EQ(whyUnreachable(close()), "") << after;
    }
    /// Drags from the point far past the window's edge, where a held mouse button may go.
    void dragFar(Vec2 from, Vec2 direction) {
        drag(from, from + direction * 3 * visibleSize().width, 0.5f);
        settle();
    }
};

TEST_P(FloatingBoards, KeepTheirCloseButtonAndAGripInTheWindowHoweverFarTheyAreDragged) {
    // A short drag is followed to the point.
    const Vec2 start = boardCentre();
    drag(grip(), grip() + Vec2{-40, -30});
    settle();
    EXPECT_NEAR(boardCentre().x - start.x, -40, 2);
    EXPECT_NEAR(boardCentre().y - start.y, -30, 2);

    for (const Vec2 direction : {Vec2{1, 1}, Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}}) {
        dragFar(grip(), direction);
        expectCloseWithinReach("a drag far away");
        // What is left of it in the window drags it back.
        const Vec2 held = grip();
        ASSERT_TRUE(engine::Rect::of(visibleSize()).contains(held));
        const Vec2 before = boardCentre();
        drag(held, windowCentre());
        settle();
        EXPECT_NEAR(distance(boardCentre() - before, windowCentre() - held), 0, 2);
    }

    dragFar(grip(), {1, 1});
    resizeWindow({900, 405});
    settle();
    expectCloseWithinReach("a smaller window");
    snap(std::string("floating_") + GetParam().name + "_kept_in_reach");
    tap(close());
    settle();
    EXPECT_TRUE(floatingGames().empty());
}

INSTANTIATE_TEST_SUITE_P(
    , FloatingBoards,
    testing::Values(
        Board{"tai_xiu", &game_model::GameType::__TAI_XIU__, "mini_main", "exit_button", "PlayerMoney", {}},
        Board{"bau_cua",
              &game_model::GameType::__BAU_CUA__,
              "mini_main",
              "close_button",
              "history_button",
              {-50, 0}},
        Board{"mini_poker",
              &game_model::GameType::__MINI_POKER__,
              "layout_main",
              "close_button",
              "close_button",
              {-100, 15}}),
    [](const testing::TestParamInfo<Board>& info) { return info.param.name; });

} // namespace
} // namespace test
