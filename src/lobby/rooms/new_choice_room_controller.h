#pragma once

#include "lobby/rooms/room_list_controller.h"

/// The room list of blackjack and three-card poker, whose tables play for coins or for free chips, under two
/// tabs. Joining one leaves the lobby's room.
class NewChoiceRoom_Controller : public RoomListController {
public:
    static NewChoiceRoom_Controller* create(const game_model::GameType* game);

    using RoomListController::init;
    bool init(const game_model::GameType* game);

private:
    game_model::Tables& keptTables() override { return coin_tab_active ? coin_tables : chip_tables; }
    void takeTables(const connection_object& reply) override;
    const char* headerTexts() const override { return "config/choiceroomnew.plist"; }
    const char* rowTemplate(int) const override { return "item"; }
    Stakes stakesOf(const game_model::Table& table) const override;
    bool& invitationsAllowed() override { return invite_dialog_allowed; }
    int joinMode() const override { return join_room_input::leaveLastRoom; }
    void enterTable(int roomId) override;
    void on_mail_touch() override;
    void on_setting() override;

    void on_touch_choose_coin_active() { chooseTab(true); }
    void on_touch_choose_chip_active() { chooseTab(false); }
    void chooseTab(bool coins);

    /// This list's own: silencing the other's invitations does not silence these.
    static inline bool invite_dialog_allowed = true;

    bool coin_tab_active = true;
    game_model::Tables coin_tables;
    game_model::Tables chip_tables;
};
