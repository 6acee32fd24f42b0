// Builds a table with everything that lies over it, in the place of a room list.

#include "app/app_string.h"
#include "app/app_utils.h"
#include "app/device_info.h"
#include "app/game_type.h"
#include "app/navigation.h"
#include "games/tienlen/sam_controller.h"
#include "games/tienlen/tldl_controller.h"
#include "games/tienlen/tlhk_controller.h"
#include "games/tienlen/tlmn_controller.h"
#include "lobby/mini_games/mini_games_hover_controller.h"
#include "lobby/rooms/table_record.h"
#include "lobby/table_shell/chat_controller.h"
#include "lobby/table_shell/in_game_panel_controller.h"
#include "lobby/table_shell/start_game_controller.h"
#include "net/requests.h"
#include "shell/absent.h"
#include "table/in_game_panel_delegate.h"
#include "ui/view.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace navigation {
namespace {

using game_model::GameType;
using Creator = GameRoomController* (*)(int seats);

template <class T>
GameRoomController* create(int seats) {
    if constexpr (requires { T::create(seats); })
        return T::create(seats);
    else
        return T::create();
}

/// A new game adds its line here.
const std::map<const GameType*, Creator> creators{
    {&GameType::__TIEN_LEN_DEM_LA__, create<TLDL_Controller>},
    {&GameType::__TIEN_LEN_MIEN_NAM__, create<TLMN_Controller>},
    {&GameType::__TIEN_LEN_HONG_KONG__, create<TLHK_Controller>},
    {&GameType::__SAM__, create<Sam_Controller>},
};

GameRoomController* createTable(const GameType* game, int seats) {
    const auto creator = creators.find(game);
    return creator == creators.end() ? absent(game->code + " table") : creator->second(seats);
}

bool isOneOf(const GameType* game, std::initializer_list<const GameType*> games) {
    return std::ranges::find(games, game) != games.end();
}

bool hostStartsMatches(const GameType* game) {
    return !isOneOf(
        game, {&GameType::__POKER__, &GameType::__LIENG__, &GameType::__XI_TO__, &GameType::__XOC_DIA__});
}

bool showsJackpot(const GameType* game) {
    return !isOneOf(game, {&GameType::__TAI_XIU__, &GameType::__SLOT_MACHINE__});
}

std::string tableLine(const game_model::Table& listed) {
    return fmt::format("{} {} : {}", app_string::text("config/ingamepanel.plist", "TABLE"), listed.title,
                       app_utils::checkDisplayMoney(listed.table_fee));
}

template <class T>
T* inRoom(T* controller, int roomId) {
    controller->updateRoomId(roomId, false);
    return controller;
}

} // namespace

void showTable(Controller* roomList, const GameType* game, const game_model::Table& listed, int roomId,
               RoomList from) {
    GameRoomController* table = createTable(game, listed.max_player);
    if (!table)
        return;
    const bool plain = from == RoomList::Plain;
    Controller* root = roomList->getParent();
    engine::Node* stage = root->getView();

    // The table is linked first, so that it hears every reply before the controllers around it.
    ui::attach(root, inRoom(table, roomId));
    if (plain)
        net::sendToRoom(table, cmd::__GAME__, cmd::__GET_TABLE_INFO__);

    auto* panel = inRoom(InGamePanelController::create(table, game), roomId);
    root->addSubController(panel);
    panel->setDelegate(dynamic_cast<InGamePanelDelegate*>(table));
    panel->neverShowInvite(game == &GameType::__XOC_DIA__);
    panel->set_table_name(tableLine(listed));
    panel->set_game_name(plain ? GameType::getGameName(game->id) : "");

    // From the back to the front
    if (hostStartsMatches(game))
        ui::attach(panel, inRoom(StartGameController::create(game), roomId), stage);
    ui::attach(table, inRoom(ChatController::create(), roomId), stage);
    stage->addChild(panel->getView());
    if (plain && showsJackpot(game))
        addJackpotBanner(table, true);
    if (game != &GameType::__MAU_BINH__)
        ui::attach(table, MiniGames_Hover_Controller::create(), stage);

    ui::close(roomList);
    ui::refresh();
    DeviceInfo::setDeviceScreenMode(DeviceInfo::KeepScreenOn);
}

} // namespace navigation
