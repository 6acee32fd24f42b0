/*
 * Keeps cards in a vector whose order is that of adding or of the last sort. Single cards enter
 * through addCard, which turns away a value already held, so a lookup or removal has one match at
 * most. Lookups return pointers into the vector; adding, removing or sorting can leave them
 * invalid or pointing at a different card.
 */
#include "games/phom_maubinh_bacay/casino/card_set.h"

#include "games/phom_maubinh_bacay/casino/card_utils.h"

#include <algorithm>

namespace casino {

void CardSet::clearCards() {
    cards_.clear();
}

std::vector<Card> CardSet::getCards() const {
    return cards_;
}

int CardSet::getSize() const {
    return static_cast<int>(cards_.size());
}

bool CardSet::isContainCard(const Card& card) const {
    return findByValue(card.getCardValue()) != nullptr;
}

void CardSet::addCard(const Card& card) {
    if (!isContainCard(card))
        cards_.push_back(card);
}

void CardSet::addCard(long value) {
    addCard(Card(value));
}

CardSet& CardSet::add(const CardSet& other) {
    // Adding a set to itself changes nothing: each card is already there, so the vector does not
    // grow while it is being read.
    for (const Card& card : other.cards_)
        addCard(card);
    return *this;
}

const Card* CardSet::findByValue(long value) const {
    const auto found =
        std::ranges::find_if(cards_, [value](const Card& card) { return card.getCardValue() == value; });
    return found == cards_.end() ? nullptr : &*found;
}

void CardSet::cloneFrom(const CardSet& other) {
    // Without this test, clearCards would empty the source before it is read.
    if (&other == this)
        return;
    clearCards();
    add(other);
}

CardSet CardSet::getClone() const {
    return *this;
}

const Card* CardSet::first() const {
    return at(0);
}

const Card* CardSet::peek() const {
    // For an empty set this asks for position -1, which at answers with null.
    return at(getSize() - 1);
}

const Card* CardSet::at(int index) const {
    if (index < 0 || index >= getSize())
        return nullptr;
    return &cards_[static_cast<std::size_t>(index)];
}

std::vector<int> CardSet::toValueCards() const {
    std::vector<int> values;
    values.reserve(cards_.size());
    for (const Card& card : cards_)
        values.push_back(card.getCardValue());
    return values;
}

std::optional<Card> CardSet::pop() {
    if (cards_.empty())
        return std::nullopt;
    const Card last = cards_.back();
    cards_.pop_back();
    return last;
}

void CardSet::removeCard(const Card& card) {
    const auto found = std::ranges::find_if(
        cards_, [&card](const Card& held) { return held.getCardValue() == card.getCardValue(); });
    if (found != cards_.end())
        cards_.erase(found);
}

CardSet& CardSet::sub(const CardSet& other) {
    // The copy allows a set to be subtracted from itself; otherwise the loop would read the vector
    // that removeCard is erasing from.
    const std::vector<Card> removed = other.cards_;
    for (const Card& card : removed)
        removeCard(card);
    return *this;
}

void CardSet::sortIncrease() {
    std::ranges::stable_sort(cards_, compare_card_increase{});
}

void CardSet::sortDecrease() {
    std::ranges::stable_sort(cards_, compare_card_decrease{});
}

void CardSet::sortDecreaseRankAndCount() {
    std::vector<CardSet> groups = CardUtils::filteredByRank(CardUtils::sortCardByRank(*this));
    // Grouping leaves ranks unordered among groups of one size, so this sort settles them: 4 9 9 K
    // K becomes K K 9 9 4.
    std::ranges::stable_sort(groups, compare_set_size_rank{});
    // The groups hold their own copies of the cards, so the set can be emptied and refilled from
    // them.
    clearCards();
    for (const CardSet& group : groups)
        add(group);
}

std::string CardSet::debugSet() const {
    std::string text;
    for (const Card& card : cards_)
        text += card.getCardName() + " ";
    return text;
}

bool compare_card_increase::operator()(const Card& a, const Card& b) const {
    return a.compareCardIgnoreTypeOnly(b.getCardValue()) < 0;
}

bool compare_card_decrease::operator()(const Card& a, const Card& b) const {
    return a.compareCardIgnoreTypeOnly(b.getCardValue()) > 0;
}

bool compare_set_size_rank::operator()(const CardSet& a, const CardSet& b) const {
    // first() is null for an empty set, so empty sets must be ruled out before the ranks are read
    // below.
    if (a.getSize() == 0 || b.getSize() == 0)
        return false;
    if (a.getSize() != b.getSize())
        return a.getSize() > b.getSize();
    return a.first()->compareCardIgnoreTypeOnly(b.first()->getCardValue()) > 0;
}

} // namespace casino
