// The ways in that every family's scenario takes.
#include "app/game_registry.h"
#include "lobby/mini_games/mini_games_hover_controller.h"
#include "net/requests.h"
#include "practice_server/lobby.h"
#include "scenarios/tables/game_scenario.h"
#include "screens/core/toast_controller.h"
#include "table/floating_game.h"
#include "ui/ui_parser.h"
#include "ui/view.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <optional>

namespace test {
namespace {

/// Floats in the place of Bầu cua, which has no board of its own yet.
class FloatingBoard : public GameRoomController, public FloatingGame {
public:
    FloatingBoard() {
        pugi::xml_document layout;
        layout.load_string(
            R"(<layout><layout hashkey="mini_main" scale_big="1" scale_mini="0.5"/></layout>)");
        setView(UIParser::parse(layout.first_child(), nullptr));
    }
    int gameId() const override { return game_model::GameType::__BAU_CUA__.id; }
    void onLinked() override { net::attach(this); }
    // Undoes onLinked() before the view closes, so that the network side no longer refers to a
    // controller that is going away.
    void onRemove() override {
        net::detach(this);
        ui::closeView(this);
    }
};

// moment() stays the same text here, so playWhile() would wait in vain for a move; these tests
// walk in and look, but do not play.
class Ways : public GameScenario {
protected:
    Ways() {
        server().tap().ignore("baucua.baucua_get_table_info");
        server().find<practice::Lobby>()->offerAll();
    }
    ~Ways() override {
        // The registry outlives a single test, so the record goes back for the next one. It is
        // empty when floatStandIn() was not called, and then there is nothing to restore.
        if (original_)
            game_model::replaceGame(*original_);
    }

    /// Once the client has registered its games.
    void floatStandIn() {
        // Keeps the untouched record before anything changes. The copy that replaces it differs
        // only in how its floating board is created.
        original_ = game_model::recordOf(&GameType::__BAU_CUA__);
        game_model::GameRecord board = *original_;
        board.floating.create = [](const std::string&) -> GameRoomController* {
            return engine::create<FloatingBoard>();
        };
        game_model::replaceGame(board);
    }

    std::string moment() override { return {}; }
    void move() override {}

private:
    std::optional<game_model::GameRecord> original_;
};

TEST_F(Ways, TheRoomListLeadsToATableAndItsLauncherOnToAFloatingGame) {
    arrive({mienNam, threeBots});
    ASSERT_TRUE(atTable());
    EXPECT_EQ(&followed(), &served(threeBots));
    EXPECT_TRUE(floatingGames().empty());
    sit(0);
    expectBalancesAgree();

    // Comes after arrive(), when the games are registered, and before the launcher opens the
    // board, which is when the new `create` is used.
    floatStandIn();
    openFromLauncher(GameType::__BAU_CUA__.id);
    ASSERT_EQ(floatingGames().size(), 1u);
    EXPECT_TRUE(session().isIn(*server().findRoom("Room Bau Cua")));
    EXPECT_TRUE(atTable());
}

using game_model::GameType;

/// The tables of every family, with the greeting toast that each shows on entry.
class GreetingToast : public Ways, public testing::WithParamInterface<const GameType*> {};

TEST_P(GreetingToast, AndTheMiniGamesIconStandClearOfEverySeat) {
    enter(GetParam(), threeBots);
    ASSERT_TRUE(atTable());
    step(5);
    ASSERT_FALSE(toast().empty());
    // Neither the toast nor the mini games' icon covers a seat, taken or free.
    int seen = 0;
    const auto expectClearOfSeats = [&](const engine::Node* cover, const char* what) {
        const engine::Rect box = cover->boundsInScene();
        for (int number = 1; number <= 9; ++number) {
            // Names such as "player_3" and "seat_3" are tried for each number, and those that a
            // family's table lacks are passed over. The pattern is a variable, so fmt needs
            // runtime() to accept it.
            for (const char* kind : {"player_{}", "seat_{}"}) {
                const std::string name = fmt::format(fmt::runtime(kind), number);
                const engine::Node* seat = ui::findOptional(&shownTable(), name);
                if (!seat || !seat->visibleInScene())
                    continue;
                ++seen;
                EXPECT_FALSE(box.overlaps(seat->boundsInScene())) << what << " over " << name;
            }
        }
    };
    expectClearOfSeats(ui::find(ToastController::getInstance(), "container"), "the toast");
    expectClearOfSeats(ui::find(controller<MiniGames_Hover_Controller>(), "hover"), "the icon");
    EXPECT_GE(seen, 4);
    snap(fmt::format("greeting_toast_{}", GetParam()->id));
}

INSTANTIATE_TEST_SUITE_P(, GreetingToast,
                         testing::Values(&GameType::__TIEN_LEN_MIEN_NAM__, &GameType::__POKER__,
                                         &GameType::__LIENG__, &GameType::__XI_TO__, &GameType::__XOC_DIA__,
                                         &GameType::__TA_LA__, &GameType::__BA_CAY__),
                         [](const testing::TestParamInfo<const GameType*>& info) {
                             // The id becomes the end of the test's name, which has to be unique
                             // and may hold only letters, digits and underscores.
                             return std::to_string(info.param->id);
                         });

} // namespace
} // namespace test
