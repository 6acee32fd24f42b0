#pragma once

#include "practice_server/tables/table.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace practice::banker {

/// Blackjack against the house: each seated player bets, is dealt two cards beside the dealer's two, may
/// insure against an ace up, and then in turn hits, stands, doubles on two cards or splits a pair into two
/// hands; the dealer draws to 17 and pays. Matches follow on the clock while anybody sits.
class BlackjackTable : public Table {
public:
    static constexpr int seatCount = 3;
    static constexpr int dealerSeat = 3;
    static constexpr float countdownSeconds = 2;
    static constexpr float betSeconds = 12;
    static constexpr float insuranceSeconds = 6;
    static constexpr float optionSeconds = 10;
    /// The client deals a card in this time.
    static constexpr float cardSeconds = 0.4f;
    /// The results are seen this long, and a card longer for each the dealer drew.
    static constexpr float resultSeconds = 9.5f;

    enum Option { hit = 0, stand = 1, doubleDown = 2, split = 3 };
    using Cards = std::vector<int>;

    struct Stake {
        std::int64_t bet = 0;
        /// What the seat was offered to insure, and what it did.
        std::int64_t insuranceOffer = 0;
        std::int64_t insurance = 0;
        /// One hand, or two after a split; each is played in turn.
        std::vector<Cards> hands;
        bool doubled = false;
    };

    BlackjackTable(Server& server, Bots& bots, TableSetup setup);

    enum class Phase { Idle, Betting, Insurance, Playing, Result };
    Phase phase() const { return phase_; }
    /// Whose move is awaited, `noSeat` when nobody's, and which of the seat's hands (0 or 1) plays.
    int turn() const { return turn_; }
    int turnHand() const { return turnHand_; }
    const std::map<int, Stake>& stakes() const { return stakes_; }
    const Cards& dealerCards() const { return dealer_; }
    std::int64_t betMax() const;
    /// The next deal gives these cards to those seats, and the dealer (seat 3) what is named for it, first
    /// the up card; further cards come from the top of the deck in this order: `draws`, then the shuffled
    /// rest.
    void fixNextDeal(std::map<int, Cards> hands, Cards draws = {});

private:
    void announceCountdown(float seconds) override;
    void deal() override;
    bool takesPart(int seat) const override;
    std::optional<kit::Object> describeMatch() const override;
    void describeTable(kit::Object& info) const override;
    void clearMatch() override;
    void goOnWithout(int seat) override;

    void onOption(const Request& request, Option option, bool onSplit);
    void closeBets();
    void dealCards();
    int draw();
    /// The turns, once the clients have dealt for `dealing` seconds.
    void startTurns(float dealing);
    /// The next hand to play after the seat's hand, or the dealer's turn.
    void nextHand(int seat, int hand);
    void giveTurn(int seat, int hand);
    std::vector<int> optionsOf(int seat, int hand) const;
    void play(int seat, Option option);
    void finish();
    kit::Object settle(int seat, const Stake& stake, int dealerPoint, bool dealerBlackjack);

    // The bets, the insurance and the bots (blackjack_bets.cpp)

    void onBet(const Request& request);
    void onInsurance(const Request& request);
    std::string refusalOfBet(int seat, std::int64_t amount) const;
    void placeBet(int seat, std::int64_t amount);
    void insure(int seat);
    void botsBet();
    void botMoves(int seat, int hand);

    Phase phase_ = Phase::Idle;
    std::map<int, Stake> stakes_;
    Cards dealer_;
    Cards deck_;
    int turn_ = noSeat;
    int turnHand_ = 0;
    std::optional<std::pair<std::map<int, Cards>, Cards>> fixed_;
};

} // namespace practice::banker
