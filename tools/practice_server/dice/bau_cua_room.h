#pragma once

#include "practice_server/module.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>

namespace practice {

struct Account;
struct Request;
class Server;

/// Bầu cua: one room on timers. A match takes stakes on the six symbols, in coins or in free chips, then
/// shakes three dice that each show a symbol: a stake comes back once more for each die that shows its
/// symbol, and is lost when none does. The result shows for a while, and the next match starts. House
/// players stake too, so that the totals move.
class BauCuaRoom : public Module {
public:
    static constexpr int gameId = 23;
    static constexpr int symbolCount = 6;
    static constexpr float bettingSeconds = 30;
    /// From the shake to the next match.
    static constexpr float resultSeconds = 10;
    /// From the shake to the settlement, which comes once the dice show.
    static constexpr float settleSeconds = 2;
    static constexpr size_t historyLength = 20;
    static constexpr size_t logLength = 50;
    static constexpr float houseStakeSeconds = 2.5f;
    /// The values of the board's six chips.
    static constexpr std::array<int, symbolCount> unitBets{100, 1'000, 5'000, 10'000, 50'000, 100'000};

    /// A stake's wallet, as the wire says it.
    enum Wallet { freeChips = 0, coins = 1 };
    using Stakes = std::array<std::int64_t, symbolCount>;
    using Dice = std::array<int, 3>;

    explicit BauCuaRoom(Server& server);
    ~BauCuaRoom() override;

    std::vector<int> games() const override { return {gameId}; }

    const Room& room() const { return room_; }
    int match() const { return match_; }
    bool betting() const { return betting_; }
    /// From the shake until the settlement, once the dice show.
    bool shaking() const;
    const Stakes& totals(Wallet wallet) const { return totals_[wallet]; }
    /// A player's stakes of this match; zeros for one who has none.
    Stakes stakesOf(const std::string& player, Wallet wallet) const;
    /// Ends the betting at once, with these symbols, as a test may want.
    void roll(Dice dice);
    /// Starts the next match at once.
    void nextMatch();

private:
    struct Own {
        std::array<Stakes, 2> stakes{};
    };

    void startMatch();
    void settle();
    void stakeForHouse();
    void announceTotals() const;
    kit::Object history() const;

    void onTableInfo(const Request& request);
    void onBet(const Request& request);
    void onLeaveRoom(const Request& request);
    void onLog(const Request& request);
    void logMatch(const std::string& player, const Stakes& stakes, std::int64_t received);

    Server& server_;
    Room& room_;
    int match_ = 0;
    bool betting_ = false;
    double phaseEnds_ = 0;
    Dice dice_{};
    /// By account name; the house players' too.
    std::map<std::string, Own> stakes_;
    std::array<Stakes, 2> totals_{};
    /// Oldest first.
    std::deque<Dice> history_;
    std::map<std::string, std::deque<kit::Object>> logs_;
    int houseStakes_ = 0;
};

} // namespace practice
