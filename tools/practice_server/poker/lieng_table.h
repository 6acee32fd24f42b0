#pragma once

#include "practice_server/poker/poker_table.h"

namespace practice::poker {

/// What three cards are worth at Liêng: three of a kind, a run, three faces, or else their points.
struct LiengHand {
    /// The "card_type" of the protocol.
    enum Kind { sap = 1, lieng = 2, anh = 3, points = 4 };

    Kind kind = points;
    /// The sum of the faces, tens and figures counting nothing, modulo 10.
    int total = 0;
    /// Orders hands: higher is better.
    std::array<int, 4> strength{};
};

LiengHand liengHand(const Cards& three);

/// Liêng for up to nine: everybody antes a table fee, gets three cards, and bets one round before the
/// showdown.
class LiengTable : public PokerTable {
public:
    LiengTable(Server& server, Bots& bots, TableSetup setup);

private:
    void startHand() override;
    int firstToAct() const override;
    void nextRound() override;
    Strength strengthOf(int seat) const override;
    void describeHand(int seat, kit::Object& result) const override;
    void describeShowdown(kit::Object& showdown) const override;
    void announceCountdown(float seconds) override;
    int botStrength(int seat) const override;
};

} // namespace practice::poker
