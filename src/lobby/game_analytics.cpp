#include "lobby/game_analytics.h"

#include "app/analytics.h"
#include "app/game_type.h"

namespace game_analytics {
namespace {

using game_model::GameType;

struct Event {
    const GameType* game;
    const char* name;
    const char* value;
};

// Three values end in a third underscore; the reports are filed under exactly these.
constexpr Event events[] = {
    {&GameType::__BA_CAY__, "BA_CAY", "__BA_CAY__"},
    {&GameType::__BLACKJACK__, "BLACKJACK", "__BLACKJACK___"},
    {&GameType::__CHAN__, "CHAN", "__CHAN___"},
    {&GameType::__LIENG__, "LIENG", "__LIENG___"},
    {&GameType::__MAU_BINH__, "MAU_BINH", "__MAU_BINH__"},
    {&GameType::__POKER_THREE_CARD__, "POKER_THREE_CARD", "__POKER_THREE_CARD__"},
    {&GameType::__POKER__, "POKER", "__POKER__"},
    {&GameType::__ROULETTE__, "ROULETTE", "__ROULETTE__"},
    {&GameType::__SAM__, "SAM", "__SAM__"},
    {&GameType::__SLOT_MACHINE__, "SLOT_MACHINE", "__SLOT_MACHINE__"},
    {&GameType::__TAI_XIU__, "TAI_XIU", "__TAI_XIU__"},
    {&GameType::__TA_LA__, "TA_LA", "__TA_LA__"},
    {&GameType::__TIEN_LEN_DEM_LA__, "TIEN_LEN_DEM_LA", "__TIEN_LEN_DEM_LA__"},
    {&GameType::__TIEN_LEN_HONG_KONG__, "TIEN_LEN_HONG_KONG", "__TIEN_LEN_HONG_KONG__"},
    {&GameType::__TIEN_LEN_MIEN_NAM__, "TIEN_LEN_MIEN_NAM", "__TIEN_LEN_MIEN_NAM__"},
    {&GameType::__XENG__, "XENG", "__XENG__"},
    {&GameType::__XI_TO__, "XI_TO", "__XI_TO__"},
    {&GameType::__XOC_DIA__, "XOC_DIA", "__XOC_DIA__"},
};

void report(const std::string& prefix, const GameType* game) {
    for (const Event& event : events) {
        if (event.game == game)
            AppsFlyerManager::trackingEventJNI(prefix + event.name, event.value);
    }
}

} // namespace

void reportChoice(const GameType* game) {
    report("CHOICE_GAME_", game);
}

void reportJoin(const GameType* game) {
    report("JOIN_GAME_", game);
}

void reportSeat(const GameType* game) {
    report("PLAYER_SEAT_GAME_", game);
}

} // namespace game_analytics
