#pragma once

#include "games/tienlen/rules/cards.h"
#include "platform/engine/core/object.h"
#include "table/card_stock.h"
#include "table/common_game_card.h"

#include <array>
#include <string>

class FakeCardsController;

/// What the four tables of the Tiến lên family share.
namespace tldl_namespace {

/// A table for two uses seats 0 and 2.
inline constexpr int seatCount = 4;

inline constexpr int _center_bundle_ = 4;
/// Where the deal starts.
inline constexpr int _center_key_ = 0;
/// The rows for a special hand, by its size.
inline constexpr int fourCardsKey = 1;
inline constexpr int tenCardsKey = 2;
inline constexpr int twelveCardsKey = 3;
inline constexpr int sixCardsKey = 4;
inline constexpr int ownDeltaMoneyKey = 100;

// The keys of a seat's bundle

/// Two points in one place: for an opponent's badge, and for a card on its way to or from that hand.
inline constexpr int _card_remain_key_ = 4;
inline constexpr int _card_on_hand_key_ = 5;
/// Everything that the seat has played in this round.
inline constexpr int _card_fight_key_ = 6;
inline constexpr int _show_delta_money_ = 7;
inline constexpr int _show_card_finish_key_ = 8;

struct tldl_player_info : common_game_card::player_info {
    FakeCardsController* badge = nullptr;
};

/// The user object of each of the 52 card views.
struct card_player_info : engine::Object {
    explicit card_player_info(int card) : id(card) {}

    bool raised = false;
    int id;
};

struct tldl_data {
    connection_object table_info;
    /// The 52 cards by their numbers.
    CardStock cards;
    /// For each slot, the face-down cards that fly to it in the deal.
    std::array<CardStock, seatCount> dealt_cards;
    /// For a special hand.
    CardStock center_cards;
};

/// A text of the family's string table.
std::string text(std::string_view key);

/// A list of cards that the server sent, without any that are not in the deck, repeated or more than `most`.
tienlen::Cards readCards(const connection_object& reply, const std::string& key,
                         int most = tienlen::deckSize);

} // namespace tldl_namespace
