/*
 * Keeps two sets of tables, one for coins and one for chips, and lets the active tab decide which
 * of them the base class sees through keptTables(). takeTables() sorts each reply into both sets,
 * so changing tabs needs no new request, only a redraw. Entering a table also moves this
 * controller from the lobby's room to the table's.
 */
#include "lobby/rooms/new_choice_room_controller.h"

#include "app/app_configuration.h"
#include "app/app_utils.h"
#include "app/navigation.h"
#include "app/user_cache.h"
#include "lobby/home/lobby_bottom_bar_controller.h"
#include "lobby/mini_games/mini_games_hover_controller.h"
#include "net/connection_controller.h"
#include "net/requests.h"
#include "services/mail/mail_requests.h"
#include "ui/view.h"

namespace key = extparamskey;

NewChoiceRoom_Controller* NewChoiceRoom_Controller::create(const game_model::GameType* game) {
    return engine::createAndInit<NewChoiceRoom_Controller>(game);
}

bool NewChoiceRoom_Controller::init(const game_model::GameType* game) {
    loadView("xml/choiceroomnew.xml", game);
    // The bar also brings the mail button to life.
    LobbyBottomBarController::addTo(this);
    bindView();
    ui::onTap(this, "touch_choose_coin_active", &NewChoiceRoom_Controller::on_touch_choose_coin_active);
    ui::onTap(this, "touch_choose_chip_active", &NewChoiceRoom_Controller::on_touch_choose_chip_active);
    ui::attach(this, MiniGames_Hover_Controller::create());
    return true;
}

void NewChoiceRoom_Controller::takeTables(const connection_object& reply) {
    // The amount is optional in the reply; without it the cached one stands.
    if (reply.containsKey(key::__FREE_CHIP_MONEY__))
        game_model::__user_cache__->free_chip_money = reply.getMoney(key::__FREE_CHIP_MONEY__);
    // Both sets are emptied first, so a refresh replaces the tables and does not add them a second
    // time.
    coin_tables.clear();
    chip_tables.clear();
    for (const connection_object& entry : reply.getObjects(key::__LIST_ROOM__)) {
        auto table = std::make_shared<game_model::NewTable>(entry);
        (table->playsForCoins() ? coin_tables : chip_tables).push_back(table);
    }
}

RoomListController::Stakes NewChoiceRoom_Controller::stakesOf(const game_model::Table& table) const {
    // The base class hands over a plain Table, but the limits exist only in NewTable. Any other
    // kind gets two blank columns.
    const auto* limits = dynamic_cast<const game_model::NewTable*>(&table);
    if (!limits)
        return {};
    return {app_utils::checkDisplayMoney(limits->bet_min), app_utils::checkDisplayMoney(limits->bet_max)};
}

void NewChoiceRoom_Controller::chooseTab(bool coins) {
    // A tap on the tab that is already active costs no redraw.
    if (coins == coin_tab_active)
        return;
    // Set ahead of the refresh, because keptTables() picks its set by this flag.
    coin_tab_active = coins;
    ui::setVisible(this, "choose_coin_1", !coins);
    ui::setVisible(this, "choose_coin_2", coins);
    ui::setVisible(this, "choose_chip_1", coins);
    ui::setVisible(this, "choose_chip_2", !coins);
    refreshNextFrame();
    // Relies on the bar that init() added; the result is not checked for null.
    findSubController<LobbyBottomBarController>()->putChipsFirst(!coins);
}

void NewChoiceRoom_Controller::enterTable(int roomId) {
    // joinMode() asks to leave the last room on joining, so the lobby's room is struck from the
    // local list as well.
    std::erase(ConnectionController::getInstance()->joined_rooms, app_configuration::__LOBBY_ROOM__);
    // Comes before the request below, which is given this controller and no room id of its own.
    updateRoomId(roomId, false);
    net::sendToRoom(this, cmd::__GAME__, cmd::__GET_TABLE_INFO__);
    navigation::showTable(this, game_type, *selected_table, roomId, navigation::RoomList::CoinAndChip);
}

void NewChoiceRoom_Controller::on_mail_touch() {
    requestMail(this);
    navigation::openClassicMail(this);
}

void NewChoiceRoom_Controller::on_setting() {
    navigation::openSettings(this);
}
