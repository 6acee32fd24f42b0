#pragma once

#include "practice_server/phom_maubinh_bacay/phom_rules.h"
#include "practice_server/tables/seat.h"

#include <map>

namespace practice::phom {

/// One deal of Phỏm, from the first play to the last show. It knows nothing of messages, time or money.
class Match {
public:
    /// Every player plays this many cards, and then shows.
    static constexpr int playsEach = 4;

    struct Player {
        Cards hand;
        Cards eaten;
        Cards played;
        Melds shown;
        int plays = 0;
        bool hasDrawn = false;
        bool hasShown = false;
    };

    /// `starter` has one card more, and plays first without drawing.
    Match(std::map<int, Cards> hands, Cards deck, int starter);

    const std::map<int, Player>& players() const { return players_; }
    const Player& player(int seat) const { return players_.at(seat); }
    const Cards& deck() const { return deck_; }
    int starter() const { return starter_; }
    int turn() const { return turn_; }
    /// The seat whose last play may be eaten, and the card; `noSeat` and -1 when there is none.
    int lastPlayer() const { return lastPlayer_; }
    int eatable() const;
    /// The player in turn has drawn or eaten, or needs not.
    bool mayPlay() const {
        return turn_ == starter_ && player(turn_).plays == 0 ? true : player(turn_).hasDrawn;
    }
    /// The next card of the deck.
    int nextCard() const { return deck_.empty() ? -1 : deck_.back(); }
    std::optional<Cards> eatingHint() const;
    Cards playable() const;

    int draw();
    /// Takes the last play for the player in turn; false when it may not be eaten.
    bool eat();
    bool play(int card);
    /// Each has played all their cards.
    bool playsOver() const;
    /// Every player who takes part has shown, or has nothing to show.
    bool showsOver() const;
    /// The next seat to show, in the order of play from the starter.
    int nextToShow() const;
    /// False when the cards are not the player's, or not melds.
    bool show(int seat, const Cards& cards);
    /// The melds that the seat would show: its best.
    Melds proposedMelds(int seat) const;
    void markShown(int seat, Melds melds);
    /// Lays whatever of the seat's hand fits the shown melds of others there, and says where each went.
    struct Deposit {
        Cards cards;
        int target;
        int meld;
    };
    std::vector<Deposit> deposit(int seat);
    void withdraw(int seat);
    /// A played card goes to another seat's pile.
    void movePlayed(int card, int from, int to);
    int nextAfter(int seat) const;

private:
    std::map<int, Player> players_;
    Cards deck_;
    int starter_;
    int turn_;
    int lastPlayer_ = noSeat;
};

} // namespace practice::phom
