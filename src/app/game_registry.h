#pragma once

#include <string>
#include <vector>

class Controller;
class GameRoomController;

namespace game_model {

class GameType;

/// Everything that the lobby, the room lists, the table factory, the mini-game launcher and the analytics
/// need to know of one game. A game's folder registers its records in the function that the shell calls at
/// start (`src/games/FAMILY/FAMILY_games.cpp`, named by one `kavrel5_game(FAMILY)` line of
/// `src/CMakeLists.txt`):
///
///     void games::register_poker() {
///         game_model::registerGame({.type = &GameType::__POKER__,
///                                   .createTable = createPokerTable,
///                                   .hostStartsMatches = false,
///                                   .tile = {"poker", "choose_poker_screen"},
///                                   .analytics = {"POKER", "__POKER__"}});
///     }
///
/// A game whose screen this build does not have yet keeps its record with a null creator: its tile, room
/// list and analytics stay, and opening it logs "This build has no …".
struct GameRecord {
    /// Makes a table for a room of that many seats.
    using TableCreator = GameRoomController* (*)(int seats);
    /// Makes the own screen of a game that has a room of its own.
    using ScreenCreator = GameRoomController* (*)();
    /// Makes the floating board for the joined room of that name.
    using BoardCreator = GameRoomController* (*)(const std::string& roomName);
    /// Makes a slot screen: `money` is 1 for coins and 0 for free play; `machine` chooses the title.
    using MachineCreator = GameRoomController* (*)(int money, int bet, int machine);
    /// Makes the banner that announces who won the game's jackpot, in its variant for a table or a screen.
    using BannerCreator = Controller* (*)(bool atTable);

    /// Where the lobby's tile leads, and so how a table of the game is reached.
    enum class Leads {
        /// The room list with the lobby's look, whose tables the factory opens.
        RoomList,
        /// The room list of coins and chips.
        CoinAndChipList,
        /// The slot-machine chooser.
        SlotChooser,
        /// The game's own room and screen, in the lobby's place.
        OwnScreen,
    };

    struct Tile {
        /// The tile's key in the lobby's layout, and the name of its pictures; null for a game without one.
        /// Its touch delegate is "touch_" and this.
        const char* name = nullptr;
        /// Reported when the tile is tapped, unless it is null.
        const char* screenName = nullptr;
    };

    /// The attribution events: "CHOICE_GAME_", "JOIN_GAME_" or "PLAYER_SEAT_GAME_" and `name`, with `value`.
    /// Null for a game that reports none.
    struct Analytics {
        const char* name = nullptr;
        const char* value = nullptr;
    };

    /// How the launcher, the bar and the tiles open a game in a window over the screen: ask the hall with
    /// "lobby.`playCommand`", join the room that it names, float the board and send it the first request.
    struct Floating {
        /// Null for no floating game.
        const char* playCommand = nullptr;
        /// True for the kit's plain join, which leaves the room joined last; else the join leaves no room.
        bool leavesLastRoom = false;
        /// Null when there is nothing to float, or this build does not have the board.
        BoardCreator create = nullptr;
        /// False for a board that hears only the replies of its own room.
        bool acceptsEveryRoom = true;
        /// The game's first request, "`group`.`firstRequest`", unless it asks by itself (null).
        const char* group = nullptr;
        const char* firstRequest = nullptr;
        /// False for a board that floats beside the launcher rather than in its view.
        bool inLauncherView = true;
        /// Whether the launcher's ring and the bar count the game as a mini game.
        bool isMiniGame = true;
        /// Its picture on the launcher's ring, in "pack/mini_games.plist".
        const char* ringPicture = nullptr;
        /// What the log calls the board when this build has none.
        const char* absentAs = nullptr;
    };

    /// The room that the lobby joins for a game that leads to its own screen, and what the screen is asked
    /// first: "`group`.get_table_info".
    struct OwnRoom {
        /// A setting, which the configuration may change; null for no room of its own.
        const std::string* name = nullptr;
        const char* group = nullptr;
    };

    const GameType* type = nullptr;

    TableCreator createTable = nullptr;
    ScreenCreator createScreen = nullptr;
    MachineCreator createMachine = nullptr;
    /// The banner of the game's jackpot, which the lobby, the room list and the tables show; null for none.
    BannerCreator createJackpotBanner = nullptr;
    /// What the log calls the own screen or the machine when this build has none.
    const char* absentAs = nullptr;

    Leads leads = Leads::RoomList;
    OwnRoom ownRoom;

    // What stands at the game's table beside it

    /// Whether its host starts the matches, with the start button.
    bool hostStartsMatches = true;
    bool invitations = true;
    bool miniGameLauncher = true;
    /// Only at tables opened from the plain room list.
    bool jackpotBanner = true;
    /// A setting under which the start button starts the match by itself whenever it shows; null for none.
    const bool* startsByItself = nullptr;

    Floating floating;
    Tile tile;
    Analytics analytics;

    bool floats() const { return floating.playCommand != nullptr; }
};

/// Adds the game's record. A second record of the same game takes the first one's place, with a warning.
void registerGame(const GameRecord& record);
/// Puts `record` in the place of its game's record, silently: how tests put stand-ins in.
void replaceGame(const GameRecord& record);

/// Null for a game without a record. A record stays where it is for the life of the process.
const GameRecord* gameRecord(const GameType* type);
const GameRecord* gameRecord(int gameId);
/// The game's record, or for a game without one a record of the defaults, with no creators.
const GameRecord& recordOf(const GameType* type);
/// The game whose own room has that name; null for any other room.
const GameRecord* gameWithOwnRoom(const std::string& roomName);
/// In the order of `GameType::allTypes()`.
std::vector<const GameRecord*> gameRecords();

// The makers, which log "This build has no …" and give null for a screen that this build does not have.

GameRoomController* createTable(const GameType* type, int seats);
GameRoomController* createScreen(const GameType* type);
GameRoomController* createBoard(const GameType* type, const std::string& roomName);
GameRoomController* createMachine(const GameType* type, int money, int bet, int machine);
/// The banner of the first game that has one.
Controller* createJackpotBanner(bool atTable);

} // namespace game_model
