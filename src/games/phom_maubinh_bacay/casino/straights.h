#pragma once

#include "games/phom_maubinh_bacay/casino/branch_analyzed.h"
#include "games/phom_maubinh_bacay/casino/card_set.h"

#include <optional>
#include <vector>

/// Straights of the Mậu binh analysis, on sets in ascending order (ace low, equal ranks spades first).
namespace casino {

/// The first card of the set one rank above the card (an ace follows a king, a two an ace).
std::optional<Card> getNextCard(const Card& card, const CardSet& set);
/// The first card of the set one rank below the card (a king precedes an ace, an ace a two).
std::optional<Card> getPreviousCard(const Card& card, const CardSet& set);
/// Whether the sorted set is one run of ranks; A 10 J Q K and A 2 3 4 5 both are.
bool checkStraight(const CardSet& set);
/// The best run of exactly this length among those that run as far up as the ranks go.
std::optional<CardSet> findStraight(const CardSet& set, int length);
/// The runs of five and of three up and down from a card.
std::vector<CardSet> getAllStraightSet(const Card& card, const CardSet& set, bool want3, bool want5);
/// Three straights of 5, 5 and 3 cards, the stronger five first, split off from the lowest card up.
std::optional<CardSet> findThreeStraight(const BranchAnalyzed& analysis);

/// Candidates of findStraight: 10-J-Q-K-A greatest, then A-2-3-4-5, then by the top cards.
struct compareFlushSet {
    bool operator()(const CardSet& a, const CardSet& b) const;
};

/// The three straights: longer first; of equal length the higher card from the bottom of sets ordered
/// from the highest card down.
struct compare_straight {
    bool operator()(const CardSet& a, const CardSet& b) const;
};

} // namespace casino
