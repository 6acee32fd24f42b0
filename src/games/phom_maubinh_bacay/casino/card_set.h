#pragma once

#include "games/phom_maubinh_bacay/casino/card.h"

#include <optional>
#include <string>
#include <vector>

namespace casino {

/// An ordered collection of distinct cards: the order in which they were added or into which a sort put them.
/// Cards are small values, so copying or joining sets copies them; a set never changes a card it holds.
class CardSet {
public:
    CardSet() = default;

    void clearCards();
    std::vector<Card> getCards() const;
    int getSize() const;
    bool isContainCard(const Card& card) const;
    /// Appends the card unless one of its value is already there.
    void addCard(const Card& card);
    void addCard(long value);
    /// Adds the other set's cards in its order, each by the rule of addCard.
    CardSet& add(const CardSet& other);
    const Card* findByValue(long value) const;
    void cloneFrom(const CardSet& other);
    CardSet getClone() const;
    /// Null for an empty set or a position outside it.
    const Card* first() const;
    const Card* peek() const;
    const Card* at(int index) const;
    std::vector<int> toValueCards() const;
    /// Takes out the last card; nothing for an empty set.
    std::optional<Card> pop();
    void removeCard(const Card& card);
    /// Removes every card of the other set, keeping the order of the rest.
    CardSet& sub(const CardSet& other);
    /// By rank, ace high; equal ranks keep their order.
    void sortIncrease();
    void sortDecrease();
    /// Larger groups of one rank first, then higher ranks (ace high); within a rank spades, clubs, diamonds,
    /// hearts.
    void sortDecreaseRankAndCount();
    /// The card names, each followed by a blank.
    std::string debugSet() const;

private:
    std::vector<Card> cards_;
};

/// Cards by rank, ace high: lower first.
struct compare_card_increase {
    bool operator()(const Card& a, const Card& b) const;
};

/// Cards by rank, ace high: higher first.
struct compare_card_decrease {
    bool operator()(const Card& a, const Card& b) const;
};

/// Sets: more cards first, then the higher first card, ace high; false when either is empty.
struct compare_set_size_rank {
    bool operator()(const CardSet& a, const CardSet& b) const;
};

} // namespace casino
