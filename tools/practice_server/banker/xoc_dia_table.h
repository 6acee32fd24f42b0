#pragma once

#include "practice_server/banker/banked_table.h"

#include <array>
#include <deque>
#include <map>
#include <optional>

namespace practice {
class Hall;
}

namespace practice::banker {

/// Opens the tables of Xóc đĩa.
void addGames(Hall& hall);

/// Shakes four counters, takes bets on the six doors, lets a registered host sell doors, and pays. While
/// nobody has registered, the house banks.
class XocDiaTable : public BankedTable {
public:
    static constexpr float shakeSeconds = 3;
    static constexpr float betSeconds = 15;
    static constexpr float sellSeconds = 8;
    /// From the result to the next shake.
    static constexpr float resultSeconds = 10.5f;
    static constexpr size_t historyLength = 30;

    using Stakes = std::array<std::int64_t, 6>;

    XocDiaTable(Server& server, Bots& bots, TableSetup setup);

    enum class Phase { Idle, Shaking, Betting, Selling, Result };
    Phase phase() const { return phase_; }
    /// The stakes of a seat in this match, by door key.
    Stakes stakes(int seat) const;
    Stakes totals() const;
    /// The next result shows this many white counters, instead of what the dice say.
    void fixNextResult(int white) { fixedWhite_ = white; }

private:
    void announceCountdown(float seconds) override;
    void deal() override;
    bool takesPart(int seat) const override;
    std::optional<kit::Object> describeMatch() const override;
    void clearMatch() override;
    bool betweenBets() const override { return phase_ == Phase::Idle || phase_ == Phase::Shaking; }

    void onBet(const Request& request);
    void onTakeBack(const Request& request);
    void onSell(const Request& request);

    /// An empty text for a bet that is taken.
    std::string refusalOfBet(int seat, int door, std::int64_t money) const;
    void placeBet(int seat, int door, std::int64_t money);
    void takeBack(int seat);
    /// Gives back `share` of each stake on `door`, and tells the room.
    void giveBackOnDoor(int door, std::int64_t amount);
    void sell(int type, int cua);
    void closeBets();
    void reveal();
    kit::Object withTotals(kit::Object object) const;
    kit::Object describeResult(int seat, const Stakes& returns, const Stakes& wins,
                               std::int64_t change) const;

    void botBet(int seat);
    void botSells();

    /// Marks the start of a phase that lasts that long.
    void enter(Phase phase, float seconds);

    Phase phase_ = Phase::Idle;
    /// When the phase ends, in the server's seconds.
    double phaseEnds_ = 0;
    std::map<int, Stakes> stakes_;
    std::optional<int> fixedWhite_;
    std::deque<int> history_;
};

} // namespace practice::banker
