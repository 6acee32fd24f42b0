#pragma once

#include "practice_server/banker/banked_table.h"

#include <map>
#include <optional>
#include <string>

namespace practice::banker {

/// Takes bets on the board, spins, and pays the usual odds. A registered host banks, and has nothing to sell;
/// meanwhile the house does. Balances are told only once the wheel has stopped.
class RouletteTable : public BankedTable {
public:
    static constexpr float countdownSeconds = 3;
    static constexpr float betSeconds = 15;
    static constexpr float sellSeconds = 3;
    /// From the result until the balances are told and the next match is announced.
    static constexpr float wheelSeconds = 18;

    enum class Phase { Idle, Preparing, Betting, Selling, Spinning };

    RouletteTable(Server& server, Bots& bots, TableSetup setup);

    Phase phase() const { return phase_; }
    /// A seat's bets of this match, by key.
    const std::map<std::string, std::int64_t>& bets(int seat) const;
    /// The next spin ends in this pocket.
    void fixNextPocket(int pocket) { fixedPocket_ = pocket; }
    int lastPocket() const { return lastPocket_; }

private:
    void announceCountdown(float seconds) override;
    void deal() override;
    bool takesPart(int seat) const override;
    void clearMatch() override;
    bool betweenBets() const override { return phase_ == Phase::Idle || phase_ == Phase::Preparing; }

    void onBet(const Request& request);
    void onTakeBack(const Request& request);

    void placeBet(int seat, const std::string& key, std::int64_t money);
    void closeBets();
    void spin();
    void botBet(int seat);

    Phase phase_ = Phase::Idle;
    std::map<int, std::map<std::string, std::int64_t>> bets_;
    std::optional<int> fixedPocket_;
    int lastPocket_ = -1;
};

} // namespace practice::banker
