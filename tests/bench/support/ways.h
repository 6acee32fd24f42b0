#pragma once

#include "bench/support/player.h"

#include <string>

/// The ways that a player takes in this process to the hall's tables and machines, and back to the lobby, as
/// a person would: by taps and turns of the mouse wheel, so that the shipped client can be sent the same way.
namespace bench::ways {

/// By the wheel over the lobby's list of games, until the tile is wholly in sight.
void bringIntoSight(Player& player, const std::string& tile);
/// From the lobby, by the game's tile, to a seat among three bots.
void sitAtTable(Player& player, const std::string& tile);
/// From the lobby to the dearest slot machine, ready to spin.
void openDearestSlotMachine(Player& player);
/// The same from the slot chooser.
void chooseDearestSlotMachine(Player& player);
/// From a table, by its launcher, to Xèng, ready to play.
void openXeng(Player& player);
/// The bar's ring of mini games, opened if it is not open already, and the arm of a game tapped; and the ring
/// closed again if it is still open. It opens and closes by one button, and may close by itself as a game
/// opens or closes.
void openRing(Player& player, const std::string& arm);
void closeRing(Player& player);
/// From the lobby, by its tile, to Tài xỉu's own room.
void openTaiXiuRoom(Player& player);
/// From the lobby's bar of mini games, by the arm, to a board that floats over the lobby.
template <class Board>
void openFloatingBoard(Player& player, const std::string& arm) {
    openRing(player, arm);
    player.waitFor<Board>("the board of " + arm);
}
/// The board closed again by the button named `closing`, and the ring with it.
template <class Board>
void closeFloatingBoard(Player& player, const std::string& closing) {
    player.tap(closing);
    player.waitUntil([&] { return !player.controller<Board>(); }, "the board to close by " + closing);
    closeRing(player);
}
/// From the lobby's bar of mini games to the mini poker, past its first lesson, ready to spin.
void openMiniPoker(Player& player);

/// From a table to the lobby, which is turned back to its beginning, where a new client's starts.
void leaveTable(Player& player);
/// From Tài xỉu's room to the lobby turned back to its beginning.
void leaveTaiXiuRoom(Player& player);
/// From Xèng back to the table beneath it.
void closeXeng(Player& player);
/// From a slot machine to the lobby.
void closeSlotMachine(Player& player);
/// Once the lines show, to the lobby turned back to its beginning.
void leaveSlotMachine(Player& player);
void leaveMiniPoker(Player& player);

} // namespace bench::ways
