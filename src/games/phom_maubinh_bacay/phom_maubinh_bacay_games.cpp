// The records of Phỏm, Mậu binh and Ba cây, and of Chắn, which has no table in this client but keeps its
// attribution events.
#include "app/app_configuration.h"
#include "app/game_registry.h"
#include "app/game_type.h"
#include "games/phom_maubinh_bacay/bacay_controller.h"
#include "games/phom_maubinh_bacay/new_maubinh_controller.h"
#include "games/phom_maubinh_bacay/new_tala_controller.h"

namespace games {
namespace {

GameRoomController* createPhom(int seats) {
    return New_TaLa_Controller::create(seats);
}

GameRoomController* createMauBinh(int seats) {
    return New_MauBinh_Controller::create(seats);
}

/// Always six seats, whatever the room list says.
GameRoomController* createBaCay(int) {
    return BacayController::create();
}

} // namespace

void register_phom_maubinh_bacay() {
    using game_model::GameType;
    using game_model::registerGame;
    registerGame({.type = &GameType::__TA_LA__,
                  .createTable = createPhom,
                  .tile = {"tala", "choose_tala_screen"},
                  .analytics = {"TA_LA", "__TA_LA__"}});
    // No launcher stands at its table.
    registerGame({.type = &GameType::__MAU_BINH__,
                  .createTable = createMauBinh,
                  .miniGameLauncher = false,
                  .tile = {"maubinh", "choose_maubinh_screen"},
                  .analytics = {"MAU_BINH", "__MAU_BINH__"}});
    // Its start button may be set to start the match by itself.
    registerGame({.type = &GameType::__BA_CAY__,
                  .createTable = createBaCay,
                  .startsByItself = &app_configuration::__AUTO_BET_BACAY__,
                  .tile = {"bacay", "choose_bacay_screen"},
                  .analytics = {"BA_CAY", "__BA_CAY__"}});
    registerGame({.type = &GameType::__CHAN__, .analytics = {"CHAN", "__CHAN___"}});
}

} // namespace games
