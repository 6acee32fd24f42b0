/*
 * Ties three mini-game tiles to one MiniGameOpener and takes away the tiles whose game is not in
 * the active list. Taps go through openWhenIdle(), so a tap is ignored while another game is on
 * its way. update() and listen() only forward to the opener, which needs the first to time a
 * request out and the second to see its replies.
 */
#include "lobby/mini_games/mini_games_choice_room_controller.h"

#include "app/game_type.h"
#include "ui/view.h"

using game_model::GameType;

void MiniGames_ChoiceRoom_Controller::setView(engine::Node* view) {
    Controller::setView(view);
    // The base class is still told about a null view, but there are no tiles in it to bind or
    // remove.
    if (!view)
        return;
    ui::onTap(this, "touch_baucua", &MiniGames_ChoiceRoom_Controller::baucua_touch);
    ui::onTap(this, "touch_taixiu", &MiniGames_ChoiceRoom_Controller::taixiu_touch);
    ui::onTap(this, "touch_minipoker", &MiniGames_ChoiceRoom_Controller::minipoker_touch);

    const auto removeUnlessActive = [this](std::string_view tile, const GameType& game) {
        if (!isMiniGameActive(game.id))
            ui::find(this, tile)->removeFromParent();
    };
    removeUnlessActive("bau_cua", GameType::__BAU_CUA__);
    removeUnlessActive("tai_xiu", GameType::__TAI_XIU__);
    removeUnlessActive("mini_poker", GameType::__MINI_POKER__);
}

void MiniGames_ChoiceRoom_Controller::update(float dt) {
    opener_.update(dt);
}

void MiniGames_ChoiceRoom_Controller::listen(Observer*, engine::Object* data) {
    opener_.listen(data);
}

void MiniGames_ChoiceRoom_Controller::baucua_touch() {
    opener_.openWhenIdle(GameType::__BAU_CUA__.id);
}

void MiniGames_ChoiceRoom_Controller::taixiu_touch() {
    opener_.openWhenIdle(GameType::__TAI_XIU__.id);
}

void MiniGames_ChoiceRoom_Controller::minipoker_touch() {
    opener_.openWhenIdle(GameType::__MINI_POKER__.id);
}
