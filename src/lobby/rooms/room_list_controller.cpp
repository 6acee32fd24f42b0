// The screen's life, and the buttons around the list.
#include "lobby/rooms/room_list_controller.h"

#include "app/app_configuration.h"
#include "app/device_info.h"
#include "app/game_registry.h"
#include "app/game_type.h"
#include "app/navigation.h"
#include "platform/engine/system/desktop.h"
#include "services/mail/mail_requests.h"
#include "ui/prepared_layouts.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <fmt/core.h>

#include <algorithm>

using Self = RoomListController;

// The first step of a subclass's init(), since bindView() needs the view that is loaded here. Only
// the pointer to the game is kept, so the game has to outlive the screen, and it must not be null.
void RoomListController::loadView(const std::string& layout, const game_model::GameType* game) {
    game_type = game;
    DeviceInfo::setDeviceScreenMode(DeviceInfo::AllowSleep);
    setView(ui::load(layout));
    ui::setText(this, "game_name", game_model::GameType::getGameName(game->id));
    // A game without a tile name keeps the poster of the layout. A tile named "abc" would give
    // "images/lobby/poster_abc.png".
    if (const char* tile = game_model::recordOf(game).tile.name)
        ui::find<CustomUIImageView>(this, "poster")
            ->setImage(fmt::format("images/lobby/poster_{}.png", tile));
}

// The mail and setting handlers are virtual, and a pointer to a virtual member is resolved when it
// is called, so these taps reach the subclass's own versions.
void RoomListController::bindView() {
    ui::onTap(this, "mail_touch", &Self::on_mail_touch);
    ui::onTap(this, "help_click", &Self::on_help_touch);
    ui::onTap(this, "facebook_click", &Self::on_facebook_touch);
    ui::onTap(this, "quick_play", &Self::on_touch_quick_play);
    ui::onTap(this, "touchback", &Self::on_back);
    // This button may be absent from a layout, so it is looked for first; the ones above are bound
    // without asking.
    if (ui::hasDelegate(this, "setting_touch"))
        ui::onTap(this, "setting_touch", &Self::on_setting);
    ui::onTap(this, listArea(), "touch_item", &Self::on_touch_item);
    ui::onTap(this, listArea(), "touch_refresh", &Self::on_touch_refresh);
    ui::onTap(this, listArea(), "touch_filter_1", &Self::on_touch_filter_money);
    ui::onTap(this, listArea(), "touch_filter_2", &Self::on_touch_filter_state);
    ui::onTap(this, listArea(), "touch_outside_filter", &Self::closeFeeMenu);
    backPanel_.bind(this);

    if (engine::Node* strip = ui::findOptional(this, "top_rich_table"))
        navigation::addRankingStrip(this, strip);
    showHeaders(texts);
    bindRows();

    // Join results have no entry here, because listen() takes them by their type before the base
    // class sees them.
    command_handlers.add(cmd::__GAME_INVITE__, this, &Self::on_game_invite);
    command_handlers.add(cmd::__GET_FULL_LIST_TABLE__, this, &Self::on_get_full_list_table);
    command_handlers.add(cmd::__QUICK_PLAY__, this, &Self::on_quick_play);
}

engine::Node* RoomListController::listArea() const {
    return ui::find(this, "table");
}

// The base class goes first here and last in onRemove(), so this class's own work is done while
// the base is still in its linked state.
void RoomListController::onLinked() {
    Updating::onLinked();
    load();
    requestMail(this);
    // A table opened from the list may find its layouts built.
    navigation::prepareTable(game_type);
}

// invitationsAllowed() refers to a static flag in both subclasses, so it outlives the screen, and
// a false left behind would silence the next list too. With no invitation open the flag is left
// alone, which preserves a player's lasting refusal.
void RoomListController::onRemove() {
    // An invitation that was never answered must not keep the later ones away.
    if (invitationOpen_)
        invitationsAllowed() = true;
    prepared_layouts::forget();
    Updating::onRemove();
}

// The elapsed time is ignored, as the rows depend on how far the list is scrolled and not on time.
void RoomListController::update(float) {
    rowWindow_.followScrolling();
}

void RoomListController::listen(Observer* from, engine::Object* data) {
    if (const auto* result = dynamic_cast<join_room_output*>(data))
        on_join_result(*result);
    else
        ListeningRoomController::listen(from, data);
}

// A tap during a join is dropped, not remembered, so the player has to tap again once the result
// is in.
void RoomListController::on_back() {
    // The player would stay in the table's room unawares, and be refused there from then on.
    if (!joining())
        navigation::showLobby(this);
}

void RoomListController::on_help_touch() {
    navigation::openHelp(this);
}

void RoomListController::on_facebook_touch() {
    engine::openUrl(app_configuration::__FAN_PAGE__);
}
