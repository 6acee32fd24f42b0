#include "practice_server/phom_maubinh_bacay/phom_table.h"
#include "practice_server/tables/hall.h"

namespace practice::phom_maubinh_bacay {

void addGames(Hall& hall) {
    phom::addPhom(hall);
    // Mậu binh's referee (maubinh_table.h) is opened here with maubinh::addMauBinh once the client has its
    // table: until then the lobby offers no tile that leads nowhere.
}

} // namespace practice::phom_maubinh_bacay
