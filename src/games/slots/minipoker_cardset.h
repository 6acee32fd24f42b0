#pragma once

#include "games/phom_maubinh_bacay/casino/card_set.h"

#include <vector>

/// Which of the five dealt cards make the hand that the server named, so that the reels can mark them: the
/// pair, the two pairs, the three or the four of a kind in reel order, or, for a hand of all five cards,
/// every reel in the order in which the cards fly out, larger groups and higher ranks first.
class PokerCardset {
public:
    /// `cards` in reel order. A hand with a number outside 0 to 51, or one dealt twice, marks nothing.
    void setResult(int handType, const std::vector<int>& cards);
    /// The reels to mark, in the order in which to mark them.
    std::vector<int> getSpecialsIndex() const { return specials_; }
    /// Every card, in sorted order, for the hands that score with all five.
    void doSortCards(int handType);

private:
    /// The first card, in reel order up to `end`, that has exactly `others` more of its rank; −1 for none.
    int firstWithOthers(int others, int end) const;
    int othersOfRank(int index) const;
    /// Marks every card of the rank of the card at `index`.
    void markRank(int index);

    casino::CardSet dealt_;
    casino::CardSet sorted_;
    std::vector<int> specials_;
};
