#include "openers/stand_in_games.h"

#include "app/game_registry.h"
#include "app/game_type.h"
#include "net/requests.h"
#include "shell/game_families.h"
#include "shell/shell_screens.h"
#include "table/floating_game.h"
#include "ui/ui_parser.h"
#include "ui/view.h"

#include <fmt/core.h>
#include <pugixml.hpp>

using game_model::GameType;

// The outer layout becomes the view and mini_main a child of it, which can be looked up by its
// key. The two scales are the sizes that a floating game takes in front and behind.
StandInGame::StandInGame(std::string description) : description(std::move(description)) {
    pugi::xml_document layout;
    layout.load_string(R"(<layout><layout hashkey="mini_main" scale_big="1.25" scale_mini="0.5"/></layout>)");
    setView(UIParser::parse(layout.first_child(), nullptr));
}

void StandInGame::onLinked() {
    net::attach(this);
}

// Undoes onLinked(): the controller is detached from the net before its view is closed.
void StandInGame::onRemove() {
    net::detach(this);
    ui::closeView(this);
}

namespace {

using game_model::GameRecord;

// Adds the base that makes a game count as floating, with the id that it is known by.
class FloatingStandIn : public StandInGame, public FloatingGame {
public:
    FloatingStandIn(std::string description, int id) : StandInGame(std::move(description)), id_(id) {}
    int gameId() const override { return id_; }

private:
    int id_;
};

/// The client's own screens, without the jackpot banner.
class ScreensWithoutBanner : public ShellScreens {
public:
    void addJackpotBanner(Controller*, bool) override {}
};

// Works on a copy, so a change takes effect only through replaceGame(). Fields that the callback
// leaves alone keep what the client registered.
void standIn(const GameType& game, void (*change)(GameRecord& record)) {
    GameRecord record = game_model::recordOf(&game);
    change(record);
    game_model::replaceGame(record);
}

} // namespace

void installStandInGames() {
    // Has to come first, since standIn() starts from records that are already registered.
    games::registerFamilies();
    // Tai xiu is replaced twice, as a full screen and as a floating game, and the descriptions
    // tell which of the two was opened.
    standIn(GameType::__TAI_XIU__, [](GameRecord& record) {
        record.createScreen = []() -> GameRoomController* { return engine::create<StandInGame>("tai xiu"); };
        record.floating.create = [](const std::string&) -> GameRoomController* {
            return engine::create<FloatingStandIn>("mini tai xiu", GameType::__TAI_XIU__.id);
        };
    });
    standIn(GameType::__SLOT_MACHINE__, [](GameRecord& record) {
        record.createMachine = [](int money, int bet, int machine) -> GameRoomController* {
            return engine::create<StandInGame>(fmt::format("slot {} {} {}", money, bet, machine));
        };
    });
    standIn(GameType::__XENG__, [](GameRecord& record) {
        record.floating.create = [](const std::string&) -> GameRoomController* {
            return engine::create<StandInGame>("xeng");
        };
    });
    standIn(GameType::__BAU_CUA__, [](GameRecord& record) {
        record.floating.create = [](const std::string&) -> GameRoomController* {
            return engine::create<FloatingStandIn>("bau cua", GameType::__BAU_CUA__.id);
        };
    });
    standIn(GameType::__MINI_POKER__, [](GameRecord& record) {
        record.floating.create = [](const std::string& roomName) -> GameRoomController* {
            return engine::create<FloatingStandIn>("mini poker in " + roomName, GameType::__MINI_POKER__.id);
        };
    });
    navigation::install(std::make_unique<ScreensWithoutBanner>());
}
