/*
 * Finds the open floating games by walking the controller tree from its root, and picks them out
 * by a cast to the second base. Bringing one to the front sets its z order and rescales its board.
 */
#include "table/floating_game.h"

#include "platform/engine/actions/actions.h"
#include "ui/view.h"

#include <algorithm>

namespace act = engine::act;

namespace {

constexpr int behindZ = 1;
constexpr int frontZ = 2;
constexpr float resizeSeconds = 0.25f;
constexpr float resizeRate = 1.5f;

std::vector<Controller*> openGames(Controller* anyInTree) {
    std::vector<Controller*> games;
    __mini_game_get(anyInTree->getRoot(), games);
    return games;
}

void restack(Controller* game, int z, std::string_view scaleAttribute) {
    if (!game->getView())
        return;
    game->getView()->setLocalZ(z);
    engine::Node* board = ui::find(game, "mini_main");
    // A resize still under way would pull against the new one.
    board->stopAllActions();
    board->runAction(act::easeIn(act::scaleTo(resizeSeconds, ui::number(board, scaleAttribute)), resizeRate));
}

} // namespace

// The reference cast cannot throw, since `openGames` collects nothing but floating games.
bool __mini_game_is_playing(Controller* anyInTree, int gameId) {
    return std::ranges::any_of(openGames(anyInTree), [gameId](Controller* game) {
        return dynamic_cast<FloatingGame&>(*game).gameId() == gameId;
    });
}

void __mini_game_get(Controller* top, std::vector<Controller*>& games) {
    if (dynamic_cast<FloatingGame*>(top))
        games.push_back(top);
    for (Controller* child : top->getSubControllers())
        __mini_game_get(child, games);
}

// `game` is among the open ones and is sent back too; its second `restack` comes last and replaces
// that shrinking.
void __mini_game_to_top(Controller* game) {
    for (Controller* open : openGames(game))
        restack(open, behindZ, "scale_mini");
    restack(game, frontZ, "scale_big");
}
