#pragma once

#include "platform/engine/core/geometry.h"
#include "ui/widgets/rich_text.h"

namespace slots {

/// The stake buttons of the floating machines: the chosen one turns gold, and its amount takes the dark ink
/// that reads on gold; the others keep the light text of the dark pills.
inline void showChosenLevel(CustomRichText* amount, bool chosen) {
    constexpr engine::Color ink{0x3a, 0x1d, 0x05};
    constexpr engine::Color eggshell{0xf8, 0xf1, 0xe3};
    amount->setTextColor(0, chosen ? ink : eggshell);
}

} // namespace slots
