#pragma once

#include "practice_server/server.h"
#include "practice_server/tables/seat.h"

namespace practice {

class Bots;

/// What a room list says of a table, and who is found there.
struct TableSetup {
    /// The most seats a table has, house seats aside.
    static constexpr size_t mostSeats = 11;

    int gameId = 0;
    int number = 1;
    int fee = 1000;
    /// The seat numbers, at most `mostSeats`. Those of a table for two are 0 and 2, which face each other.
    std::vector<int> seats{0, 1, 2, 3};
    /// Numbers that stand for the house, beside the seats: nobody sits there, and their money never runs out.
    std::vector<int> houseSeats;
    /// Played for free chips instead of coins.
    bool chips = false;
    std::string password;
    /// How many bots sit here before anybody comes.
    int bots = 0;
    /// Whether they are in the middle of a match when somebody does.
    bool busy = false;
};

/// What a game chooses for every table of it.
struct TableRules {
    enum class Money {
        /// A seat's money is the account's coins or chips.
        Balance,
        /// A seat brings a stack to the table at "player_seat", can top it up, and takes it home on leaving.
        Stack
    };
    enum class Start {
        /// The host starts a match with "ready"; a countdown does, when more than one person sits.
        Host,
        /// Only the countdown does; "ready" is ignored.
        Timer
    };

    Money money = Money::Balance;
    /// A stack's bounds, in table fees.
    int leastStack = 20;
    int mostStack = 200;
    Start start = Start::Host;
    /// The fewest seated players for a match. With 0 the matches go on while anybody watches.
    int fewestPlayers = 2;
    /// From the announcement of a match to its deal: what the clients count down.
    float countdownSeconds = 15;
    /// The host is the banker, and only a player who registers becomes it; meanwhile the house banks.
    bool banker = false;
    /// The reply to "game.get_table_info".
    std::string tableInfoReply = "table_info";
    /// The key of the seat list of "update_state".
    std::string statesKey = "update_player_state";
    /// The "reason" of "player_leave" for a player sent away for missing turns; some games number it
    /// otherwise.
    int idleReason = leavesTheRoomOnIdling;
    /// The reason on which the client goes back to the room list, so that the room lets the player go too.
    static constexpr int leavesTheRoomOnIdling = 0;
    /// Whether a player sent away, for missing turns or money, is told why in "message".
    bool explainsLeaving = false;
    /// Whether players are known by the accounts' numbers rather than their names: a number in
    /// "player_info", and its decimal text in every record of a seat.
    bool numbersAccounts = false;
};

/// The protocol's reasons for giving up a seat.
enum class LeaveReason { Idle = 0, StoodUp = 3, NoMoney = 4, LeftRoom = 5 };

/// What every table does between matches: seats, money, host or banker, bots, and when to deal. A game
/// derives from it and referees the match; the base alone is a table at which nothing is ever dealt.
///
/// A referee passes its `TableRules` to the constructor and registers its own requests on `room()`. The base
/// calls `deal` when a match is due (by the host's "ready" or at the end of the countdown that it announced
/// with `announceCountdown`), with everybody seated taking part as the referee chooses. The referee moves
/// money with `transfer` (to and from the `banker`, say) or `settleWithHouse` (which also holds a pot until
/// it is paid out) and tells of it itself; when it has announced the results it calls `endMatch` with the
/// time they need to be seen, after which the base clears the match with `clearMatch`, sends away whoever can
/// no longer play, and announces the next one. While a match runs, a player who leaves is first `forfeit` and
/// then gone, and the referee goes on in `goOnWithout`.
class Table {
public:
    struct Player {
        Account* account;
        /// Null for a bot.
        Session* session;
        /// What the seat brought to the table, at a stack game.
        std::int64_t stack = 0;
        /// A top-up that waits for the end of the match.
        std::int64_t topUp = 0;
        int wins = 0;
        int missedTurns = 0;
    };

    /// Long enough for the usual results to be seen.
    static constexpr float usualResultSeconds = 7;
    /// A player goes up a level with every so many wins.
    static constexpr int winsPerLevel = 3;

    Table(Server& server, Bots& bots, TableSetup setup, TableRules rules = {});
    virtual ~Table();

    const TableSetup& setup() const { return setup_; }
    const TableRules& rules() const { return rules_; }
    Room& room() const { return room_; }
    /// By seat.
    const std::map<int, Player>& players() const { return players_; }
    /// The seat that starts matches, or at a banker's table the banker's; `noSeat` while the house banks.
    int host() const { return host_; }
    /// Whom the bank's money goes to and comes from: the host at a banker's table, else the first house seat.
    int banker() const;
    bool isHouse(int seat) const;
    int seatOf(const Session& session) const;
    /// The seat's money: its stack, or the account's balance.
    std::int64_t balance(int seat) const;
    /// Needed in the account to sit down.
    std::int64_t minimumMoney() const;
    bool admits(const Account& account) const { return purse(account) >= minimumMoney(); }
    std::vector<int> freeSeats() const;
    /// From the deal until its results have been shown.
    bool playing() const { return playing_; }
    /// When the countdown that the clients see runs out, in the server's seconds; none while nothing counts.
    std::optional<double> dealDue() const { return dealDue_; }
    /// Its entry in "list_rooms".
    kit::Object listing() const;

