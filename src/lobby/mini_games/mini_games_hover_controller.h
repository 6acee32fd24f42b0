#pragma once

#include "app/updating.h"
#include "lobby/mini_games/mini_game_opener.h"
#include "platform/engine/core/object.h"
#include "platform/engine/input/touch.h"
#include "screens/core/listening_controller.h"

namespace engine {
class Widget;
}

/// The launcher that floats over a table: an icon that the player drags anywhere, and that opens a ring of
/// mini games on a tap. Its view fills its parent, and leaves with it, as do the games that it has opened.
class MiniGames_Hover_Controller : public Updating<ListeningController> {
public:
    static MiniGames_Hover_Controller* create();

    bool init() override;
    void update(float dt) override;
    void listen(Observer* from, engine::Object* data) override;

private:
    void fillRing();
    void onHover(engine::Widget* icon, engine::TouchPhase phase);
    void drag(engine::Widget* icon);
    void toggleRing();
    void foldRing();
    void icon_touch(engine::Widget* button);
    /// The spot that the table under the launcher names for its icon, if any.
    const engine::Node* launcherPlace();

    MiniGameOpener opener_{this, MiniGameOpener::Place::InOwnView};
    engine::Ptr<engine::Node> ring_;
    engine::Ptr<engine::Node> loading_node;
    bool is_dragging = false;
    bool is_tap = false;
    bool is_menu_open = false;
    engine::Weak<engine::Node> place_;
    bool placeSought_ = false;
};
