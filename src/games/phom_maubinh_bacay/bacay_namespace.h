#pragma once

#include "table/common_game_card.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class CardController;
class CoinController;
class LabelController;
class PlayerPokerController;

/// What the Ba cây table keeps beside the framework: its places, its pooled views and its texts.
namespace bacay_namespace {

inline constexpr int seatCount = 6;
/// The id of the table's centre, beside the six seats.
inline constexpr int centreId = 6;
inline constexpr int handSize = 3;
inline constexpr int chipsPerStack = 15;

// The keys of a seat's bundle, beside those of every table

/// The small picture of a seat's result stands where its widget does.
inline constexpr int _center_bundle = common_game_card::_player_view_key;
/// A seat's three cards; at the centre, where the deal starts.
inline constexpr int _deal_card = 4;
/// Where a seat's chip rests.
inline constexpr int _coin = 5;
inline constexpr int _lbBet = 6;
/// The seat's points once its hand is open.
inline constexpr int _lbPoint = 7;
inline constexpr int _money_win = 8;
/// The local player's three held cards, stacked; the second point is where they are squeezed.
inline constexpr int _card_player = 9;
/// Where the local player's squeezed cards lie open.
inline constexpr int _card_open = 10;
/// Where a chip's flight starts: the player.
inline constexpr int _coin_win = 11;
/// The notice that a player has taken the bank.
inline constexpr int _cuop_chuong = 12;
/// The local player's points after squeezing.
inline constexpr int _point_open_card = 13;

/// The text of a key of the table's string table.
std::string getString(std::string_view key);

/// The views that serve every match, made once: chips and labels for the six seats and the centre, cards and
/// point labels for the seats. The centre's chips and label are never shown.
struct bacay_data {
    std::array<std::vector<CoinController*>, seatCount + 1> coin_stacks;
    std::array<std::vector<CardController*>, seatCount> seat_cards;
    std::array<LabelController*, seatCount + 1> bet_labels{};
    std::array<LabelController*, seatCount> point_labels{};
};

/// One seat widget of the table, and whoever sits there.
struct bacay_player_info : common_game_card::player_info {};

} // namespace bacay_namespace
