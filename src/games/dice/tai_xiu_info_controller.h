#pragma once

#include "net/game_room_controller.h"
#include "net/listening.h"

#include <string>

/// The panel over the Tài xỉu board: the log of the player's stakes, or the guide. The log fills from the
/// hall's "get_log_taixiu", which the board asks for once the panel is open.
class TaiXiu_Info_Controller : public Listening<GameRoomController> {
public:
    /// `layout` is the board's own panel.
    static TaiXiu_Info_Controller* create(bool log, const std::string& layout);
    using Listening::init;
    bool init(bool log, const std::string& layout);

    /// One row of the log.
    engine::Node* createHistoryItem(const connection_object& row);

private:
    void on_get_log_taixiu(const connection_object& reply);
};

using MiniTaiXiu_TaiXiu_Info_Controller = TaiXiu_Info_Controller;
