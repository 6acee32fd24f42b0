// The records of Tài xỉu, which has a room and screen of its own and floats as well, and of Bầu cua.
#include "app/app_configuration.h"
#include "app/game_registry.h"
#include "app/game_type.h"
#include "games/dice/bau_cua_board.h"
#include "games/dice/tai_xiu_controllers.h"
#include "net/cmd.h"

namespace games {
namespace {

GameRoomController* createTaiXiu() {
    return TaiXiu_Controller::create();
}

// The string that each floating factory is handed goes unused here: neither floating board's
// creation depends on it.
GameRoomController* createMiniTaiXiu(const std::string&) {
    return MiniTaiXiu_TaiXiu_Controller::create();
}

GameRoomController* createBauCua(const std::string&) {
    return TomCuaCaController::create();
}

} // namespace

// Each record uses designated initializers, so a field left out keeps its default, and the fields
// that are given must stay in the order in which GameRecord declares them.
void register_dice() {
    using game_model::GameRecord;
    using game_model::GameType;
    using game_model::registerGame;
    // One record carries two boards: createScreen with ownRoom for the full screen, and floating
    // with its own play command, group and first request. The two absentAs texts differ so that
    // the screen and the floating board can be told apart.
    registerGame({.type = &GameType::__TAI_XIU__,
                  .createScreen = createTaiXiu,
                  .absentAs = "Tài xỉu",
                  .leads = GameRecord::Leads::OwnScreen,
                  .ownRoom = {&app_configuration::__TAI_XIU_ROOM__, cmd::__TAI_XIU__},
                  .jackpotBanner = false,
                  .floating = {.playCommand = cmd::__PLAY_TAIXIU__,
                               .create = createMiniTaiXiu,
                               .acceptsEveryRoom = false,
                               .group = cmd::__MINIGAME_TAIXIU__,
                               .firstRequest = cmd::__MINIGAME_TAIXIU_GET_TABLE_INFO__,
                               .ringPicture = "icon-tai-xiu.png",
                               .absentAs = "floating Tài xỉu"},
                  .tile = {"taixiu"},
                  .analytics = {"TAI_XIU", "__TAI_XIU__"}});
    // Bầu cua is given a floating part alone; its screen, own room, tile and analytics stay at
    // their defaults.
    registerGame({.type = &GameType::__BAU_CUA__,
                  .floating = {.playCommand = cmd::__PLAY_BAUCUA__,
                               .create = createBauCua,
                               .group = cmd::__BAUCUA__,
                               .firstRequest = cmd::__BAUCUA_GET_TABLE_INFO__,
                               .ringPicture = "icon-bau-cua-ca.png",
                               .absentAs = "Bầu cua"}});
}

} // namespace games
