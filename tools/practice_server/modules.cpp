/*
 * Puts the hall together by adding each module to the server.
 */
#include "practice_server/account_services.h"
#include "practice_server/chat.h"
#include "practice_server/game_families.h"
#include "practice_server/lobby.h"
#include "practice_server/mail.h"
#include "practice_server/membership.h"
#include "practice_server/payments.h"
#include "practice_server/player_services.h"
#include "practice_server/prizes.h"
#include "practice_server/profiles.h"
#include "practice_server/rankings.h"
#include "practice_server/server.h"
#include "practice_server/tables/hall.h"

namespace practice {

void addModules(Server& server) {
    server.add<Membership>();
    server.add<AccountServices>();
    server.add<Chat>();
    server.add<PlayerServices>();
    server.add<Payments>();
    server.add<Prizes>();
    server.add<Mail>();

    // The hall must exist before the game families open their tables in it, and the rankings and
    // profiles are built with a reference to it. Payments may precede mail, as it looks that
    // module up only when a request needs it.
    Hall& hall = server.add<Hall>();
    addGameFamilies(hall);
    server.add<Rankings>(hall);
    server.add<Profiles>(hall);
    server.add<Lobby>();
}

} // namespace practice
