#pragma once

#include "practice_server/tables/seat.h"
#include "practice_server/tienlen/rules.h"

#include <map>

namespace practice::tienlen {

/// One deal, from the first lead to the last card: whose turn it is, and what may be played. It knows nothing
/// of messages, time or money.
class Match {
public:
    struct Player {
        Cards hand;
        bool hasPlayed = false;
        bool hasPassed = false;
        /// Miền Nam: had not played a card when the first player went out, and plays no more.
        bool frozen = false;
    };

    /// The numbers go out as the "reason" of a refusal, where the client knows the 5.
    enum class Verdict { Accepted, NotYourTurn, NotYourCards, NoPlay, TooWeak, MustPlayLowest = 5 };

    /// `leader` leads; without one the lowest card does, and outside Sâm it must be in the first play.
    Match(Variant variant, const std::map<int, Cards>& hands, int leader);

    Variant variant() const { return variant_; }
    const std::map<int, Player>& players() const { return players_; }
    const Cards& hand(int seat) const { return players_.at(seat).hand; }
    /// Still holds cards that may be played.
    bool isIn(int seat) const;
    int nextAfter(int seat) const;

    int turn() const { return turn_; }
    /// The play to beat; none when the player in turn leads.
    const std::optional<Play>& table() const { return table_; }
    int lastPlayer() const { return lastPlayer_; }
    std::optional<int> requiredCard() const { return requiredCard_; }

    Verdict judge(int seat, const Cards& cards) const;
    /// Makes an accepted play for the player in turn.
    void play(const Play& play);
    bool mayPass(int seat) const { return !over() && seat == turn_ && table_; }
    void pass();
    /// Takes a player and their cards out of the match.
    void withdraw(int seat);

    /// Sâm: the seat leads, and undertakes to play out without being beaten once.
    void declareSam(int seat);
    int declarer() const { return declarer_; }
    bool samWasBeaten() const {
        return declarer_ != noSeat && lastPlayer_ != noSeat && lastPlayer_ != declarer_;
    }

    bool over() const;
    /// The seats that have played out, the first first.
    const std::vector<int>& finishers() const { return finishers_; }
    /// The seat that let the winner out with a single while holding a higher one, if any.
    int carelessSeat() const { return carelessSeat_; }

private:
    void goOut(int seat, bool fedCarelessly);
    void advance();

    Variant variant_;
    std::map<int, Player> players_;
    int turn_ = noSeat;
    std::optional<Play> table_;
    int lastPlayer_ = noSeat;
    bool lastPlayHeldBack_ = false;
    std::optional<int> requiredCard_;
    int declarer_ = noSeat;
    std::vector<int> finishers_;
    int carelessSeat_ = noSeat;
};

} // namespace practice::tienlen
