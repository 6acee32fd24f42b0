#pragma once

#include "practice_server/phom_maubinh_bacay/maubinh_rules.h"
#include "practice_server/tables/table.h"

#include <map>

namespace practice {
class Hall;
}

namespace practice::maubinh {

/// Opens the tables of Mậu binh: for four, three and two, seated from 0.
void addMauBinh(Hall& hall);

/// Deals thirteen cards to each seat, lets everybody arrange them against the clock, and compares the
/// arrangements branch by branch between every two players, with special hands, aces and sweeps.
class MauBinhTable : public Table {
public:
    static constexpr int gameId = 8;
    static constexpr float sortSeconds = 60;
    /// After the clients' clocks, which end half a second early, the arrangements still arrive.
    static constexpr float graceSeconds = 1;
    static constexpr float countdownSeconds = 5;
    // How long the results are seen: the comparisons, and the special hands only; an ace bonus adds.
    static constexpr float comparisonSeconds = 25;
    static constexpr float specialSeconds = 10;
    static constexpr float aceSeconds = 5;
    static constexpr float remainOneSeconds = 3;

    struct Hand {
        Cards cards;
        Arrangement arrangement;
        bool shown = false;
        bool declared = false;
    };

    MauBinhTable(Server& server, Bots& bots, TableSetup setup);

    const std::map<int, Hand>& hands() const { return hands_; }
    bool sorting() const { return sorting_; }
    /// The next deal gives these seats these cards; the others get what is left.
    void fixNextDeal(std::map<int, Cards> hands) { fixed_ = std::move(hands); }
    /// From the next deal on, the bots leave their arrangements to the clock; false lets them arrange again.
    void letBotsRunOutOfTime(bool wait) { botsWait_ = wait; }

private:
    void announceCountdown(float seconds) override;
    void deal() override;
    void startUnderWay() override;
    bool takesPart(int seat) const override;
    std::optional<kit::Object> describeMatch() const override;
    void forfeit(int seat) override;
    void goOnWithout(int seat) override;
    void clearMatch() override;

    void shuffle();
    void onPlayerSort(const Request& request);
    void onShowCards(const Request& request);
    void onSortAgain(const Request& request);
    /// The cards of the request's three branches, when they are the seat's own thirteen.
    std::optional<Arrangement> arrangementOf(int seat, const kit::Object& params) const;
    void show(int seat, const Arrangement& arrangement, bool declared);
    void botArranges(int seat);
    void cancelBots();
    /// The special hand that counts for the seat, or a foul.
    int verdict(const Hand& hand) const;
    void finish();

    std::map<int, Hand> hands_;
    std::map<int, Cards> fixed_;
    std::vector<int> leavers_;
    bool sorting_ = false;
    bool botsWait_ = false;
    double sortEnds_ = 0;
};

} // namespace practice::maubinh
