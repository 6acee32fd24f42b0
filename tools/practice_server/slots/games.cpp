// The slot machines' rooms, in the order in which the lobby offers them.
#include "practice_server/server.h"
#include "practice_server/slots/minipoker_room.h"
#include "practice_server/slots/slot_machine_room.h"
#include "practice_server/slots/xeng_room.h"
#include "practice_server/tables/hall.h"

namespace practice::slots {

void addGames(Hall& hall) {
    hall.server().add<SlotMachineRoom>();
    hall.server().add<MiniPokerRoom>();
    hall.server().add<XengRoom>();
}

} // namespace practice::slots
