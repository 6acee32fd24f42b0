#pragma once

#include "app/controller.h"
#include "app/updating.h"
#include "lobby/mini_games/mini_game_opener.h"
#include "net/listening.h"

/// The mini-game tiles beside a room list. Its view is "xml/game/mini_games/minigames_choiceroom.xml", which
/// the list embeds as a child of its own root and keeps.
class MiniGames_ChoiceRoom_Controller : public Updating<Listening<Controller>> {
public:
    /// Removes the tiles of the games that the server does not offer.
    void setView(engine::Node* view) override;
    void update(float dt) override;
    void listen(Observer* from, engine::Object* data) override;

private:
    void baucua_touch();
    void taixiu_touch();
    void minipoker_touch();

    MiniGameOpener opener_{this};
};
