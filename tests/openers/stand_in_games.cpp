// Defines every function of shell/navigation_games.cpp, which the linker therefore leaves out of this
// program.
#include "openers/stand_in_games.h"

#include "app/game_type.h"
#include "app/navigation.h"
#include "net/requests.h"
#include "table/floating_game.h"
#include "ui/ui_parser.h"
#include "ui/view.h"

#include <fmt/core.h>
#include <pugixml.hpp>

using game_model::GameType;

StandInGame::StandInGame(std::string description) : description(std::move(description)) {
    pugi::xml_document layout;
    layout.load_string(R"(<layout><layout hashkey="mini_main" scale_big="1.25" scale_mini="0.5"/></layout>)");
    setView(UIParser::parse(layout.first_child(), nullptr));
}

void StandInGame::onLinked() {
    net::attach(this);
}

void StandInGame::onRemove() {
    net::detach(this);
    ui::closeView(this);
}

namespace {

class FloatingStandIn : public StandInGame, public FloatingGame {
public:
    FloatingStandIn(std::string description, int id) : StandInGame(std::move(description)), id_(id) {}
    int gameId() const override { return id_; }

private:
    int id_;
};

} // namespace

namespace navigation {

void addJackpotBanner(Controller*, bool) {}

GameRoomController* createTaiXiu() {
    return engine::create<StandInGame>("tai xiu");
}

GameRoomController* createSlotMachine(int money, int bet, int machine) {
    return engine::create<StandInGame>(fmt::format("slot {} {} {}", money, bet, machine));
}

GameRoomController* createXeng() {
    return engine::create<StandInGame>("xeng");
}

GameRoomController* createMiniTaiXiu() {
    return engine::create<FloatingStandIn>("mini tai xiu", GameType::__TAI_XIU__.id);
}

GameRoomController* createBauCua() {
    return engine::create<FloatingStandIn>("bau cua", GameType::__BAU_CUA__.id);
}

GameRoomController* createMiniPoker(const std::string& roomName) {
    return engine::create<FloatingStandIn>("mini poker in " + roomName, GameType::__MINI_POKER__.id);
}

} // namespace navigation
