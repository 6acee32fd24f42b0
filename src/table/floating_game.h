#pragma once

#include <vector>

class Controller;

/// A second base for the controller of a mini game that floats over the screen, and of which only one may be
/// open. Its view has a node "mini_main" with the attributes "scale_big" and "scale_mini".
class FloatingGame {
public:
    virtual int gameId() const = 0;

protected:
    ~FloatingGame() = default;
};

/// Whether that floating game is open anywhere in the controller's tree.
bool __mini_game_is_playing(Controller* anyInTree, int gameId);
/// Appends the floating games from `top` down, parents first.
void __mini_game_get(Controller* top, std::vector<Controller*>& games);
/// Puts a floating game in front at its full size, and shrinks the others.
void __mini_game_to_top(Controller* game);
