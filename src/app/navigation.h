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

/// The seams by which lower code reaches the screens above it. Each forwards to the `Screens` that the shell,
/// the only code that knows every screen, installs at start. Main thread only.
///
/// A `show…` puts a screen in the place of `current`, which leaves the tree. An `open…` or `add…` makes its
/// popup a sub-controller of `owner`, over `owner`'s view. A `create…` leaves the placing to the caller. For
/// a screen that this build does not have, they log that, toast it if the player asked for the screen, and a
/// `create…` gives null.
namespace navigation {

// Shared popups, for the code below `screens/core`

void toast(const std::string& text, float seconds = 2);
/// Takes that message away at once if it is the one showing, as when the player has done what it asked.
void withdrawToast(const std::string& text);
/// The one-button dialog, over the whole scene; `owner` needs no view. Gives the dialog, a sub-controller of
/// `owner`.
Controller* openMessage(Controller* owner, const std::string& text, std::function<void()> onOk = {});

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
/// Has the layouts of the game's table built in spare moments, as the last of its tables to open had them,
/// so that the next one to open shows sooner. Nothing before one has opened.
void prepareTable(const game_model::GameType* game);

// Around a table

/// Lists the players who can be invited to the room.
void openInvitation(Controller* table, int roomId);
/// `isOwnAccount` says that the profile is the player's own, which the player may change as the login allows;
/// an account's name alone does not tell.
void openProfile(Controller* owner, const std::string& account, const std::string& nickName,
                 const std::string& avatar, bool isOwnAccount = false);

// Player services

void openPrivacyPolicy(Controller* owner);
void openSettingsMenu(Controller* owner);
/// The sound and notification switches.
void openSettings(Controller* owner);
void openHelp(Controller* owner);
void openMail(Controller* owner);
/// The mail screen of the coin-and-chip room list; without `mayRecharge` its cards cannot be recharged there.
void openClassicMail(Controller* owner, bool mayRecharge = true);
void openVipPage(Controller* owner);
void openEventPage(Controller* owner);
void openFreeCoinPage(Controller* owner);
void openStore(Controller* owner);
/// The older payment dialog, with the packs of coins alone.
void openPaymentDialog(Controller* owner);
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

// Jackpots

/// The latest jackpots, which the root screen keeps; null until the server has sent them.
std::shared_ptr<const connection_array> jackpotList(Controller* asker);
void addJackpotBanner(Controller* owner, bool atTable);

/// What the functions above forward to. Each of these does what its function of the same name says; as it
/// stands here, it logs that this build has no such screen (and gives null, false or nothing). The shell
/// derives the screens that it has; a test derives the shell's and installs stand-ins the same way.
class Screens {
public:
    virtual ~Screens() = default;

    virtual void toast(const std::string& text, float seconds);
    virtual void withdrawToast(const std::string& text);
    virtual Controller* openMessage(Controller* owner, const std::string& text, std::function<void()> onOk);

    virtual void showAccountChooser(Controller* current);
    virtual void showLobby(Controller* current);
    virtual void showSlotChooser(Controller* current);
    virtual void showRoomList(Controller* current, const game_model::GameType* game,
                              const connection_object* tableList);
    virtual void showTable(Controller* current, const game_model::GameType* game,
                           const game_model::Table& listed, int roomId, RoomList from);
    virtual void prepareTable(const game_model::GameType* game);

    virtual void openInvitation(Controller* table, int roomId);
    virtual void openProfile(Controller* owner, const std::string& account, const std::string& nickName,
                             const std::string& avatar, bool isOwnAccount);

    virtual void openPrivacyPolicy(Controller* owner);
    virtual void openSettingsMenu(Controller* owner);
    virtual void openSettings(Controller* owner);
    virtual void openHelp(Controller* owner);
    virtual void openMail(Controller* owner);
    virtual void openClassicMail(Controller* owner, bool mayRecharge);
    virtual void openVipPage(Controller* owner);
    virtual void openEventPage(Controller* owner);
    virtual void openFreeCoinPage(Controller* owner);
    virtual void openStore(Controller* owner);
    virtual void openPaymentDialog(Controller* owner);
    virtual void openPrizeExchange(Controller* owner);
    virtual void openRanking(Controller* owner);
    virtual void openRatingRequest(Controller* owner);
    virtual void addRankingStrip(Controller* owner, engine::Node* view);
    virtual void addMailButton(Controller* owner, engine::Node* view);

    virtual void addPurchaseController(Controller* root);
    virtual void openLuckyWheel(Controller* root, const connection_object& dailyBonus);
    virtual void openWeeklyBonus(Controller* root, const connection_object& weeklyBonus);
    virtual bool isBonusOpen(const Controller* root);

    virtual std::shared_ptr<const connection_array> jackpotList(Controller* asker);
    virtual void addJackpotBanner(Controller* owner, bool atTable);
};

/// Puts `screens` in the place of those installed before, which are destroyed.
void install(std::unique_ptr<Screens> screens);
/// Null until something has been installed.
Screens* installed();

} // namespace navigation
