/*
 * Opens a floating mini game in two stages: open() sends the game's play command through the
 * PlayRequest, and listen() shows the board once that request hands back a successful join. In
 * between, game_id remembers which game is on its way. The owner has to pass on its messages and
 * its update() calls, or a request can neither finish nor time out.
 */
#include "lobby/mini_games/mini_game_opener.h"

#include "app/app_configuration.h"
#include "app/device_info.h"
#include "app/game_registry.h"
#include "app/game_type.h"
#include "net/game_room_controller.h"
#include "net/requests.h"
#include "table/floating_game.h"
#include "ui/view.h"

#include <algorithm>

using game_model::GameRecord;

namespace {

/// Null for a game that does not float.
const GameRecord::Floating* findMiniGame(int gameId) {
    const GameRecord* game = game_model::gameRecord(gameId);
    return game && game->floats() ? &game->floating : nullptr;
}

} // namespace

bool isMiniGameActive(int gameId) {
    return std::ranges::count(app_configuration::__LIST_ACTIVE_MINI_GAME__, gameId) > 0;
}

void MiniGameOpener::open(int gameId) {
    const GameRecord::Floating* game = findMiniGame(gameId);
    if (!game || __mini_game_is_playing(owner_, gameId))
        return;
    // Stored only after the check above, so show() and container() can look the record up again
    // without a null check.
    game_id = gameId;
    request_.send(game->playCommand,
                  game->leavesLastRoom ? join_room_input::leaveLastRoom : join_room_input::leaveNoRoom);
}

void MiniGameOpener::openWhenIdle(int gameId) {
    if (!isWaiting())
        open(gameId);
}

void MiniGameOpener::listen(const engine::Object* message) {
    const join_room_output* room = request_.listen(message);
    // Another opener may have been asked for the same game, and been quicker.
    if (room && !__mini_game_is_playing(owner_, game_id))
        show(*room);
}

void MiniGameOpener::show(const join_room_output& room) {
    const GameRecord::Floating& kind = *findMiniGame(game_id);
    if (GameRoomController* game =
            game_model::createBoard(game_model::GameType::withId(game_id), room.roomName)) {
        game->updateRoomId(room.roomId, kind.acceptsEveryRoom);
        ui::attach(owner_, game, container());
        ui::refresh();
        if (kind.firstRequest)
            net::sendToRoom(game, kind.group, kind.firstRequest);
    }
    DeviceInfo::setDeviceScreenMode(DeviceInfo::KeepScreenOn);
}

engine::Node* MiniGameOpener::container() const {
    engine::Node* ownView = owner_->getView();
    // A game goes inside the owner's view only when both the opener's place and the game's record
    // ask for it. In every other case it becomes a sibling of that view.
    return place_ == Place::InOwnView && findMiniGame(game_id)->inLauncherView ? ownView : ownView->parent();
}
