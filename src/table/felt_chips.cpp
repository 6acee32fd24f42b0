/*
 * A chip's visibility is the record of whether it is in play. `fly` takes a hidden chip, shows it
 * and moves it between two points, and `pickUp` hides it again, which frees it for a later flight.
 */
#include "table/felt_chips.h"

#include "table/betting_widgets.h"

#include <algorithm>

namespace felt_chips {

CoinController* freeChip(const std::vector<CoinController*>& stack) {
    const auto free =
        std::ranges::find_if(stack, [](CoinController* chip) { return !chip->getView()->visible(); });
    return free == stack.end() ? nullptr : *free;
}

bool anyInPlay(const std::vector<CoinController*>& stack) {
    return std::ranges::any_of(stack, [](CoinController* chip) { return chip->getView()->visible(); });
}

engine::Node* fly(CommonPointController& table, const std::vector<CoinController*>& stack, Spot from, Spot to,
                  float seconds, std::optional<int> value, const std::function<void(engine::Node*)>& landed) {
    CoinController* chip = freeChip(stack);
    if (!chip)
        return nullptr;
    engine::Node* view = chip->getView();
    view->setVisible(true);
    if (value)
        chip->setValue(*value);
    // Linked at once, the chip stands on the start point, so that the second link glides from
    // there.
    table.link_node(view, from.id, from.key, common_point::atOnce);
    CommonPointController::Callback arrived;
    if (landed)
        arrived = [landed, view] { landed(view); };
    table.link_node(view, to.id, to.key, common_point::gliding, {}, seconds, arrived);
    return view;
}

// Unlinking alone would let a glide go on, so the actions are stopped first.
void pickUp(CommonPointController& table, engine::Node* chip) {
    chip->stopAllActions();
    chip->setVisible(false);
    table.un_link_node(chip);
}

} // namespace felt_chips
