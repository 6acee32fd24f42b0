#pragma once

#include "practice_server/module.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace practice {

struct Account;
struct Request;
class Room;
class Server;

/// The five-reel machine: one room for everybody. Each money kind has its wallet (free chips or coins) and
/// three bet levels; each coin level has a jackpot that grows with the coin spins at its bet and starts
/// again after a win. A spin costs lines × bet, draws three rows of five symbols and pays the chosen lines by
/// the rule below; the free spins that it wins are drawn and paid at once, so that its answer holds the
/// balance after all of them.
class SlotMachineRoom : public Module {
public:
    static constexpr int gameId = 16;
    static constexpr char roomName[] = "Room Slot Machine";
    static constexpr std::array<int, 3> bets{100, 1'000, 10'000};
    static constexpr float secondsBetweenJackpots = 20;
    /// The share of a coin spin's stake that goes into its level's jackpot, in thousandths.
    static constexpr int jackpotShare = 20;
    static constexpr int wild = 9;
    static constexpr int freeSpin = 10;
    static constexpr int bonus = 11;
    static constexpr int factorCount = 55;

    enum Kind { chips = 0, coins = 1 };
    using Rows = std::array<std::array<int, 5>, 3>;

    /// What a test may have the next spin of an account come out as.
    enum class Outcome { loss, win, bigWin, superWin, megaWin, bonus, freeSpins, jackpot, refusal };

    explicit SlotMachineRoom(Server& server);
    ~SlotMachineRoom() override;

    std::vector<int> games() const override { return {gameId}; }
    void onUserInfo(Session& session, kit::Object& reply) override;

    /// Spins that cost the account nothing, at these lines and bet.
    void grantCredit(const Account& account, int spins, int lines, int bet);
    void fixNextResult(const Account& account, Outcome outcome);
    std::int64_t jackpot(int level) const { return jackpots_[static_cast<size_t>(level)]; }
    Room& room() { return *room_; }

    /// The top, middle and bottom rows that each outcome is drawn as.
    static Rows rowsOf(Outcome outcome);
    /// The pay of each symbol for two to five in a line, at 5 × symbol + count − 1. Symbol 10's are free
    /// spins.
    static std::array<int, factorCount> factors();

    struct Line {
        int line = 0;
        int count = 0;
        /// Times the bet, or free spins for a line of free-spin symbols.
        int pays = 0;
        bool freeSpins = false;
    };
    /// The chosen lines that pay, from line 1 on. The wild stands for any symbol but the free-spin and bonus
    /// ones, which count only among themselves.
    static std::vector<Line> linesOf(const Rows& rows, int lines);
    /// A line of five sevens.
    static bool hitsJackpot(const std::vector<Line>& lines);

private:
    struct Credit {
        int spins = 0;
        int lines = 0;
        int bet = 0;
    };
    /// One drawn result, paid.
    struct Result {
        Rows rows{};
        std::vector<Line> lines;
        std::int64_t win = 0;
        std::int64_t bonus = 0;
        int freeSpins = 0;
    };

    Result draw(std::optional<Outcome> fixed, int lines, int bet);
    Rows randomRows();
    kit::Object tableInfo(const Account& account) const;
    kit::Array jackpotList() const;
    void announceJackpots();

    void onTableInfo(const Request& request);
    void onBet(const Request& request);
    void onLeaveRoom(const Request& request);
    void onLog(const Request& request);
    void refuse(const Request& request, const std::string& message);

    Server& server_;
    Room* room_ = nullptr;
    std::array<std::int64_t, 3> jackpots_{};
    std::map<std::string, Credit> credits_;
    std::map<std::string, Outcome> fixed_;
    std::deque<kit::Object> log_;
};

} // namespace practice
