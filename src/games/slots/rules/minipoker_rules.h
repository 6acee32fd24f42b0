#pragma once

#include <cstdint>

/// What the mini poker machine works out for its display: how long a hand is celebrated, and how its
/// money and jackpot labels ease toward the amounts that the server gave.
namespace slots::minipoker {

/// The hands as the server names them: 0 no win, 1 a pair of jacks or better, up to 9 the royal flush.
enum HandType {
    noWin = 0,
    pairJacks = 1,
    twoPair = 2,
    threeOfAKind = 3,
    straight = 4,
    flush = 5,
    fullHouse = 6,
    fourOfAKind = 7,
    straightFlush = 8,
    royalFlush = 9,
};
inline constexpr int handTypeCount = 10;

bool isHandType(int type);
/// The hands that score with all five cards, which fly out and have an effect of their own.
bool isFiveCardHand(int type);
/// How long a hand keeps the machine from the next spin, in seconds: 0.5 for no win or an unknown type.
float effectSeconds(int type);

/// One frame's step of a shown amount toward its target: within `snap` units it lands on the target, else it
/// moves by a fifth of the way (at least one unit), without overflowing for any two amounts.
std::int64_t easeToward(std::int64_t shown, std::int64_t target, std::int64_t snap);
/// The money label lands within 1, the jackpot within 2.
inline constexpr std::int64_t moneySnap = 1;
inline constexpr std::int64_t jackpotSnap = 2;

} // namespace slots::minipoker
