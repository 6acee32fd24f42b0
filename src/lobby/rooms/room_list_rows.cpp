// The rows, and the filters that choose them.
#include "app/app_string.h"
#include "app/app_utils.h"
#include "app/game_type.h"
#include "app/user_cache.h"
#include "lobby/rooms/room_list_controller.h"
#include "net/requests.h"
#include "platform/engine/actions/actions.h"
#include "ui/transitions.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <fmt/core.h>

#include <algorithm>

namespace act = engine::act;
namespace key = extparamskey;

namespace {

constexpr float loadingFadeSeconds = 0.35f;
constexpr float loadingEaseRate = 1.5f;
constexpr float feeMenuFadeSeconds = 0.1f;
constexpr float rowStagger = 0.025f;
constexpr float rowFadeSeconds = 0.1f;
constexpr float scrollSeconds = 0.25f;

void changeTop(engine::Node* header, const std::string& up, const std::string& bottom) {
    ui::setText(header, "up", up);
    ui::setText(header, "bottom", bottom);
}

// Three players of four leave the bar at 0.75 of its width; an empty table, or one with no stated
// maximum, hides it. The new width is derived from the present one, so call this once on a freshly
// built row: a second call at 2 of 4 would leave a quarter.
void showFill(engine::Node* bar, const game_model::Table& table) {
    const double taken = table.max_player > 0 ? double(table.number_players) / table.max_player : 0;
    bar->setVisible(taken > 0);
    if (taken > 0)
        bar->setContentSize({static_cast<float>(bar->width() * std::min(taken, 1.0)), bar->height()});
}

} // namespace

// One row is built here just to measure its height, which the window then uses for all positions.
void RoomListController::bindRows() {
    rowWindow_.bind(ui::find<CustomUIListView>(listArea(), "item_list_view"),
                    ui::find(listArea(), "itemlist"), ui::buildRow(listArea(), rowTemplate(0))->height(),
                    [this](int position) { return buildRow(position); });
}

void RoomListController::load() {
    net::sendToZone(this, cmd::__LOBBY__, cmd::__GET_FULL_LIST_TABLE__, {{key::__GAME_ID__, game_type->id}});
}

// Rebuilds the fee menu with the entry for all fees first, then one for each fee in the reply.
// filter_money_index is left as it was, so it may point past the end of a shorter menu;
// selectedFee() then falls back to all fees.
void RoomListController::on_get_full_list_table(const connection_object& reply) {
    list_reply = reply;
    filter_money = {{app_string::text(texts, "BET_TOP_ALL")}};
    for (int fee : *reply.getIntArray(key::__LIST_TABLE_FEE__))
        filter_money.push_back({app_utils::checkDisplayMoney(fee), fee});
    if (reply.containsKey(key::__MONEY__))
        game_model::__user_cache__->money = reply.getMoney(key::__MONEY__);
    takeTables(reply);
    refreshNextFrame();
}

// The tables are read when the action runs, not when it is queued, so changes made in between are
// included.
void RoomListController::refreshNextFrame() {
    getView()->runAction(act::sequence({act::delay(0), act::call([this] { refresh(keptTables()); })}));
}

FilterMoneyData RoomListController::selectedFee() const {
    return filter_money_index < filter_money.size() ? filter_money[filter_money_index]
                                                    : FilterMoneyData{app_string::text(texts, "BET_TOP_ALL")};
}

// Takes the tables by value because callers pass keptTables() itself: the copy is complete before
// the move assigns back to it.
void RoomListController::refresh(game_model::Tables tables) {
    keptTables() = std::move(tables);
    // An empty list counts as loaded once a reply has come, which tells "no tables" apart from
    // "still waiting".
    const bool loaded = list_reply || !keptTables().empty();
    if (loaded)
        ui::conceal(ui::find(this, "card_loading"),
                    act::easeInOut(act::fadeOut(loadingFadeSeconds), loadingEaseRate));
    showHeaders(headerTexts());

    const std::int64_t fee = selectedFee().value;
    shownTables_.clear();
    for (const TablePtr& table : keptTables()) {
        // A negative fee means any fee. With 500 chosen and filter_playing on, a 500 table with
        // two players stays, while an empty one or a 200 one is dropped.
        if ((!filter_playing || table->number_players != 0) && (fee < 0 || fee == table->table_fee))
            shownTables_.push_back(table);
    }
    ui::setVisible(listArea(), "no_tables", loaded && shownTables_.empty());

    // shownTables_ must be complete by now, because reset() builds rows at once through
    // buildRow(), which reads it by position. Rows built later by scrolling do not get the fade
    // below.
    rowWindow_.reset(static_cast<int>(shownTables_.size()));
    for (const auto& [position, row] : rowWindow_.rows())
        ui::fadeInRow(row, position, rowStagger, rowFadeSeconds);
    ui::find<CustomUIListView>(listArea(), "item_list_view")->scrollToTop(scrollSeconds);
}

