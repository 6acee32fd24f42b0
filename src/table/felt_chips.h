#pragma once

#include "table/common_point_controller.h"

#include <functional>
#include <optional>
#include <vector>

class CoinController;

namespace engine {
class Node;
}

/// The chips of a stack on a betting table's felt: copies of the table's "coin" template, each hidden while
/// it is not in play and linked to a point of the table while it is.
namespace felt_chips {

/// Where a chip stands: an id of the table's points and one of its keys.
struct Spot {
    int id;
    int key;
};

/// The first chip of the stack that is not in play, or null when all are.
CoinController* freeChip(const std::vector<CoinController*>& stack);
bool anyInPlay(const std::vector<CoinController*>& stack);

/// Sends the stack's first free chip from one spot to another, with the face `value` when one is given, and
/// calls `landed` with it once it is there. Null when all the stack's chips are in play already.
engine::Node* fly(CommonPointController& table, const std::vector<CoinController*>& stack, Spot from, Spot to,
                  float seconds, std::optional<int> value = std::nullopt,
                  const std::function<void(engine::Node*)>& landed = {});

/// Takes a chip out of play: stopped, hidden and off its point.
void pickUp(CommonPointController& table, engine::Node* chip);

} // namespace felt_chips
