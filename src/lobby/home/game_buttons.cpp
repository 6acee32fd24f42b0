#include "lobby/home/game_buttons.h"

#include "app/game_type.h"

namespace {

using game_model::GameType;
using enum GameButton::Leads;

constexpr GameButton buttons[] = {
    {&GameType::__TAI_XIU__, "taixiu", ToRoomList},
    {&GameType::__POKER__, "poker", ToRoomList, "choose_poker_screen"},
    {&GameType::__TIEN_LEN_MIEN_NAM__, "tlmn", ToRoomList, "choose_tien_len_mien_nam_screen"},
    {&GameType::__TIEN_LEN_HONG_KONG__, "tlhk", ToRoomList, "choose_tien_len_hong_kong_screen"},
    {&GameType::__SAM__, "sam", ToRoomList, "choose_sam_screen"},
    {&GameType::__TIEN_LEN_DEM_LA__, "tldl", ToRoomList, "choose_tien_len_dem_la_screen"},
    {&GameType::__BA_CAY__, "bacay", ToRoomList, "choose_bacay_screen"},
    {&GameType::__TA_LA__, "tala", ToRoomList, "choose_tala_screen"},
    {&GameType::__LIENG__, "lieng", ToRoomList, "choose_lieng_screen"},
    {&GameType::__XI_TO__, "xito", ToRoomList, "choose_xito_screen"},
    {&GameType::__MAU_BINH__, "maubinh", ToRoomList, "choose_maubinh_screen"},
    {&GameType::__XOC_DIA__, "xocdia", ToRoomList, "choose_xoc_dia_screen"},
    {&GameType::__ROULETTE__, "roulette", ToRoomList},
    {&GameType::__XENG__, "xeng", ToSlotChooser},
    {&GameType::__SLOT_MACHINE__, "slot_machine", ToSlotChooser},
    {&GameType::__BLACKJACK__, "blackjack", ToCoinAndChipList},
    {&GameType::__POKER_THREE_CARD__, "poker_three_card", ToCoinAndChipList},
};

} // namespace

std::span<const GameButton> gameButtons() {
    return buttons;
}
