#pragma once

#include "games/banker/rules/three_card.h"
#include "practice_server/tables/table.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace practice::banker {

/// Three-card poker against the house: antes and pair plus bets, three cards each, then each in turn plays
/// (a bet as large as the ante) or folds; the dealer shows and pays. Matches follow on the clock while
/// anybody sits.
class ThreeCardPokerTable : public Table {
public:
    static constexpr int seatCount = 3;
    static constexpr int dealerSeat = 3;
    static constexpr float countdownSeconds = 2;
    static constexpr float betSeconds = 12;
    static constexpr float playSeconds = 10;
    /// The client deals a card in this time.
    static constexpr float cardSeconds = 0.4f;
    static constexpr float resultSeconds = 10;

    using Cards = std::vector<int>;

    struct Stake {
        std::int64_t ante = 0;
        std::int64_t pairPlus = 0;
        std::int64_t play = 0;
        /// -1 until the seat plays (1) or folds (0).
        int decision = -1;
        Cards cards;
    };

    ThreeCardPokerTable(Server& server, Bots& bots, TableSetup setup);

    enum class Phase { Idle, Betting, Playing, Result };
    Phase phase() const { return phase_; }
    /// Whose play or fold is awaited, `noSeat` when nobody's.
    int turn() const { return turn_; }
    const std::map<int, Stake>& stakes() const { return stakes_; }
    const Cards& dealerCards() const { return dealer_; }
    /// The next deal gives these cards to those seats, and the dealer (seat 3) what is named for it; the rest
    /// come from the shuffled deck.
    void fixNextDeal(std::map<int, Cards> hands) { fixed_ = std::move(hands); }

private:
    void announceCountdown(float seconds) override;
    void deal() override;
    void startUnderWay() override;
    bool takesPart(int seat) const override;
    std::optional<kit::Object> describeMatch() const override;
    void describeTable(kit::Object& info) const override;
    void clearMatch() override;
    void goOnWithout(int seat) override;

    void onBetAnte(const Request& request);
    void onBetPlay(const Request& request);
    std::string refusalOfBet(int seat, std::int64_t ante, std::int64_t pairPlus) const;
    void placeBet(int seat, std::int64_t ante, std::int64_t pairPlus);
    void decide(int seat, bool play);

    void closeBets();
    void dealCards();
    /// The first seat after `seat` still to decide, or `noSeat`.
    int nextToDecide(int seat) const;
    void giveTurn(int seat, float seconds);
    void finish();
    kit::Object settle(int seat, const Stake& stake, bool qualifies, const threecard::Strength& dealer);

    void botsBet();
    void botBet(int seat);
    void botDecides(int seat);

    Phase phase_ = Phase::Idle;
    std::map<int, Stake> stakes_;
    Cards dealer_;
    int turn_ = noSeat;
    double turnEnds_ = 0;
    double betsEnd_ = 0;
    std::optional<std::map<int, Cards>> fixed_;
};

} // namespace practice::banker