void RoomListController::showHeaders(const char* table) {
    const auto text = [table](const char* name) { return app_string::text(table, name); };
    changeTop(ui::find(listArea(), "bet"), selectedFee().label, text("BET_BOTTOM"));
    changeTop(ui::find(listArea(), "min"), text(filter_playing ? "MIN_TOP_PLAYING" : "MIN_TOP_ALL"),
              text("MIN_BOTTOM"));
    changeTop(ui::find(listArea(), "players"), text("PLAYERS_TOP"), text("PLAYERS_BOTTOM"));
}

// The position counts within shownTables_, not the kept list; one outside it makes at() throw.
engine::Node* RoomListController::buildRow(int position) {
    const TablePtr& table = shownTables_.at(position);
    engine::Node* row = ui::buildRow(listArea(), rowTemplate(position));
    // on_touch_item() reads this object back to learn which table was tapped.
    row->setUserObject(engine::create<choice_room_controller::choice_room_table_info>(table));
    ui::setVisible(row, "lock", table->is_lock);
    ui::setText(row, "title", table->title);
    ui::setText(row, "players", fmt::format("{} / {}", table->number_players, table->max_player));
    const Stakes stakes = stakesOf(*table);
    ui::setText(row, "bet", stakes.bet);
    ui::setText(row, "min", stakes.min);
    showFill(ui::find(row, "foreground"), *table);
    return row;
}

void RoomListController::on_touch_refresh() {
    engine::Node* loading = ui::find(this, "card_loading");
    // A table that hears a list gives way to it.
    if (loading->visible() || joining())
        return;
    load();
    ui::setVisible(listArea(), "no_tables", false);
    // The card also serves as the busy flag tested above, and refresh() conceals it when the list
    // arrives.
    ui::reveal(loading, act::easeInOut(act::fadeIn(loadingFadeSeconds), loadingEaseRate));
}

void RoomListController::on_touch_filter_state() {
    if (!list_reply)
        return;
    filter_playing = !filter_playing;
    refresh(keptTables());
}

// The same tap opens and closes the menu. The entries are rebuilt at each opening, so they match
// the latest reply and the present choice.
void RoomListController::on_touch_filter_money() {
    if (filter_money.empty())
        return;
    engine::Node* menu = ui::find(listArea(), "filter_money_group");
    if (menu->visible())
        return closeFeeMenu();

    ui::reveal(menu, act::fadeIn(feeMenuFadeSeconds));
    engine::Node* entries = ui::find(listArea(), "filter_money_layout");
    entries->removeAllChildren();
    for (size_t index = 0; index < filter_money.size(); ++index) {
        engine::Node* entry = ui::buildCopy(listArea(), "filter_money_item");
        entries->addChild(entry);
        ui::setText(entry, "filter_money_item_label", filter_money[index].label);
        // Compared by value, so the entry for all fees is also marked when selectedFee() has
        // fallen back to it.
        ui::setVisible(entry, "chosen", filter_money[index].value == selectedFee().value);
        ui::onTap(this, entry, "touch_filter_money", [this, index] { on_touch_filter_money_item(index); });
    }
    ui::refresh();
}

void RoomListController::on_touch_filter_money_item(size_t index) {
    closeFeeMenu();
    // The index must be stored before refresh(), which takes both the fee filter and the header
    // text from it.
    filter_money_index = index;
    refresh(keptTables());
}

void RoomListController::closeFeeMenu() {
    ui::conceal(ui::find(listArea(), "filter_money_group"), act::fadeOut(feeMenuFadeSeconds));
}
