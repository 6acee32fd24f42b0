#pragma once

#include "lobby/rooms/room_list_controller.h"

/// The room list of the games that are played for coins only. The player stays in the lobby's room at their
/// tables.
class ChoiceRoomController : public RoomListController {
public:
    static ChoiceRoomController* create(const game_model::GameType* game);

    using RoomListController::init;
    bool init(const game_model::GameType* game);

private:
    game_model::Tables& keptTables() override { return tables; }
    void takeTables(const connection_object& reply) override;
    const char* headerTexts() const override { return texts; }
    const char* rowTemplate(int position) const override { return position % 2 == 0 ? "item" : "item2"; }
    Stakes stakesOf(const game_model::Table& table) const override;
    bool& invitationsAllowed() override { return invite_dialog_allowed; }
    int joinMode() const override { return join_room_input::leaveNoRoom; }
    void enterTable(int roomId) override;
    void on_mail_touch() override;
    void on_setting() override;

    void addBottomBar();

    /// False while an invitation is open, and for good once the player has asked for no more.
    static inline bool invite_dialog_allowed = true;

    game_model::Tables tables;
};
