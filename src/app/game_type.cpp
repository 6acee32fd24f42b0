/*
 * Defines the game constants and looks them up by id. Each constant's constructor adds its own
 * address to a shared list during static initialisation, and allTypes() and withId() read that
 * list. The name and icon getters go through lookOf(), which gives an empty look for an unknown
 * id, so they need no null check of their own. Code that runs in another file's static
 * initialisation may find the list still empty or partly filled.
 */
#include "app/game_type.h"

#include "app/app_string.h"
#include "app/atlas_cache.h"

#include <algorithm>

namespace game_model {
namespace {

std::vector<const GameType*>& registry() {
    // Created by the first constant's constructor and never deleted, so the list exists whenever a
    // constant is being built.
    static auto* types = new std::vector<const GameType*>;
    return *types;
}

} // namespace

// Constants are built in the order of these definitions, and that becomes the order of allTypes().
// Moving one also changes the order of gameRecords() and which game's jackpot banner is found
// first. The ids play no part: 12 comes before 4.
const GameType GameType::__TAI_XIU__(12, 0, 0, "tai_xiu",
                                     {"TAI_XIU", "icon-tai-xiu.png", "icon_taixiu_small.png"});
// Both multipliers are at least 1, so the fee is shown with its double and the minimum stake with
// its tenfold. A 0, as in many other entries, leaves that multiple out.
const GameType GameType::__POKER__(4, 2, 10, "poker", {"POKER", "icon-poker.png", "icon_poker_small.png"});
const GameType GameType::__TIEN_LEN_MIEN_NAM__(10, 0, 0, "tlmn_xh",
                                               {"TLMN", "icon-tlmn.png", "icon_tlmn_small.png"});
const GameType GameType::__TIEN_LEN_HONG_KONG__(1, 0, 0, "tlhk",
                                                {"TLHK", "icon-tlhk.png", "icon_tldl_small.png"});
const GameType GameType::__SAM__(7, 0, 0, "sam", {"SAM", "icon-sam.png", "icon_sam_small.png"});
// The code "tlmn" belongs to this game, while the name key "TLMN" belongs to the one whose code is
// "tlmn_xh".
const GameType GameType::__TIEN_LEN_DEM_LA__(2, 0, 0, "tlmn",
                                             {"TLDL", "icon-tldl.png", "icon_tldl_small.png"});
const GameType GameType::__BA_CAY__(3, 0, 5, "ba_cay", {"BACAY", "icon-bacay.png", "icon_3cay_small.png"});
const GameType GameType::__TA_LA__(0, 0, 0, "ta_la", {"TA_LA", "icon-tala.png", "icon_tala_small.png"});
const GameType GameType::__LIENG__(6, 0, 10, "lieng", {"LIENG", "icon-lieng.png", "icon_lieng_small.png"});
const GameType GameType::__XI_TO__(5, 0, 10, "xi_to", {"XITO", "icon-xito.png", "icon_xito_small.png"});
const GameType GameType::__MAU_BINH__(8, 0, 0, "mau_binh",
                                      {"MAUBINH", "icon-maubinh.png", "icon_maubinh_small.png"});
const GameType GameType::__XOC_DIA__(11, 0, 0, "xoc_dia",
                                     {"XOCDIA", "icon-xoc-dia.png", "icon_xocdia_small.png"});
// The empty look gives this game an empty name and empty frame names, though withId(9) still finds
// it.
const GameType GameType::__CHAN__(9, 0, 0, "chan", {});
const GameType GameType::__POKER_THREE_CARD__(14, 0, 0, "poker_three_card",
                                              {"POKER_THREE_CARD", "icon-poker-three-card.png",
                                               "icon_poker_small.png"});
// The same frame name serves both icons, but each getter looks for it in its own atlas.
const GameType GameType::__XENG__(15, 0, 0, "xeng", {"XENG", "icon-xeng.png", "icon-xeng.png"});
const GameType GameType::__SLOT_MACHINE__(16, 0, 0, "slot_machine",
                                          {"SLOT_MACHINE", "icon-slot-machine.png", "icon_poker_small.png"});
const GameType GameType::__ROULETTE__(17, 0, 0, "roulette",
                                      {"ROULETTE", "icon-roulette.png", "icon_poker_small.png"});
const GameType GameType::__BLACKJACK__(18, 0, 0, "blackjack",
                                       {"BLACKJACK", "icon-blackjack.png", "icon_poker_small.png"});
const GameType GameType::__BAU_CUA__(23, 0, 0, "baucua",
                                     {"BAUCUA", "icon-bau-cua-ca.png", "icon_poker_small.png"});
const GameType GameType::__MINI_POKER__(19, 0, 0, "minipoker",
                                        {"MINIPOKER", "icon_minipoker.png", "icon_poker_small.png"});

GameType::GameType(int id, int feeMultiplier, int minMultiplier, std::string code, Look look)
    : id(id), fee_multiplier(feeMultiplier), min_multiplier(minMultiplier), code(std::move(code)),
      look_(look) {
    // Storing the address is sound because the constants are static and cannot be copied or moved.
    registry().push_back(this);
}

const std::vector<const GameType*>& GameType::allTypes() {
    return registry();
}

const GameType* GameType::withId(int id) {
    const auto& types = allTypes();
    // The first match wins, so a repeated id would hide the game defined later.
    const auto found = std::find_if(types.begin(), types.end(), [id](auto* type) { return type->id == id; });
    return found != types.end() ? *found : nullptr;
}

std::string GameType::getGameName(int id) {
    const std::string key = lookOf(id).nameKey;
    return key.empty() ? key : app_string::text("config/name.plist", key);
}

engine::SpriteFrame* GameType::getGameIcon(int id) {
    return atlas_cache::getSpriteFrame("pack/gameicons.plist", lookOf(id).icon);
}

engine::SpriteFrame* GameType::getGameIconMini(int id) {
    return atlas_cache::getSpriteFrame("pack/select_room.plist", lookOf(id).smallIcon);
}

GameType::Look GameType::lookOf(int id) {
    const auto* type = withId(id);
    // The look is copied, but its pointers lead to string literals, which live as long as the
    // process.
    return type ? type->look_ : Look{};
}

} // namespace game_model
