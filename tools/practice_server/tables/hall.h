#pragma once

#include "practice_server/tables/bots.h"
#include "practice_server/tables/table.h"

namespace practice {

/// The seats of a game's tables, for `Hall::addGame`.
struct TableShape {
    int gameId = 0;
    std::vector<int> seats{0, 1, 2, 3};
    /// Those of the tables for few; the same as `seats` when empty.
    std::vector<int> fewSeats{0, 2};
    std::vector<int> houseSeats;
};

/// Owns the tables of all games, and answers for them in the lobby: lists, quick play and invitations.
class Hall : public Module {
public:
    /// The password of each game's locked table.
    static constexpr char lockedTablePassword[] = "1234";

    explicit Hall(Server& server);

    /// For a family whose games are rooms of their own rather than tables.
    Server& server() const { return server_; }
    Bots& bots() { return bots_; }

    /// Makes a `T(server, bots, setup, args...)`.
    template <class T = Table, class... Args>
    T& addTable(TableSetup setup, Args... args) {
        auto table = std::make_unique<T>(server_, bots_, std::move(setup), args...);
        return static_cast<T&>(*tables_.emplace_back(std::move(table)));
    }
    /// Adds the usual range of tables for a game: ten, from the cheapest to the dearest, two of them for few
    /// players, two busy when somebody comes, one locked with `lockedTablePassword`.
    template <class T = Table, class... Args>
    void addGame(const TableShape& shape, Args... args) {
        for (TableSetup& setup : usualTables(shape))
            addTable<T>(std::move(setup), args...);
    }

    /// The games that have tables, in the order added.
    std::vector<int> games() const override;
    std::vector<Table*> tablesOf(int gameId) const;
    /// Null when there is none.
    Table* table(int gameId, int number) const;
    Table* tableOf(const Session& session) const;
    Table* tableOf(const Room* room) const;

    /// Shows the session an invitation to the table.
    static void invite(Session& guest, const Table& table, const std::string& inviterNick);

    void onLeave(Session& session, Room& room) override;

private:
    static std::vector<TableSetup> usualTables(const TableShape& shape);

    void onList(const Request& request) const;
    void onQuickPlay(const Request& request) const;
    void onInviteList(const Request& request);
    void onInvite(const Request& request);
    std::vector<Account*> invitable();

    Server& server_;
    Bots bots_;
    std::vector<std::unique_ptr<Table>> tables_;
};

} // namespace practice
