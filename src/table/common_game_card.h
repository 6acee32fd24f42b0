#pragma once

#include "net/connection_object.h"
#include "table/seat.h"

#include <memory>
#include <unordered_map>
#include <vector>

class CardController;
class PlayerController;

namespace engine {
class Node;
class Widget;
} // namespace engine

namespace common_game_card {

// The keys that every seat's bundle has

/// Where a seated player's widget stands.
inline constexpr int _player_view_key = 0;
/// Where it stands during a match, and where the local player's does.
inline constexpr int _player_play_key = 1;
inline constexpr int _player_user_play_key = 2;
/// Where the empty seat's holder stands.
inline constexpr int _seat_key = 3;

/// A seat widget and whoever it shows at the moment. A table may derive its own with more fields.
struct player_info {
    virtual ~player_info() = default;

    /// `noSeat` while the slot is free.
    int seat() const;

    PlayerController* controller = nullptr;
    /// "seat", "user_id", "nick", "money", "state" and "avatar"; null while the slot is free.
    std::shared_ptr<connection_object> record;
};

/// The controllers and nodes named here belong to the table's trees.
struct game_card_data {
    std::vector<std::shared_ptr<player_info>> players;
    std::unordered_map<int, std::shared_ptr<player_info>> seated;
    std::unordered_map<int, CardController*> cards;
    std::unordered_map<const engine::Node*, CardController*> cards_by_view;
    std::vector<engine::Widget*> seat_nodes;
};

} // namespace common_game_card
