#pragma once

#include "app/updating.h"
#include "lobby/home/back_panel.h"
#include "lobby/rooms/row_window.h"
#include "lobby/rooms/table_record.h"
#include "screens/core/listening_controller.h"

#include <optional>

namespace game_model {
class GameType;
}

/// An entry of the fee filter.
struct FilterMoneyData {
    static constexpr std::int64_t everyFee = -1;

    std::string label;
    std::int64_t value = everyFee;
};

/// What the two room lists share: the rows of one game's tables with their filters, quick play, invitations,
/// and joining a table, which then takes the list's place. It asks for the tables once it is linked.
class RoomListController : public Updating<ListeningRoomController> {
public:
    void onLinked() override;
    void onRemove() override;
    void update(float dt) override;
    void listen(Observer* from, engine::Object* data) override;

    void load();
    /// Keeps the tables, and shows those that pass the filters.
    void refresh(game_model::Tables tables);

    const game_model::GameType* gameType() const { return game_type; }

protected:
    using TablePtr = std::shared_ptr<game_model::Table>;

    /// The two money columns of a row.
    struct Stakes {
        std::string bet;
        std::string min;
    };

    static constexpr const char* texts = "config/choiceroom.plist";

    void loadView(const std::string& layout, const game_model::GameType* game);
    /// For `init`, once the sub-controllers that live in the view have been added.
    void bindView();
    engine::Node* listArea() const;
    void refreshNextFrame();

    /// The tables that the filters, quick play and invitations work on.
    virtual game_model::Tables& keptTables() = 0;
    virtual void takeTables(const connection_object& reply) = 0;
    virtual const char* headerTexts() const = 0;
    virtual const char* rowTemplate(int position) const = 0;
    virtual Stakes stakesOf(const game_model::Table& table) const = 0;
    virtual bool& invitationsAllowed() = 0;
    virtual int joinMode() const = 0;
    virtual void enterTable(int roomId) = 0;
    virtual void on_mail_touch() = 0;
    virtual void on_setting() = 0;

    const game_model::GameType* game_type = nullptr;
    /// Of the last join request.
    TablePtr selected_table;

private:
    // The list
    void bindRows();
    void on_get_full_list_table(const connection_object& reply);
    void on_touch_refresh();
    void on_touch_filter_state();
    void on_touch_filter_money();
    void on_touch_filter_money_item(size_t index);
    FilterMoneyData selectedFee() const;
    void showHeaders(const char* table);
    engine::Node* buildRow(int position);
    void closeFeeMenu();

    // Joining
    void on_touch_item(engine::Node* row);
    void on_touch_quick_play();
    void on_quick_play(const connection_object& reply);
    void on_game_invite(const connection_object& invitation);
    void on_request_join_table(const TablePtr& table);
    void on_ask_password_ok(const std::string& password, const TablePtr& table);
    void on_join_result(const join_room_output& result);
    /// Whether a join awaits its result. Nothing that would spoil it is done meanwhile.
    bool joining() const;
    TablePtr tableOfRoom(const std::string& roomName);

    // The buttons around the list
    void on_back();
    void on_help_touch();
    void on_facebook_touch();

    BackPanel backPanel_;
    RowWindow rowWindow_;
    /// Those that pass the filters.
    game_model::Tables shownTables_;
    std::string joining_room_name;
    std::vector<FilterMoneyData> filter_money;
    std::optional<connection_object> list_reply;
    bool filter_playing = false;
    size_t filter_money_index = 0;
    bool invitationOpen_ = false;
};

namespace choice_room_controller {

/// The user object of a row.
struct choice_room_table_info : engine::Object {
    explicit choice_room_table_info(std::shared_ptr<game_model::Table> table) : table(std::move(table)) {}

    std::shared_ptr<game_model::Table> table;
};

} // namespace choice_room_controller
