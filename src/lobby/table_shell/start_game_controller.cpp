#include "lobby/table_shell/start_game_controller.h"

#include "app/app_configuration.h"
#include "app/game_type.h"
#include "net/requests.h"
#include "ui/view.h"

#include <algorithm>

using common_game_card::noSeat;
namespace key = extparamskey;

namespace {

constexpr size_t fewestPlayers = 2;

bool describesMatch(const connection_object& tableInfo) {
    return std::ranges::any_of(tableInfo.entries(), [](const connection_object::Entry& entry) {
        return entry.key == key::__MATCH_INFO__ &&
               entry.value.getType() == connection_data_wrapper::__OBJECT__;
    });
}

} // namespace

StartGameController* StartGameController::create(const game_model::GameType* game) {
    return engine::createAndInit<StartGameController>(game);
}

bool StartGameController::init(const game_model::GameType* game) {
    using Self = StartGameController;
    game_ = game;
    command_handlers.add(cmd::__TABLE_INFO__, this, &Self::on_table_info);
    command_handlers.add(cmd::__DEAL_CARD_, this, &Self::on_deal_card);
    command_handlers.add(cmd::__START_BET_MONEY__, this, &Self::on_deal_card);
    command_handlers.add(cmd::__NEW_MATCH__, this, &Self::on_new_match);
    command_handlers.add(cmd::__UPDATE_HOST__, this, &Self::on_update_host);
    command_handlers.add(cmd::__UPDATE_MASTER__, this, &Self::on_update_host);
    command_handlers.add(cmd::__NEW_PLAYER__, this, &Self::on_new_player);
    command_handlers.add(cmd::__PLAYER_SEAT__, this, &Self::on_player_seat);
    command_handlers.add(cmd::__PLAYER_LEAVE__, this, &Self::on_player_leave);

    setView(ui::load("xml/start_game.xml"));
    ui::onTap(this, "start_click", &Self::on_start);
    ui::setVisible(this, "start_button", false);
    ui::setVisible(this, "text", false);
    return true;
}

void StartGameController::refreshSeat(long seat, bool add) {
    if (seat >= 0 && add)
        occupiedSeats_.push_back(static_cast<int>(seat));
    else if (const auto taken = std::ranges::find(occupiedSeats_, seat); taken != occupiedSeats_.end())
        occupiedSeats_.erase(taken);
    decideButton();
}

void StartGameController::decideButton() {
    const bool mayStart = isHost() && !startBlocked_ && occupiedSeats_.size() >= fewestPlayers;
    ui::setVisible(this, "start_button", mayStart);
    if (mayStart && game_ == &game_model::GameType::__BA_CAY__ && app_configuration::__AUTO_BET_BACAY__)
        on_start();
}

void StartGameController::blockStart() {
    startBlocked_ = true;
    ui::setVisible(this, "start_button", false);
}

void StartGameController::noteHost(const connection_object& reply) {
    hostSeat_ = reply.intOr(key::__HOST_ID__, hostSeat_);
}

void StartGameController::on_table_info(const connection_object& reply) {
    if (describesMatch(reply)) {
        blockStart();
        ui::setVisible(this, "text", true);
    }
    if (!reply.containsKey(key::__LIST_PLAYERS__))
        return;
    for (const connection_object& player : reply.getObjects(key::__LIST_PLAYERS__)) {
        if (const int seat = player.intOr(key::__SEAT__, noSeat); seat >= 0)
            occupiedSeats_.push_back(seat);
    }
}

void StartGameController::on_deal_card(const connection_object&) {
    blockStart();
    if (ownSeat_ >= 0)
        ui::setVisible(this, "text", false);
}

void StartGameController::on_new_match(const connection_object&) {
    startBlocked_ = false;
    decideButton();
}

void StartGameController::on_update_host(const connection_object& reply) {
    noteHost(reply);
    decideButton();
}

void StartGameController::on_new_player(const connection_object& reply) {
    noteHost(reply);
    // The server calls it "player_seat". The table hears first, and adds "seat" to the shared parameters.
    if (reply.containsKey(key::__SEAT__))
        refreshSeat(reply.getInt(key::__SEAT__), true);
}

void StartGameController::on_player_seat(const connection_object& reply) {
    if (reply.getInt(key::__CAN_SEAT__) != 1)
        return;
    ownSeat_ = reply.intOr(key::__SEAT__, noSeat);
    noteHost(reply);
    refreshSeat(ownSeat_, true);
}

void StartGameController::on_player_leave(const connection_object& reply) {
    const int seat = reply.intOr(key::__SEAT__, noSeat);
    if (seat == ownSeat_)
        ownSeat_ = noSeat;
    refreshSeat(seat, false);
}

void StartGameController::on_start() {
    if (isHost())
        net::sendToRoom(this, cmd::__GAME__, cmd::__READY__, {{key::__SEAT__, ownSeat_}});
}
