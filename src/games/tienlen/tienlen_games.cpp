// The records of the Tiến lên tables and Sâm.
#include "app/game_registry.h"
#include "app/game_type.h"
#include "games/tienlen/sam_controller.h"
#include "games/tienlen/tldl_controller.h"
#include "games/tienlen/tlhk_controller.h"
#include "games/tienlen/tlmn_controller.h"

namespace games {
namespace {

using game_model::GameType;

// Each instantiation is a plain function with the same signature, so tables of unrelated classes
// fit the same field of a record. `Table` needs a static `create` that accepts the number of seats
// and returns a pointer convertible to `GameRoomController`.
template <class Table>
GameRoomController* createTable(int seats) {
    return Table::create(seats);
}

} // namespace

// Adds four records, each tying a game type to the function that builds its table, its tile and
// its analytics names. No table is built here; a record holds just the function's address. The
// games exist in the registry only after this has been called.
void register_tienlen() {
    using game_model::registerGame;
    registerGame({.type = &GameType::__TIEN_LEN_MIEN_NAM__,
                  .createTable = createTable<TLMN_Controller>,
                  .tile = {"tlmn", "choose_tien_len_mien_nam_screen"},
                  .analytics = {"TIEN_LEN_MIEN_NAM", "__TIEN_LEN_MIEN_NAM__"}});
    registerGame({.type = &GameType::__TIEN_LEN_HONG_KONG__,
                  .createTable = createTable<TLHK_Controller>,
                  .tile = {"tlhk", "choose_tien_len_hong_kong_screen"},
                  .analytics = {"TIEN_LEN_HONG_KONG", "__TIEN_LEN_HONG_KONG__"}});
    // For this record, `createTable` widens the seat count to the `long` that
    // `Sam_Controller::create` takes.
    registerGame({.type = &GameType::__SAM__,
                  .createTable = createTable<Sam_Controller>,
                  .tile = {"sam", "choose_sam_screen"},
                  .analytics = {"SAM", "__SAM__"}});
    registerGame({.type = &GameType::__TIEN_LEN_DEM_LA__,
                  .createTable = createTable<TLDL_Controller>,
                  .tile = {"tldl", "choose_tien_len_dem_la_screen"},
                  .analytics = {"TIEN_LEN_DEM_LA", "__TIEN_LEN_DEM_LA__"}});
}

} // namespace games
