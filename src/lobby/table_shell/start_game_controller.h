#pragma once

#include "screens/core/listening_controller.h"
#include "table/seat.h"

#include <vector>

namespace game_model {
class GameType;
}

/// The button with which the host has the cards dealt. It follows seats and host by itself, and shows only to
/// the host, between matches, and with company.
class StartGameController : public ListeningRoomController {
public:
    static StartGameController* create(const game_model::GameType* game);

    using ListeningRoomController::init;
    bool init(const game_model::GameType* game);

    /// Notes that a seat was taken or freed, unless it is negative, and decides about the button.
    void refreshSeat(long seat, bool add);

private:
    void on_table_info(const connection_object& reply);
    void on_deal_card(const connection_object& reply);
    void on_new_match(const connection_object& reply);
    void on_update_host(const connection_object& reply);
    void on_new_player(const connection_object& reply);
    void on_player_seat(const connection_object& reply);
    void on_player_leave(const connection_object& reply);
    void on_start();

    void noteHost(const connection_object& reply);
    void blockStart();
    void decideButton();
    bool isHost() const { return ownSeat_ >= 0 && ownSeat_ == hostSeat_; }

    const game_model::GameType* game_ = nullptr;
    /// Only a "new_match" lifts it.
    bool startBlocked_ = true;
    int ownSeat_ = common_game_card::noSeat;
    int hostSeat_ = common_game_card::noSeat;
    std::vector<int> occupiedSeats_;
};
