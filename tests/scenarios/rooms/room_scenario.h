#pragma once

#include "app/game_type.h"
#include "lobby/rooms/room_list_controller.h"
#include "lobby/table_shell/in_game_panel_controller.h"
#include "practice_server/tables/hall.h"
#include "support/client/client_rig.h"

namespace test {

/// How a player reaches a game: by the row of its table in the game's room list and, for a floating window,
/// from there by the launcher at that table.
struct Way {
    const game_model::GameType* game;
    /// One of the practice server's tables of `game`.
    int table;
    /// The game id that the launcher opens at the table; 0 for the table itself.
    int floating = 0;
};

/// A player between the lobby and a table.
class RoomScenario : public Scenario {
protected:
    using GameType = game_model::GameType;
    using Texts = std::vector<std::string>;

    /// The practice server's tables.
    enum TableNumber { threeBots = 1, nobody = 2, forTwo = 3, underWay = 4, locked = 5 };

    static constexpr const GameType* mienNam = &GameType::__TIEN_LEN_MIEN_NAM__;
    static constexpr char ownNick[] = "Lan Chi";

    practice::Hall& hall() { return *server().find<practice::Hall>(); }
    practice::Table& served(int number, const GameType* game = mienNam) {
        return *hall().table(game->id, number);
    }

    /// Logs in if need be, and goes from the lobby to the game's room list, whether the lobby offers it or
    /// not.
    void openList(const GameType* game = mienNam);
    /// Lets a reply arrive and the rows fade in.
    void settle();
    std::vector<engine::Node*> rows() const;
    /// What one column of the room list says, from the top down.
    Texts column(std::string_view key) const;
    void tapRow(int number);

    /// From wherever the player is, to watching at that table of Miền Nam.
    void enter(int number);
    void sit(int seat);
    /// The name of the node that the player taps to sit at the seat.
    std::string seatHolder(int seat) const;
    /// Opens a floating game from the launcher at the table.
    void openFromLauncher(int gameId);
    /// The floating games that are open.
    std::vector<Controller*> floatingGames() const;
    void chooseFromMenu(std::string_view button);
    /// Sends an event from the room of the table that the player is at.
    void announce(const std::string& command, kit::Object params = {});
    bool atTable() const { return controller<InGamePanelController>() != nullptr; }
    const GameType* listedGame() const;

    /// Whether all of the node lies on the screen.
    bool fitsScreen(const engine::Node* node) const;
};

} // namespace test
