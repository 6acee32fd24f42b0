#pragma once

#include "games/phom_maubinh_bacay/casino/card_set.h"

#include <vector>

namespace casino {

/// The special hand (maubinh::SPECIAL_*) of 13 card numbers, which wins without comparing branches. When the
/// hand is special, `display` receives its cards in the order the table lays them out. Any other count of
/// numbers gives SPECIAL_NOTHING and leaves `display` alone.
int getSetSpecialType(const std::vector<int>& values, CardSet& display);

} // namespace casino
