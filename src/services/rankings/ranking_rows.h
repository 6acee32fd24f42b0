#pragma once

#include "net/connection_object.h"

#include <vector>

namespace engine {
class Node;
}

/// The rows of the richest players, as the ranking popup and the room lists' strip show them. A row comes
/// from the template "rich_person" of the view and shows "medal", "name", "money" and "avatar"; the server
/// sends the players in rank order. Main thread only.
namespace services::rankings {

enum class Currency { coins, freeChips };

/// How a list draws its rows.
struct RowLook {
    /// The popup's rows: striped backgrounds, three medals and the written rank after them, the currency
    /// mark, and the default picture until an avatar arrives. The strip has four medals, the last for every
    /// rank from four on, and keeps the layout's picture.
    bool popup = true;
    Currency currency = Currency::coins;
};

/// The ranked players of a "top_rich" or "top_free_chip" reply; none when it has no list.
std::vector<connection_object> rankedPlayers(const connection_object& reply);

/// Empties `container` and fills it with a row per player, each fading in a little after the one above.
void showRows(engine::Node* view, engine::Node* container, const std::vector<connection_object>& players,
              const RowLook& look);

} // namespace services::rankings