    /// Keeps exactly this many bots here from now on, as far as the players leave room for them.
    void setBots(int count);
    /// A bot that has been invited comes in a moment, if a seat is still free.
    void expectBot(Account& bot);
    void onLeave(Session& session);
    /// A bot gets up at once, in a match or not, as a person may; another may take its place later.
    void botLeaves(int seat);

protected:
    /// Starts a match among everybody seated.
    virtual void deal() {}
    /// Sets up a match that has been going on for a while, without telling anybody.
    virtual void startUnderWay() {}
    virtual bool takesPart(int /*seat*/) const { return false; }
    /// The "match_info" for a newcomer, while there is a match to describe.
    virtual std::optional<kit::Object> describeMatch() const { return std::nullopt; }
    /// Adds a game's own keys to the newcomer's table information.
    virtual void describeTable(kit::Object& /*info*/) const {}
    /// A seat's record in "list_players"; a game may add to it.
    virtual kit::Object describePlayer(int seat) const;
    /// A player who takes part is about to leave, and then has left.
    virtual void forfeit(int /*seat*/) {}
    virtual void goOnWithout(int /*seat*/) {}
    /// Forgets the match, over or not.
    virtual void clearMatch() {}
    /// Tells the room that a match is dealt in `seconds`: "new_match" unless the game says otherwise.
    virtual void announceCountdown(float seconds);

    /// The game has announced its results; the next match is prepared when they have been seen.
    void endMatch(float resultSeconds = usualResultSeconds);
    /// Pays as much of `amount` as the payer has, and returns that. A house seat pays whatever it is asked.
    std::int64_t transfer(int from, int to, std::int64_t amount);
    /// Pays a seat a positive `change` from the house, or takes a negative one as far as the seat can pay;
    /// returns what was moved, signed as `change`.
    std::int64_t settleWithHouse(int seat, std::int64_t change);
    /// Makes a seated player the banker, or the house with `noSeat`, and tells the room with `command`,
    /// to which `notice` adds.
    void setBanker(int seat, const kit::Object& notice = {}, const std::string& command = "update_host");
    void announceMoney(int seat, std::int64_t change) const;
    /// Tells every seat's state and money in "update_state".
    void announceStates() const;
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
    void onAskTopUp(const Request& request);
    void onTopUp(const Request& request);
    std::string refusalOfSeat(const Request& request) const;
    /// How the records of the seats name an account.
    std::string userId(const Account& account) const;

    void seat(int seat, Account& account, Session* session, std::int64_t stack);
    void unseat(int seat, LeaveReason reason);
    void chooseHost();
    std::int64_t& purse(Account& account) const { return setup_.chips ? account.chips : account.coins; }
    std::int64_t purse(const Account& account) const { return setup_.chips ? account.chips : account.coins; }
    /// What `balance` reads.
    std::int64_t& money(int seat);
    int countPeople() const;
    bool stacks() const { return rules_.money == TableRules::Money::Stack; }
    std::int64_t fees(int count) const { return std::int64_t{count} * setup_.fee; }
    /// The least and most that the account can bring to a seat.
    std::pair<std::int64_t, std::int64_t> buyInRange(const Account& account) const;
    /// The least and most that the seat can add to its stack now.
    std::pair<std::int64_t, std::int64_t> topUpRange(int seat) const;
    bool canPlay(int seat) const;

    void prepareMatch();
    /// Adds the match that has ended to the records of the accounts that took part, by the money that their
    /// seats gained or lost and the wins counted.
    void recordMatch();
    bool enoughPlayers() const { return std::ssize(players_) >= rules_.fewestPlayers; }
    /// Whether a match is due by the clock, rather than by the host or not at all.
    bool dealtByTheClock() const;
    /// After a change of seats between matches: stops the countdown that can no longer end in a deal, or
    /// announces one where a deal has become due.
    void reviewCountdown();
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
    const TableRules rules_;
    Room& room_;
    std::map<int, Player> players_;
    /// Of the match under way: who takes part, with the seat's money at the deal.
    struct Stake {
        Account* account;
        std::int64_t atDeal;
        bool won = false;
    };
    std::map<int, Stake> stakes_;
    int host_ = noSeat;
    bool playing_ = false;
    std::optional<double> dealDue_;
    /// Bots play only while somebody is there to see it.
    bool awake_ = false;
    bool botsKeepCompany_ = true;
    int invitedBots_ = 0;
};

} // namespace practice
