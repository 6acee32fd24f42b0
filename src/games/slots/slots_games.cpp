// The records of the slot machine, Xèng and mini poker.
#include "app/game_registry.h"
#include "app/game_type.h"
#include "games/slots/minipoker_controller.h"
#include "games/slots/no_hu_controller.h"
#include "games/slots/slot_controller.h"
#include "games/slots/xeng_controller.h"
#include "net/cmd.h"

namespace games {
namespace {

GameRoomController* createSlotMachine(int money, int bet, int machine) {
    return SlotController::create(money == REAL_MONEY ? REAL_MONEY : FREE_MONEY, bet,
                                  static_cast<SlotGameType>(machine));
}

Controller* createBanner(bool atTable) {
    return NoHu_Controller::create(atTable);
}

GameRoomController* createXeng(const std::string&) {
    return engine::createAndInit<XengController>();
}

GameRoomController* createMiniPoker(const std::string& roomName) {
    return MinipokerController::create(roomName);
}

} // namespace

void register_slots() {
    using game_model::GameRecord;
    using game_model::GameType;
    using game_model::registerGame;
    // A screen of its own, which only its chooser opens: the launcher's ring asks for it and floats nothing.
    registerGame({.type = &GameType::__SLOT_MACHINE__,
                  .createMachine = createSlotMachine,
                  .createJackpotBanner = createBanner,
                  .absentAs = "slot machine",
                  .leads = GameRecord::Leads::SlotChooser,
                  .jackpotBanner = false,
                  .floating = {.playCommand = cmd::__PLAY_SLOT_MACHINE__,
                               .isMiniGame = false,
                               .ringPicture = "icon-mini777.png"},
                  .tile = {"slot_machine"},
                  .analytics = {"SLOT_MACHINE", "__SLOT_MACHINE__"}});
    // It floats beside the launcher, over the whole screen. Like the other floating games it joins its room
    // leaving none, so that a player at a table keeps the seat.
    registerGame({.type = &GameType::__XENG__,
                  .leads = GameRecord::Leads::SlotChooser,
                  .floating = {.playCommand = cmd::__PLAY_XENG__,
                               .create = createXeng,
                               .group = cmd::__XENG__,
                               .firstRequest = cmd::__XENG_GET_TABLE_INFO__,
                               .inLauncherView = false,
                               .ringPicture = "icon-minixeng.png",
                               .absentAs = "Xèng"},
                  .tile = {"xeng"},
                  .analytics = {"XENG", "__XENG__"}});
    // It asks for its table by itself.
    registerGame({.type = &GameType::__MINI_POKER__,
                  .floating = {.playCommand = cmd::__MINIPOKER_PLAY__,
                               .create = createMiniPoker,
                               .ringPicture = "icon_minipoker.png",
                               .absentAs = "mini poker"}});
}

} // namespace games
