// The records of the tables where the house or a player holds the bank.
#include "app/game_registry.h"
#include "app/game_type.h"
#include "games/banker/blackjack_controller.h"
#include "games/banker/roulette_controller.h"
#include "games/banker/three_card_poker_controller.h"
#include "games/banker/xoc_dia_controller.h"

namespace games {
namespace {

// Makes one plain function per controller class, all with the signature that
// `GameRecord::createTable` is given here. The controller must derive from `GameRoomController`
// for its pointer to convert, and the `int` is ignored.
template <class Table>
GameRoomController* createTable(int) {
    return engine::createAndInit<Table>();
}

} // namespace

// Adds one record for each of the four games. The designated initializers have to follow the order
// in which `GameRecord` declares its members, and a member left out takes its default.
void register_banker() {
    using game_model::GameRecord;
    using game_model::GameType;
    using game_model::registerGame;
    // Its rounds start by themselves, and it has no invitations.
    registerGame({.type = &GameType::__XOC_DIA__,
                  .createTable = createTable<XocDiaController>,
                  .hostStartsMatches = false,
                  .invitations = false,
                  .tile = {"xocdia", "choose_xoc_dia_screen"},
                  .analytics = {"XOC_DIA", "__XOC_DIA__"}});
    // Names neither `hostStartsMatches` nor `invitations`, so both keep the defaults that the
    // record above overrides.
    registerGame({.type = &GameType::__ROULETTE__,
                  .createTable = createTable<RouletteController>,
                  .tile = {"roulette"},
                  .analytics = {"ROULETTE", "__ROULETTE__"}});
    // This game and the next one set `leads` to the coin-and-chip list, while the two above leave
    // it at its default.
    registerGame({.type = &GameType::__BLACKJACK__,
                  .createTable = createTable<NewBlackJackController>,
                  .leads = GameRecord::Leads::CoinAndChipList,
                  .tile = {"blackjack"},
                  .analytics = {"BLACKJACK", "__BLACKJACK___"}});
    registerGame({.type = &GameType::__POKER_THREE_CARD__,
                  .createTable = createTable<NewThreeCardPokerController>,
                  .leads = GameRecord::Leads::CoinAndChipList,
                  .tile = {"poker_three_card"},
                  .analytics = {"POKER_THREE_CARD", "__POKER_THREE_CARD__"}});
}

} // namespace games
