#include "lobby/mini_games/mini_game_opener.h"

#include "app/app_configuration.h"
#include "app/device_info.h"
#include "app/game_type.h"
#include "app/navigation.h"
#include "net/game_room_controller.h"
#include "net/requests.h"
#include "table/floating_game.h"
#include "ui/view.h"

#include <algorithm>

using game_model::GameType;

namespace {

struct MiniGame {
    const GameType* type;
    const char* playCommand;
    join_room_input::Mode joinMode;
    /// Gives null when there is nothing to float.
    GameRoomController* (*create)(const std::string& roomName);
    bool acceptsEveryRoom = true;
    /// The game's first request, unless it asks by itself.
    const char* group = nullptr;
    const char* firstRequest = nullptr;
};

constexpr MiniGame miniGames[] = {
    {&GameType::__TAI_XIU__, cmd::__PLAY_TAIXIU__, join_room_input::leaveNoRoom,
     [](const std::string&) { return navigation::createMiniTaiXiu(); }, false, cmd::__MINIGAME_TAIXIU__,
     cmd::__MINIGAME_TAIXIU_GET_TABLE_INFO__},
    {&GameType::__XENG__, cmd::__PLAY_XENG__, join_room_input::leaveLastRoom,
     [](const std::string&) { return navigation::createXeng(); }, true, cmd::__XENG__,
     cmd::__XENG_GET_TABLE_INFO__},
    // The slot machine is a screen of its own, which only its chooser opens.
    {&GameType::__SLOT_MACHINE__, cmd::__PLAY_SLOT_MACHINE__, join_room_input::leaveNoRoom,
     [](const std::string&) -> GameRoomController* { return nullptr; }},
    {&GameType::__MINI_POKER__, cmd::__MINIPOKER_PLAY__, join_room_input::leaveNoRoom,
     navigation::createMiniPoker},
    {&GameType::__BAU_CUA__, cmd::__PLAY_BAUCUA__, join_room_input::leaveNoRoom,
     [](const std::string&) { return navigation::createBauCua(); }, true, cmd::__BAUCUA__,
     cmd::__BAUCUA_GET_TABLE_INFO__},
};

const MiniGame* findMiniGame(int gameId) {
    for (const MiniGame& game : miniGames) {
        if (game.type->id == gameId)
            return &game;
    }
    return nullptr;
}

} // namespace

bool isMiniGameActive(int gameId) {
    return std::ranges::count(app_configuration::__LIST_ACTIVE_MINI_GAME__, gameId) > 0;
}

void MiniGameOpener::open(int gameId) {
    const MiniGame* game = findMiniGame(gameId);
    if (!game || __mini_game_is_playing(owner_, gameId))
        return;
    game_id = gameId;
    request_.send(game->playCommand, game->joinMode);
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
    const MiniGame& kind = *findMiniGame(game_id);
    if (GameRoomController* game = kind.create(room.roomName)) {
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
    return place_ == Place::InOwnView && game_id != GameType::__XENG__.id ? ownView : ownView->parent();
}
