#pragma once

#include "practice_server/tables/table.h"
#include "practice_server/tienlen/settlement.h"

#include <set>

namespace practice {
class Hall;
}

namespace practice::tienlen {

/// Opens the tables of the three kinds of Tiến lên and of Sâm.
void addGames(Hall& hall);

/// Deals and referees a `Match`, moves the bots, and tells the room.
class TienLenTable : public Table {
public:
    static constexpr float turnSeconds = 20;
    static constexpr float declarationSeconds = 12;

    TienLenTable(Server& server, Bots& bots, TableSetup setup, Variant variant);

    /// Null between matches.
    const Match* match() const { return match_ ? &*match_ : nullptr; }
    /// Sâm: the players may still declare.
    bool declaring() const { return phase_ == Phase::Declaring; }
    /// Cards are being played, and it is the turn of `match()->turn()`.
    bool takingTurns() const { return phase_ == Phase::Turns; }

    /// The next deal gives these cards to these seats, and fills the hands up from the shuffled rest.
    /// `leader`, if given, leads whatever the cards.
    void fixNextDeal(std::map<int, Cards> hands, int leader = noSeat);

private:
    enum class Phase { Idle, Declaring, Turns, Decided, Results };

    void deal() override;
    void startUnderWay() override;
    bool takesPart(int seat) const override;
    std::optional<kit::Object> describeMatch() const override;
    void forfeit(int seat) override;
    void goOnWithout(int seat) override;
    void clearMatch() override;

    void shuffleAndDeal();
    void announceDeal() const;
    bool settledByTheDeal();

    void onSam(const Request& request);
    void answerSam(int seat, bool declares);
    void askBotsAboutSam();
    void endDeclarations();

    void onFight(const Request& request);
    void onSkip(const Request& request);
    void awaitMove();
    void move(const std::optional<Play>& play);
    void announcePlay(int seat, const Play& play) const;
    void payMeanwhile(int from, int to, int fees);
    void goOn(bool roundWasOpen);

    /// The match is decided, and `ending` announces it when the players have had a look.
    void endAfter(float seconds, std::function<void()> ending);
    void end();
    void finish();
    void finishSpecial(int winner, const SpecialHand& special);
    kit::Array pay(const Settlement& settlement);
    kit::Object describeResult(int seat, std::int64_t change) const;

    const Variant variant_;
    std::optional<Match> match_;
    Phase phase_ = Phase::Idle;
    std::function<void()> ending_;
    std::set<int> undecided_;
    /// What bombs and leavers have moved during this match, by seat.
    std::map<int, std::int64_t> paidMeanwhile_;
    const Account* lastWinner_ = nullptr;
    std::map<int, Cards> fixedHands_;
    int fixedLeader_ = noSeat;
};

} // namespace practice::tienlen
