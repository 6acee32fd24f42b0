#pragma once

#include "practice_server/poker/poker_table.h"

#include <set>

namespace practice::poker {

/// The kind of hand that some cards of Xì tố make so far: of five cards their poker hand, of fewer their
/// pairs, threes and fours.
HandType handSoFar(const Cards& cards);

/// Xì tố for up to five: everybody antes a table fee and gets two cards, shows one of them, and then gets
/// three more face up, one a round, the last hidden from the others; a betting round follows the shown card
/// and every new one.
class XitoTable : public PokerTable {
public:
    static constexpr float choosingSeconds = 8;

    XitoTable(Server& server, Bots& bots, TableSetup setup);

    /// Whether the players are still choosing the card to show.
    bool choosing() const { return !choosers_.empty(); }

private:
    void startHand() override;
    bool betsAfterTheDeal() const override { return false; }
    void runOut() override;
    int firstToAct() const override;
    void nextRound() override;
    Strength strengthOf(int seat) const override;
    void describeHand(int seat, kit::Object& result) const override;
    int botStrength(int seat) const override;
    std::optional<kit::Object> describeMatch() const override;
    void startUnderWay() override;
    void clearMatch() override;

    void onShowOneCard(const Request& request);
    void choose(int seat, int card);
    void showChosen();
    void dealOneMore();
    void sendHint(int seat) const;
    /// Every hand still in has its five cards.
    bool allDealt() const;

    std::set<int> choosers_;
};

} // namespace practice::poker
