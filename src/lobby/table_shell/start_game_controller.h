#pragma once

#include "screens/core/listening_controller.h"
#include "table/watching_seats.h"

namespace game_model {
class GameType;
}

/// The button with which the host has the cards dealt. It follows the table's seat state, and shows only to
/// the host, between matches, and with company. Standing by itself, it follows the replies.
class StartGameController : public WatchingSeats<ListeningRoomController> {
public:
    static StartGameController* create(const game_model::GameType* game);

    using ListeningRoomController::init;
    bool init(const game_model::GameType* game);
    /// Takes the seat state of the in-game panel over it, if there is one.
    void onLinked() override;

private:
    void on_table_info(const connection_object& reply);
    void on_start();
    void seatsChanged(const SeatState& seats, const SeatChange& change) override;
    void on_deal_card();
    void on_new_match();

    void blockStart();
    void decideButton();
    void showNotice();

    const game_model::GameType* game_ = nullptr;
    /// Only a "new_match" lifts it.
    bool startBlocked_ = true;
};
