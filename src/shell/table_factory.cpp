// Builds a table with everything that lies over it, in the place of a room list.

#include "app/app_string.h"
#include "app/app_utils.h"
#include "app/device_info.h"
#include "app/game_registry.h"
#include "app/game_type.h"
#include "lobby/mini_games/mini_games_hover_controller.h"
#include "lobby/rooms/table_record.h"
#include "lobby/table_shell/chat_controller.h"
#include "lobby/table_shell/in_game_panel_controller.h"
#include "lobby/table_shell/start_game_controller.h"
#include "net/requests.h"
#include "shell/shell_screens.h"
#include "table/in_game_panel_delegate.h"
#include "ui/prepared_layouts.h"
#include "ui/view.h"

#include <fmt/core.h>

#include <map>

namespace {

using game_model::GameType;
using game_model::recordOf;

bool hostStartsMatches(const GameType* game) {
    return recordOf(game).hostStartsMatches;
}

bool showsJackpot(const GameType* game) {
    return recordOf(game).jackpotBanner;
}

// Joins the word for a table, the title and the fee: a title of 7 gives that word, then "7 : " and
// the fee in its display form.
std::string tableLine(const game_model::Table& listed) {
    return fmt::format("{} {} : {}", app_string::text("config/ingamepanel.plist", "TABLE"), listed.title,
                       app_utils::checkDisplayMoney(listed.table_fee));
}

/// For each game, the layouts that its last table to open built, outermost first.
std::map<int, std::vector<std::string>>& layoutsOfTables() {
    // Allocated once and never freed, so the map remains usable even while other statics are
    // destroyed at exit.
    static auto* const kept = new std::map<int, std::vector<std::string>>;
    return *kept;
}

// Gives the controller its room before it is linked, and returns it so that the call can stand
// inside the attaching one.
template <class T>
T* inRoom(T* controller, int roomId) {
    controller->updateRoomId(roomId, false);
    return controller;
}

} // namespace

// `roomList` must still have a parent, which becomes the parent of the table and the panel. The
// list closes only at the end, so if no table can be made it simply stays open.
void ShellScreens::showTable(Controller* roomList, const GameType* game, const game_model::Table& listed,
                             int roomId, navigation::RoomList from) {
    std::vector<std::string> layouts;
    // From here the layouts that get built are noted in the local vector. Both ways out must stop
    // this with a null, or the recorder would keep a pointer to a vector that is gone.
    prepared_layouts::record(&layouts);
    GameRoomController* table = game_model::createTable(game, listed.max_player);
    if (!table) {
        prepared_layouts::record(nullptr);
        return;
    }
    const bool plain = from == navigation::RoomList::Plain;
    Controller* root = roomList->getParent();
    engine::Node* stage = root->getView();

    // The table is linked first, so that it hears every reply before the controllers around it.
    ui::attach(root, inRoom(table, roomId));
    // Sent after the table is linked, so that the table is there to hear the answer.
    if (plain)
        net::sendToRoom(table, cmd::__GAME__, cmd::__GET_TABLE_INFO__);

    // The panel hangs on the root beside the table, so it does not close with it; showRoomList
    // closes it separately.
    auto* panel = inRoom(InGamePanelController::create(table, game), roomId);
    root->addSubController(panel);
    // Null when this kind of table does not implement the delegate.
    panel->setDelegate(dynamic_cast<InGamePanelDelegate*>(table));
    panel->neverShowInvite(!recordOf(game).invitations);
    panel->set_table_name(tableLine(listed));
    panel->set_game_name(plain ? GameType::getGameName(game->id) : "");

    // From the back to the front
    if (hostStartsMatches(game))
        ui::attach(panel, inRoom(StartGameController::create(game), roomId), stage);
    ui::attach(table, inRoom(ChatController::create(), roomId), stage);
    // The view is added only now, apart from its controller, so that it lies over the start view
    // and the chat but under the banner and the launcher.
    stage->addChild(panel->getView());
    if (plain && showsJackpot(game))
        navigation::addJackpotBanner(table, true);
    if (recordOf(game).miniGameLauncher)
        ui::attach(table, MiniGames_Hover_Controller::create(), stage);

    // Recording ends before the vector is moved away, since the recorder points at it. The new
    // list replaces the one from the game's previous table.
    prepared_layouts::record(nullptr);
    layoutsOfTables()[game->id] = std::move(layouts);
    ui::closeScreen(roomList);
    ui::refresh();
    DeviceInfo::setDeviceScreenMode(DeviceInfo::KeepScreenOn);
}

void ShellScreens::prepareTable(const GameType* game) {
    // A null game is looked up as -1. A game that has had no table yet is not found either, and
    // nothing is prepared.
    const auto found = layoutsOfTables().find(game ? game->id : -1);
    if (found != layoutsOfTables().end())
        prepared_layouts::prepare(found->second);
}
