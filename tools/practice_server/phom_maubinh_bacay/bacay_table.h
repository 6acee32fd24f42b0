#pragma once

#include "practice_server/tables/table.h"

#include <array>
#include <map>

namespace practice {
class Hall;
}

namespace practice::bacay {

using Hand = std::array<int, 3>;

/// Opens the tables of Ba cây, for six.
void addBaCay(Hall& hall);

/// What a hand is worth against another: its points, and above them all three of a face ("sáp"), the
/// higher face the better.
int strength(const Hand& hand);

/// Referees Ba cây. The host banks: everybody else bets against them within the table's limits, is dealt
/// three cards, opens them, and is settled with the bank when the opening time is up; equal hands are a
/// draw. One who beats the bank with three of a face takes it over.
class BaCayTable : public Table {
public:
    static constexpr int gameId = 3;
    static constexpr float betSeconds = 12;
    static constexpr float openSeconds = 10;
    /// The clients' clocks end a little early; a late request still counts.
    static constexpr float graceSeconds = 0.5f;
    /// The limits of a bet, in table fees.
    static constexpr int leastBet = 1;
    static constexpr int mostBet = 10;
    /// The result table stays six seconds.
    static constexpr float resultSeconds = 7;

    enum class Phase { Idle, Betting, Opening };

    struct Seat {
        std::int64_t bet = 0;
        Hand hand{};
        bool shown = false;
    };

    BaCayTable(Server& server, Bots& bots, TableSetup setup);

    Phase phase() const { return phase_; }
    /// Those who take part in the match, the bank among them.
    const std::map<int, Seat>& seats() const { return seats_; }
    std::int64_t betMin() const { return std::int64_t{setup().fee} * leastBet; }
    std::int64_t betMax() const { return std::int64_t{setup().fee} * mostBet; }
    /// The next deal gives these seats these hands; the others get what is left.
    void fixNextDeal(std::map<int, Hand> hands) { fixed_ = std::move(hands); }

private:
    void deal() override;
    void startUnderWay() override;
    bool takesPart(int seat) const override;
    std::optional<kit::Object> describeMatch() const override;
    void forfeit(int seat) override;
    void goOnWithout(int seat) override;
    void clearMatch() override;

    void startBetting();
    void onBet(const Request& request);
    void bet(int seat, std::int64_t amount);
    void shuffle();
    void startOpening();
    void onShowCards(const Request& request);
    void show(int seat);
    void finish();
    void callOff();
    void later(float seconds, std::function<void()> step);

    Phase phase_ = Phase::Idle;
    std::map<int, Seat> seats_;
    std::map<int, Hand> fixed_;
    /// What leavers' bets left to the bank.
    std::int64_t forfeited_ = 0;
};

} // namespace practice::bacay
