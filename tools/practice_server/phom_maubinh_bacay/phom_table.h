#pragma once

#include "practice_server/phom_maubinh_bacay/phom_match.h"
#include "practice_server/tables/table.h"

namespace practice {
class Hall;
}

namespace practice::phom {

/// Deals and referees a `Match` of Phỏm, moves the bots and the idle, and tells the room.
class PhomTable : public Table {
public:
    static constexpr int drawMilliseconds = 8000;
    static constexpr int fightMilliseconds = 12000;
    static constexpr int showMilliseconds = 10000;

    PhomTable(Server& server, Bots& bots, TableSetup setup);

    /// Null between matches.
    const Match* match() const { return match_ ? &*match_ : nullptr; }
    /// Cards are being drawn, eaten and played.
    bool takingTurns() const { return phase_ == Phase::Turns; }
    /// The match has ended, and its results are being shown.
    bool decided() const { return phase_ == Phase::Results; }
    /// The seat that is to show its melds now, or `noSeat`.
    int showing() const { return phase_ == Phase::Shows ? showing_ : noSeat; }

    /// The next deal gives these seats these cards, in this order, and fills the rest from the shuffled
    /// deck; `deckTop` lie on top of the deck, the first drawn first.
    void fixNextDeal(std::map<int, Cards> hands, int starter, Cards deckTop = {});

private:
    enum class Phase { Idle, Turns, Shows, Results };

    void deal() override;
    void startUnderWay() override;
    bool takesPart(int seat) const override;
    std::optional<kit::Object> describeMatch() const override;
    void goOnWithout(int seat) override;
    void clearMatch() override;

    void shuffleAndDeal();
    void announceDeal() const;
    kit::Object timing() const;

    void onDraw(const Request& request);
    void onEat(const Request& request);
    void onFight(const Request& request);
    void onShow(const Request& request);

    void announceTurn();
    void awaitMove();
    void drawFor(int seat);
    void eatFor(int seat);
    void playFor(int seat, int card);
    /// The bot's choice, or the one made for a player whose time ran out.
    int chosenPlay() const;
    bool wantsToEat() const;
    /// Checks for ù; true when it ended the match.
    bool endedByU(int seat, bool byEating);

    void askNextToShow();
    void showFor(int seat, const Melds& melds);
    void finishShowing(int seat);
    void finish();
    void finishByU(int seat, bool byEating);
    kit::Object resultOf(int seat, std::int64_t change) const;

    std::optional<Match> match_;
    Phase phase_ = Phase::Idle;
    int showing_ = noSeat;
    /// What eating has moved, by seat.
    std::map<int, std::int64_t> eatMoney_;
    const Account* lastWinner_ = nullptr;
    std::map<int, Cards> fixedHands_;
    int fixedStarter_ = noSeat;
    Cards fixedDeckTop_;
};

/// Opens the tables of Phỏm.
void addPhom(Hall& hall);

} // namespace practice::phom
