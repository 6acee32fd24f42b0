#pragma once

// The numbers with which the server speaks of seats, at every kind of table.
namespace common_game_card {

inline constexpr int noSeat = -1;
/// A leave that gave no "reason".
inline constexpr int noReason = -1;

/// The "reason" of a "player_leave".
enum LeaveReason { idle = 0, stoodUp = 3, outOfMoney = 4, leftRoom = 5, weakConnection = 6, sentOut = 7 };

} // namespace common_game_card
