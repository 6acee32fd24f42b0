#include "lobby/home/game_buttons.h"

#include "app/game_type.h"

namespace {

using game_model::GameType;
using enum GameButton::Leads;

constexpr GameButton buttons[] = {
    {&GameType::__TAI_XIU__, "taixiu", ToRoomList, "CHOICE_GAME_TAI_XIU", "__TAI_XIU__"},
    {&GameType::__POKER__, "poker", ToRoomList, "CHOICE_GAME_POKER", "__POKER__", "choose_poker_screen"},
    {&GameType::__TIEN_LEN_MIEN_NAM__, "tlmn", ToRoomList, "CHOICE_GAME_TIEN_LEN_MIEN_NAM",
     "__TIEN_LEN_MIEN_NAM__", "choose_tien_len_mien_nam_screen"},
    {&GameType::__TIEN_LEN_HONG_KONG__, "tlhk", ToRoomList, "CHOICE_GAME_TIEN_LEN_HONG_KONG",
     "__TIEN_LEN_HONG_KONG__", "choose_tien_len_hong_kong_screen"},
    {&GameType::__SAM__, "sam", ToRoomList, "CHOICE_GAME_SAM", "__SAM__", "choose_sam_screen"},
    {&GameType::__TIEN_LEN_DEM_LA__, "tldl", ToRoomList, "CHOICE_GAME_TIEN_LEN_DEM_LA", "__TIEN_LEN_DEM_LA__",
     "choose_tien_len_dem_la_screen"},
    {&GameType::__BA_CAY__, "bacay", ToRoomList, "CHOICE_GAME_BA_CAY", "__BA_CAY__", "choose_bacay_screen"},
    {&GameType::__TA_LA__, "tala", ToRoomList, "CHOICE_GAME_TA_LA", "__TA_LA__", "choose_tala_screen"},
    {&GameType::__LIENG__, "lieng", ToRoomList, "CHOICE_GAME_LIENG", "__LIENG___", "choose_lieng_screen"},
    {&GameType::__XI_TO__, "xito", ToRoomList, "CHOICE_GAME_XI_TO", "__XI_TO__", "choose_xito_screen"},
    {&GameType::__MAU_BINH__, "maubinh", ToRoomList, "CHOICE_GAME_MAU_BINH", "__MAU_BINH__",
     "choose_maubinh_screen"},
    {&GameType::__XOC_DIA__, "xocdia", ToRoomList, "CHOICE_GAME_XOC_DIA", "__XOC_DIA__",
     "choose_xoc_dia_screen"},
    {&GameType::__ROULETTE__, "roulette", ToRoomList, "CHOICE_GAME_ROULETTE", "__ROULETTE__"},
    {&GameType::__XENG__, "xeng", ToSlotChooser},
    {&GameType::__SLOT_MACHINE__, "slot_machine", ToSlotChooser},
    {&GameType::__BLACKJACK__, "blackjack", ToCoinAndChipList},
    {&GameType::__POKER_THREE_CARD__, "poker_three_card", ToCoinAndChipList},
};

} // namespace

std::span<const GameButton> gameButtons() {
    return buttons;
}
