// The lobby's games, and the ways to them.
#include "lobby/home/lobby_controller.h"

#include "app/analytics.h"
#include "app/app_configuration.h"
#include "app/device_info.h"
#include "app/game_registry.h"
#include "app/game_type.h"
#include "app/navigation.h"
#include "lobby/game_analytics.h"
#include "lobby/home/game_buttons.h"
#include "lobby/home/game_shelf.h"
#include "net/connection_controller.h"
#include "net/requests.h"
#include "platform/engine/core/log.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <algorithm>

namespace config = app_configuration;
using game_model::GameRecord;

namespace {

constexpr const char* gameList = "lobby_list_view_game";
constexpr int layoutPasses = 4;

/// Where the last lobby's list was when the player chose a game.
engine::Vec2 _last_scroll_position;

// Floating alone does not make a mini game, and an id without a record is not one either.
bool isMiniGame(const GameRecord* game) {
    return game && game->floats() && game->floating.isMiniGame;
}

/// Rewrites the configuration's lists, and gives the games that get a tile.
std::vector<int> takeOffer(const std::vector<int>& offered) {
    // Suppose 1, 2 and 3 are offered, the client has 1 and 3, and 3 is a mini game without a
    // screen of its own. The view list then holds all three, the mini-game list holds 3, and only
    // 1 gets a tile.
    config::__LIST_ACTIVE_GAME_VIEW__ = offered;
    // Emptied first, since the loop appends: a second reply would otherwise list the mini games
    // twice.
    config::__LIST_ACTIVE_MINI_GAME__.clear();
    std::vector<int> shown;
    for (const int id : offered) {
        if (std::ranges::count(config::__LIST_ACTIVE_ID_GAME_CLIENT__, id) == 0)
            continue;
        const GameRecord* game = game_model::gameRecord(id);
        if (isMiniGame(game))
            config::__LIST_ACTIVE_MINI_GAME__.push_back(id);
        // A mini game has a tile only when it has a room of its own as well, as Tài xỉu has.
        if (!isMiniGame(game) || game->leads == GameRecord::Leads::OwnScreen)
            shown.push_back(id);
    }
    return shown;
}

} // namespace

// Each tile reports to "touch_" and its name. The tap keeps a pointer to the game's record, so the
// records must outlive the screen. Where the game leads is looked up at the tap.
void LobbyController::bindGameButtons() {
    for (const GameRecord* game : gameButtons()) {
        ui::onTap(this, std::string("touch_") + game->tile.name, [this, game] {
            switch (game->leads) {
            case GameRecord::Leads::RoomList:
            case GameRecord::Leads::OwnScreen:
                return on_gamebutton_touch(*game);
            case GameRecord::Leads::CoinAndChipList:
                return on_new_gamebutton_touch(*game);
            case GameRecord::Leads::SlotChooser:
                return on_minigamebutton_touch();
            }
        });
    }
}

void LobbyController::on_game_view(const connection_object& reply) {
    if (engine::Node* loading = ui::findOptional(this, "loading_game_view"))
        loading->setVisible(false);
    const std::vector<int> shown = takeOffer(*reply.getIntArray(extparamskey::__GAME__));
    navigation::addJackpotBanner(this, false);
    // Tiles left out here are gone from this screen, so a later reply that offers such a game
    // again does not bring its tile back.
    game_shelf::show(this, shown);
    // The layout has to be worked out before the list can jump to its old place. That happens on
    // the first reply only: the exchange gives the flag's former value, and later replies leave
    // the player's scrolling alone.
    ui::refresh(layoutPasses);
    // Only now is the list long enough to be scrolled.
    if (!std::exchange(game_view_received, true))
        restoreScrollPosition();
}

void LobbyController::on_gamebutton_touch(const GameRecord& game) {
    // The choice is reported even when the tap comes too early to open anything.
    game_analytics::reportChoice(game.type);
    if (game.tile.screenName)
        __log_game_screen(game.tile.screenName);
    if (!game_view_received)
        return;
    // Saved outside the object, because the lobby that the player comes back to may be a new one.
    // A game with a room of its own opens nothing yet: the join is sent, and on_join_room_input
    // opens the screen when the room is granted.
    saveScrollPosition();
    if (game.leads == GameRecord::Leads::OwnScreen && game.ownRoom.name)
        net::send<join_room_input>(this, *game.ownRoom.name);
    else if (game.leads == GameRecord::Leads::OwnScreen)
        engine::log::warning("The game {} names no room of its own", game.type->code);
    else
        navigation::showRoomList(this, game.type);
}

void LobbyController::on_new_gamebutton_touch(const GameRecord& game) {
    if (!game_view_received)
        return;
    saveScrollPosition();
    navigation::showRoomList(this, game.type);
}

// The chooser opens without saving the list's position.
void LobbyController::on_minigamebutton_touch() {
    if (game_view_received)
        navigation::showSlotChooser(this);
}

void LobbyController::saveScrollPosition() {
    _last_scroll_position = ui::find<CustomUIListView>(this, gameList)->innerPosition();
}

void LobbyController::restoreScrollPosition() {
    // The inner position runs against the scrolling: a list scrolled by 300 has x at -300, and the
    // sign is turned to jump to 300.
    ui::find<CustomUIListView>(this, gameList)->jumpTo(-_last_scroll_position.x);
}

void LobbyController::enterLobbyRoom() {
    auto* connection = ConnectionController::getInstance();
    // True only while an answer for the lobby's room is awaited. A player already in the room gets
    // no such answer, so the user info is requested directly.
    joiningLobbyRoom_ = !connection->hasJoined(config::__LOBBY_ROOM__);
    if (joiningLobbyRoom_)
        net::send<join_room_input>(this, config::__LOBBY_ROOM__);
    else
        connection->get_user_info();
}

void LobbyController::on_join_room_input(const join_room_output& result) {
    // The server refuses the lobby's room to a player who is still in it, and who needs the games all the
    // same.
    if (result.success ? result.roomName == config::__LOBBY_ROOM__ : joiningLobbyRoom_) {
        joiningLobbyRoom_ = false;
        ConnectionController::getInstance()->get_user_info();
    } else if (const GameRecord* game = game_model::gameWithOwnRoom(result.roomName);
               result.success && game) {
        openOwnScreen(*game, result.roomId);
    }
}

void LobbyController::openOwnScreen(const GameRecord& game, int roomId) {
    GameRoomController* room = game_model::createScreen(game.type);
    // Without a screen for the game the lobby stays, and makes sure of its own room again.
    if (!room)
        return enterLobbyRoom();

    // The lobby takes the room first, as it is the sender of the table request. The new screen
    // gets the same id before it is swapped in, so it starts out bound to the room.
    updateRoomId(roomId, false);
    net::sendToRoom(this, game.ownRoom.group, cmd::__GET_TABLE_INFO__);
    room->updateRoomId(roomId, false);
    ui::swapScreen(this, room);
    // Replaces the AllowSleep that the lobby set in init. Nothing after the swap touches a member
    // of this screen.
    DeviceInfo::setDeviceScreenMode(DeviceInfo::KeepScreenOn);
}
