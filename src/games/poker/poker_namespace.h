#pragma once

#include "games/poker/rules/chips.h"
#include "table/card_stock.h"

#include <array>
#include <cstdint>
#include <vector>

class CardController;
class CoinController;
class LabelController;

/// The layout keys and the widgets that every betting table keeps per seat.
namespace poker_namespace {

// Keys of a seat's bundle. Win effects stand at the first point of `_center_bundle`, the player's own key,
// without taking it.
inline constexpr int _center_bundle = 0;
inline constexpr int _deal_card = 4;
inline constexpr int _coin = 5;
inline constexpr int _lbBet = 6;
inline constexpr int _dealer = 7;
inline constexpr int _card_in_hand = 8;
inline constexpr int _card_win = 9;
inline constexpr int _exchange = 10;
inline constexpr int _coin_win = 11;

/// The seats' widgets, and the pot's after them. The table owns them as sub-controllers.
struct poker_data {
    /// A stack of `MAX_NUMBER_COIN` chips per seat, then the pot's, each built when first stacked.
    std::vector<WidgetStock<CoinController>> coins;
    /// Each seat's hand, built when first dealt.
    std::vector<CardStock> cards;
    /// A bet label per seat, then the pot's.
    std::vector<LabelController*> labels;
};

/// A hand that the showdown turns up.
struct ShownHand {
    bool shown = false;
    int seat = -1;
    std::vector<int> cards;
};

/// One winner of a showdown, paid when its timer comes down to 4 seconds.
struct Winner {
    bool pending = false;
    bool firstTime = false;
    float timer = 0;
    int seat = -1;
    std::int64_t moneyFinish = 0;
    std::int64_t moneyWin = 0;
    std::int64_t updateMoney = 0;
    int handType = -1;
    int significant = 0;
    /// Liêng's points, for a hand of `_POINT`.
    int points = 0;
    std::array<int, 5> highest{-1, -1, -1, -1, -1};
};

/// The end of a match in which everybody else folded.
struct FoldFinish {
    bool pending = false;
    /// Counts down from 3 seconds; the payout is due at 1, the new balance at 0.
    float timer = 0;
    bool started = false;
    bool paid = false;
    int seat = -1;
    std::int64_t moneyFinish = 0;
    std::int64_t moneyWin = 0;
    std::int64_t updateMoney = 0;
};

} // namespace poker_namespace
