#include "table/host_management_controller.h"

namespace key = extparamskey;
using Delegate = HostManagementDelegate;

HostManagementController* HostManagementController::create() {
    return engine::createAndInit<HostManagementController>();
}

bool HostManagementController::init() {
    using Self = HostManagementController;
    command_handlers.add(cmd::__DEAL_CARD_, this, &Self::on_match_start);
    command_handlers.add(cmd::__START_BET_MONEY__, this, &Self::on_match_start);
    command_handlers.add(cmd::__NEW_MATCH__, this, &Self::on_new_match);
    command_handlers.add(cmd::__RESET_MATCH__, this, &Self::on_reset_match);
    command_handlers.add(cmd::__UPDATE_HOST__, this, &Self::on_host_named);
    command_handlers.add(cmd::__UPDATE_MASTER__, this, &Self::on_host_named);
    command_handlers.add(cmd::__NEW_PLAYER__, this, &Self::on_host_named);
    command_handlers.add(cmd::__PLAYER_SEAT__, this, &Self::on_player_seat);
    command_handlers.add(cmd::__PLAYER_LEAVE__, this, &Self::on_player_leave);
    return true;
}

void HostManagementController::on_match_start(const connection_object&) {
    playing_ = true;
    if (delegate_)
        delegate_->on_playing();
}

void HostManagementController::on_new_match(const connection_object&) {
    playing_ = false;
    report(&Delegate::on_stop_playing, seated() && ownSeat_ == hostSeat_);
}

void HostManagementController::on_reset_match(const connection_object&) {
    playing_ = false;
    if (seated())
        report(&Delegate::on_user_is_host, false);
}

void HostManagementController::on_host_named(const connection_object& reply) {
    if (!reply.containsKey(key::__HOST_ID__))
        return;
    hostSeat_ = reply.getInt(key::__HOST_ID__);
    reportHost();
}

void HostManagementController::on_player_seat(const connection_object& reply) {
    if (reply.getInt(key::__CAN_SEAT__) == 1 && reply.containsKey(key::__SEAT__)) {
        ownSeat_ = reply.getInt(key::__SEAT__);
        hostSeat_ = reply.intOr(key::__HOST_ID__, hostSeat_);
        report(&Delegate::on_user_seat, playing_);
    }
    reportHost();
}

void HostManagementController::on_player_leave(const connection_object& reply) {
    if (!reply.containsKey(key::__SEAT__) || reply.getInt(key::__SEAT__) != ownSeat_)
        return report(&Delegate::on_player_leave, playing_);
    ownSeat_ = common_game_card::noSeat;
    report(&Delegate::on_user_leave, playing_);
}

void HostManagementController::reportHost() {
    if (seated())
        report(ownSeat_ == hostSeat_ ? &Delegate::on_user_is_host : &Delegate::on_user_is_not_host, playing_);
}

void HostManagementController::report(void (Delegate::*event)(bool), bool flag) {
    if (delegate_)
        (delegate_->*event)(flag);
}
