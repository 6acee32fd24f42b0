/*
 * Opens the tables of three card games in one hall by passing it to each game's own function in
 * turn.
 */
#include "practice_server/phom_maubinh_bacay/bacay_table.h"
#include "practice_server/phom_maubinh_bacay/maubinh_table.h"
#include "practice_server/phom_maubinh_bacay/phom_table.h"
#include "practice_server/tables/hall.h"

namespace practice::phom_maubinh_bacay {

void addGames(Hall& hall) {
    phom::addPhom(hall);
    maubinh::addMauBinh(hall);
    bacay::addBaCay(hall);
}

} // namespace practice::phom_maubinh_bacay
