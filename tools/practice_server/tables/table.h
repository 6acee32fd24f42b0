#pragma once

#include "practice_server/server.h"
#include "practice_server/tables/seat.h"

namespace practice {

class Bots;

/// What a room list says of a table, and who is found there.
struct TableSetup {
    int gameId = 0;
    int number = 1;
    int fee = 1000;
    /// The seat numbers. Those of a table for two are 0 and 2, which face each other.
    std::vector<int> seats{0, 1, 2, 3};
    /// Played for free chips instead of coins.
    bool chips = false;
    std::string password;
    /// How many bots sit here before anybody comes.
    int bots = 0;
    /// Whether they are in the middle of a match when somebody does.
    bool busy = false;
};

/// The protocol's reasons for giving up a seat.
enum class LeaveReason { Idle = 0, StoodUp = 3, NoMoney = 4, LeftRoom = 5 };

/// What every table does between matches: seats, host, balances, bots, and when to deal. A game derives from
/// it and plays the match; the base alone is a table at which nothing is ever dealt.
class Table {
public:
    struct Player {
        Account* account;
        /// Null for a bot.
        Session* session;
        int wins = 0;
        int missedTurns = 0;
    };

    Table(Server& server, Bots& bots, TableSetup setup);
    virtual ~Table();

    const TableSetup& setup() const { return setup_; }
    Room& room() const { return room_; }
    /// By seat.
    const std::map<int, Player>& players() const { return players_; }
    int host() const { return host_; }
    int seatOf(const Session& session) const;
    std::int64_t balance(int seat) const { return purse(*players_.at(seat).account); }
    int minimumMoney() const;
    bool admits(Account& account) const { return purse(account) >= minimumMoney(); }
    std::vector<int> freeSeats() const;
    /// From the deal until its results have been shown.
    bool playing() const { return playing_; }
    /// Its entry in "list_rooms".
    kit::Object listing() const;

    /// Keeps exactly this many bots here from now on, as far as the players leave room for them.
    void setBots(int count);
    /// A bot that has been invited comes in a moment, if a seat is still free.
    void expectBot(Account& bot);
    void onLeave(Session& session);

protected:
    /// Starts a match among everybody seated.
    virtual void deal() {}
    /// Sets up a match that has been going on for a while, without telling anybody.
    virtual void startUnderWay() {}
    virtual bool takesPart(int /*seat*/) const { return false; }
    /// The "match_info" for a newcomer, while there is a match to describe.
    virtual std::optional<kit::Object> describeMatch() const { return std::nullopt; }
    /// A player who takes part is about to leave, and then has left.
    virtual void forfeit(int /*seat*/) {}
    virtual void goOnWithout(int /*seat*/) {}
    /// Forgets the match, over or not.
    virtual void clearMatch() {}

    /// The game has announced its results; the next match is prepared when they have been seen.
    void endMatch();
    /// Pays as much of `amount` as the payer has, and returns that.
    std::int64_t transfer(int from, int to, std::int64_t amount);
    void announceMoney(int seat, std::int64_t change) const;
    void countWin(int seat);
    void countTurn(int seat, bool missed);
    bool isBot(int seat) const { return players_.at(seat).session == nullptr; }

    /// The table has one timer for the course of a match; setting it replaces what was due.
    void next(float seconds, std::function<void()> step);
    /// About as long as a person takes to move.
    float thinkingTime() const;

    Server& server_;

private:
    void onTableInfo(const Request& request);
    void onChooseSeat(const Request& request);
    void onPlayerSeat(const Request& request);
    void onReady(const Request& request);
    void onSetPassword(const Request& request);
    std::string refusalOfSeat(const Request& request) const;

    void seat(int seat, Account& account, Session* session);
    void unseat(int seat, LeaveReason reason);
    void chooseHost();
    void announceStates() const;
    kit::Object describePlayer(int seat) const;
    std::int64_t& purse(Account& account) const { return setup_.chips ? account.chips : account.coins; }
    int countPeople() const;

    void prepareMatch();
    void announceMatch();
    void scheduleDeal();
    void startMatch();
    void fallAsleep();

    int wantedBots() const;
    void seatBot(Account& bot);
    bool moveOneBot();
    void adjustBots();

    Bots& bots_;
    TableSetup setup_;
    Room& room_;
    std::map<int, Player> players_;
    int host_ = noSeat;
    bool playing_ = false;
    /// Bots play only while somebody is there to see it.
    bool awake_ = false;
    bool botsKeepCompany_ = true;
    int invitedBots_ = 0;
};

} // namespace practice
