// The records of the betting tables. Their matches start by themselves, so no start button stands there, and
// a seat's money is the stack that its player brought, which the tables keep from the account.
#include "app/game_registry.h"
#include "app/game_type.h"
#include "games/poker/lieng_controller.h"
#include "games/poker/poker_controller.h"
#include "games/poker/xito_controller.h"

namespace games {
namespace {

template <class Table>
GameRoomController* createTable(int) {
    return Table::create();
}

} // namespace

void register_poker() {
    using game_model::GameType;
    using game_model::registerGame;
    registerGame({.type = &GameType::__POKER__,
                  .createTable = createTable<PokerController>,
                  .hostStartsMatches = false,
                  .tile = {"poker", "choose_poker_screen"},
                  .analytics = {"POKER", "__POKER__"}});
    registerGame({.type = &GameType::__LIENG__,
                  .createTable = createTable<LiengController>,
                  .hostStartsMatches = false,
                  .tile = {"lieng", "choose_lieng_screen"},
                  .analytics = {"LIENG", "__LIENG___"}});
    registerGame({.type = &GameType::__XI_TO__,
                  .createTable = createTable<XitoController>,
                  .hostStartsMatches = false,
                  .tile = {"xito", "choose_xito_screen"},
                  .analytics = {"XI_TO", "__XI_TO__"}});
}

} // namespace games
