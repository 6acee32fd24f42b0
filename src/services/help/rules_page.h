#pragma once

#include <string>

class Controller;

namespace engine {
class Node;
class Widget;
} // namespace engine

/// The rules page of the help and rules popups, a node "luat" of their layout: a button for each game of
/// this client, and the rules of the one chosen, scrolled to the top. The popup holds it, and calls `update`
/// every frame.
class RulesPage {
public:
    /// Binds the buttons, chooses the first, and then takes away those of games that are not active.
    void setUp(Controller* popup, engine::Node* page);
    void update();

    long shownGame() const { return current_game; }

private:
    void on_luat_choice(engine::Widget* button, long game);

    Controller* popup_ = nullptr;
    engine::Node* page_ = nullptr;
    long current_game = -1;
    /// Frames to wait before the text scrolls back to its top, so that it has been laid out.
    int scroll_countdown = 0;
};
