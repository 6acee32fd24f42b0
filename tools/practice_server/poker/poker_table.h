#pragma once

#include "practice_server/poker/hands.h"
#include "practice_server/tables/table.h"

#include <functional>
#include <map>

namespace practice {
class Hall;
}

namespace practice::poker {

/// Opens the poker tables.
void addGames(Hall& hall);

/// Referees Texas hold'em for up to nine, with blinds of one and two table fees, bets of any size up to the
/// stack, side pots for those who are all in, and bots that take their time.
class PokerTable : public Table {
public:
    static constexpr float turnSeconds = 20;
    static constexpr int communityCount = 5;

    /// The rounds of "bet_round".
    enum Round { preFlop = 0, flop, turnCard, river, showdown };

    struct Seat {
        Cards hole;
        bool folded = false;
        bool allIn = false;
        /// Put in during this round, and in the whole match.
        std::int64_t roundBet = 0;
        std::int64_t committed = 0;
        bool acted = false;
    };

    /// What the player whose turn it is may do.
    struct Options {
        std::int64_t toCall = 0;
        int betOption = 0;
        std::int64_t raiseMin = 0;
        std::int64_t raiseMax = 0;
    };

    PokerTable(Server& server, Bots& bots, TableSetup setup);

    bool betting() const { return turn_ != noSeat; }
    bool decided() const { return decided_; }
    int turnSeat() const { return turn_; }
    int round() const { return round_; }
    const std::map<int, Seat>& seats() const { return seats_; }
    const Cards& community() const { return community_; }
    std::int64_t pot() const;
    Options options() const;
    std::int64_t smallBlind() const { return setup().fee; }

    /// The next deal gives these hole cards to these seats and then this board, from the shuffled rest.
    void fixNextDeal(std::map<int, Cards> holes, Cards board = {});

protected:
    /// What orders two hands at the showdown; higher is better.
    using Strength = std::array<int, 6>;
    /// The "bet_choice" of a "player_bet".
    enum Choice { check = 1, call = 2, fold = 3, raise = 4 };

    static constexpr int flopCards = 3;
    /// The client waits this long after a new round before it offers the next turn.
    static constexpr float roundSeconds = 1.5f;
    /// Between the cards dealt one after the other when nobody can bet any more.
    static constexpr float runOutSeconds = 1.2f;

    /// A seat's "play_state" in the match described to a newcomer.
    static int playState(const Seat& state);

    /// For a game of the same bets with `holeCount` cards in hand.
    PokerTable(Server& server, Bots& bots, TableSetup setup, int holeCount);

    /// Puts in what the match starts with, deals and tells everybody.
    virtual void startHand();
    /// Whose turn opens a betting round.
    virtual int firstToAct() const;
    /// Goes on once a betting round is over.
    virtual void nextRound();
    /// Deals what is left when nobody can bet any more, and shows the hands.
    virtual void runOut();
    /// Whether the first turn comes when the deal has been seen; else `startHand` leads there itself.
    virtual bool betsAfterTheDeal() const { return true; }
    virtual Strength strengthOf(int seat) const;
    /// Adds what the showdown says of a hand that is still in.
    virtual void describeHand(int seat, kit::Object& result) const;
    /// Adds to the whole showdown.
    virtual void describeShowdown(kit::Object& /*showdown*/) const {}
    /// How strong the bot thinks its hand is, from 0 up.
    virtual int botStrength(int seat) const;
    /// The cards that `seat` may use at the showdown.
    Cards cardsOf(int seat) const;
    void sendDeals(const std::function<kit::Object(int seat)>& deal) const;
    void announceRound(const Cards& dealt);
    void collectBets();
    /// The deal passes on and every seat puts in the table's fee, which counts as the pot rather than as a
    /// bet to be called; the "bet_info" of an "initial_bet".
    kit::Array takeAntes();
    std::vector<int> inHand() const;
    int nextSeat(int after) const;
    int nextToAct(int after) const;
    void put(int seat, std::int64_t amount);
    void askTurn(int seat);
    void finishShowdown();
    Cards draw(int count);
    void clearMatch() override;
    /// Gives every seat of the match its cards in hand.
    void shuffle();

    const int holeCount_;
    std::map<int, Seat> seats_;
    Cards community_;
    int dealer_ = noSeat;
    int round_ = preFlop;
    std::int64_t currentBet_ = 0;
    std::int64_t lastRaise_ = 0;

private:
    void deal() override;
    void startUnderWay() override;
    bool takesPart(int seat) const override;
    std::optional<kit::Object> describeMatch() const override;
    void forfeit(int seat) override;
    void goOnWithout(int seat) override;

    void postBlinds();
    int ableToBet() const;

    void onBet(const Request& request);
    void onTimeOut(const Request& request);
    void botMoves();
    /// Plays a bet; false when it is not allowed, and the turn is asked again.
    bool bet(int seat, int choice, std::int64_t amount, bool announce = true);
    void afterBet();
    bool roundOver() const;
    void sendHints() const;
    void finishByFold();
    /// Who gets what of the pot, side pots and all.
    std::map<int, std::int64_t> share() const;

    Cards deck_;
    int small_ = noSeat;
    int big_ = noSeat;
    int turn_ = noSeat;
    /// The results have been announced.
    bool decided_ = false;
    std::map<int, Cards> fixedHoles_;
    Cards fixedBoard_;
};

} // namespace practice::poker
