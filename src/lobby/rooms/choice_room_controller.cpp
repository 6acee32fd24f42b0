/*
 * Supplies what RoomListController leaves open for a list with a single set of tables. init()
 * builds the screen in order: layout, bottom bar, mini-game tiles, then bindView(). From then on
 * the base class calls back: takeTables() replaces the kept tables with those of a reply,
 * stakesOf() words the money columns of a row, and enterTable() opens the table.
 */
#include "lobby/rooms/choice_room_controller.h"

#include "app/app_utils.h"
#include "app/game_type.h"
#include "app/navigation.h"
#include "lobby/game_analytics.h"
#include "lobby/home/lobby_bottom_bar_controller.h"
#include "lobby/mini_games/mini_games_choice_room_controller.h"
#include "ui/view.h"
#include "ui/widgets.h"

namespace {

// A multiplier of 0 or less gives the amount alone. With an amount of 500 and a multiplier of 4,
// the text joins the display forms of 500 and 2000 with a slash.
std::string amountWithMultiple(std::int64_t amount, int multiplier) {
    const std::string plain = app_utils::checkDisplayMoney(amount);
    return multiplier > 0 ? plain + " / " + app_utils::checkDisplayMoney(amount * multiplier) : plain;
}

} // namespace

ChoiceRoomController* ChoiceRoomController::create(const game_model::GameType* game) {
    return engine::createAndInit<ChoiceRoomController>(game);
}

bool ChoiceRoomController::init(const game_model::GameType* game) {
    loadView("xml/choiceroom.xml", game);
    ui::find<CustomUIImageView>(this, "game_name_icon")
        ->setSpriteFrame(game_model::GameType::getGameIconMini(game->id));
    addBottomBar();
    // A layout without the tiles is fine; the list then simply has no mini games beside it.
    if (engine::Node* tiles = ui::findOptional(this, "minigames_choiceroom"))
        ui::drive<MiniGames_ChoiceRoom_Controller>(this, tiles);
    bindView();
    navigation::addJackpotBanner(this, false);
    return true;
}

void ChoiceRoomController::addBottomBar() {
    LobbyBottomBarController* bar = LobbyBottomBarController::addTo(this);
    bar->show_back(true);
    bar->show_logo(false);
    bar->show_minigame_button(true);
    bar->show_quickplay_button(false);
    bar->show_quickplay_button_intopbar(true);
}

void ChoiceRoomController::takeTables(const connection_object& reply) {
    tables = game_model::readTables(reply);
}

RoomListController::Stakes ChoiceRoomController::stakesOf(const game_model::Table& table) const {
    return {amountWithMultiple(table.table_fee, game_type->fee_multiplier),
            amountWithMultiple(table.min_join_money, game_type->min_multiplier)};
}

void ChoiceRoomController::enterTable(int roomId) {
    game_analytics::reportJoin(game_type);
    // The table is dereferenced unchecked, so one must have been selected before this runs.
    navigation::showTable(this, game_type, *selected_table, roomId, navigation::RoomList::Plain);
}

void ChoiceRoomController::on_mail_touch() {
    navigation::openMail(this);
}

void ChoiceRoomController::on_setting() {
    navigation::openSettingsMenu(this);
}
