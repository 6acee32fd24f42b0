#pragma once

#include <functional>
#include <memory>
#include <string>

class Controller;
class GameRoomController;
class connection_array;
class connection_object;

namespace engine {
class Node;
}
namespace game_model {
class GameType;
struct Table;
} // namespace game_model

/// The seams by which lower code reaches the screens above it. They are defined in `shell/`, the only code
/// that knows every screen. Main thread only.
///
/// A `show…` puts a screen in the place of `current`, which leaves the tree. An `open…` or `add…` makes its
/// popup a sub-controller of `owner`, over `owner`'s view. A `create…` leaves the placing to the caller. For
/// a screen that this build does not have, they log that, toast it if the player asked for the screen, and a
/// `create…` gives null.
namespace navigation {

// Shared popups, for the code below `screens/core`

void toast(const std::string& text, float seconds = 2);
/// The one-button dialog, over the whole scene; `owner` needs no view.
void openMessage(Controller* owner, const std::string& text, std::function<void()> onOk = {});

// Screens

void showAccountChooser(Controller* current);
void showLobby(Controller* current);
void showSlotChooser(Controller* current);
/// The tables of a game. A table that is being left hands over the "get_full_list_table" reply that it got as
/// `tableList`, whose rows then show at once.
void showRoomList(Controller* current, const game_model::GameType* game,
                  const connection_object* tableList = nullptr);

enum class RoomList { Plain, CoinAndChip };
/// The table whose room `current` has joined, with its panel and chat. For a game that has no table, the list
/// stays.
void showTable(Controller* current, const game_model::GameType* game, const game_model::Table& listed,
               int roomId, RoomList from);

// Around a table

/// Lists the players who can be invited to the room.
void openInvitation(Controller* table, int roomId);
/// `isOwnAccount` lets the player change the profile.
void openProfile(Controller* owner, const std::string& account, const std::string& nickName,
                 const std::string& avatar, bool isOwnAccount = false);

// Player services

void openPrivacyPolicy(Controller* owner);
void openSettingsMenu(Controller* owner);
/// The sound and notification switches.
void openSettings(Controller* owner);
void openHelp(Controller* owner);
void openMail(Controller* owner);
/// The mail screen of the coin-and-chip room list.
void openClassicMail(Controller* owner);
void openVipPage(Controller* owner);
void openEventPage(Controller* owner);
void openFreeCoinPage(Controller* owner);
void openStore(Controller* owner);
void openPrizeExchange(Controller* owner);
void openRanking(Controller* owner);
/// Does nothing once the player has been asked.
void openRatingRequest(Controller* owner);
/// These two drive a node of `owner`'s own layout.
void addRankingStrip(Controller* owner, engine::Node* view);
void addMailButton(Controller* owner, engine::Node* view);

void addPurchaseController(Controller* root);
/// These two lie at local z 2: over the screen, and under every dialog.
void openLuckyWheel(Controller* root, const connection_object& dailyBonus);
void openWeeklyBonus(Controller* root, const connection_object& weeklyBonus);
/// Whether either of the two is anywhere below `root`.
bool isBonusOpen(const Controller* root);

// Dice games and slot machines

/// The latest jackpots, which the root screen keeps; null until the server has sent them.
std::shared_ptr<const connection_array> jackpotList(Controller* asker);
void addJackpotBanner(Controller* owner, bool atTable);
GameRoomController* createTaiXiu();
/// `money` is 1 for coins and 0 for free play; `machine` chooses the title.
GameRoomController* createSlotMachine(int money, int bet, int machine);
GameRoomController* createMiniTaiXiu();
GameRoomController* createBauCua();
GameRoomController* createXeng();
GameRoomController* createMiniPoker(const std::string& roomName);

} // namespace navigation
