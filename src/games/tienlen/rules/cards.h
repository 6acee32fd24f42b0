#pragma once

#include <algorithm>
#include <utility>
#include <vector>

/// Card numbers as the server counts them: suit * 13 + face.
namespace tienlen {

/// A search that finds nothing gives an empty list.
using Cards = std::vector<int>;

inline constexpr int noCard = -1;
inline constexpr int faceCount = 13;
inline constexpr int deckSize = 52;

enum Face : int { ace, two, three, four, five, six, seven, eight, nine, ten, jack, queen, king };
enum Suit : int { hearts, diamonds, clubs, spades };

constexpr int faceOf(int card) {
    return card % faceCount;
}

constexpr int suitOf(int card) {
    return card / faceCount;
}

/// The strength of a card's face, or of a bare face: three 0 up to king 10, ace 11, two 12.
constexpr int rankOf(int cardOrFace) {
    return (cardOrFace + 11) % faceCount;
}

constexpr bool sameFace(int a, int b) {
    return faceOf(a) == faceOf(b);
}

/// Whether `card` is one plain face above `lower`. An ace is not above a king.
constexpr bool nextFace(int lower, int card) {
    return faceOf(card) == faceOf(lower) + 1;
}

/// Whether `card` continues a run that ends in `last`: an ace may follow a king, a two follows nothing.
constexpr bool continuesRun(int last, int card) {
    return faceOf(card) != two && rankOf(card) == rankOf(last) + 1;
}

inline bool contains(const Cards& cards, int card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

inline int count(const Cards& cards) {
    return static_cast<int>(cards.size());
}

template <class Test>
Cards filter(Cards cards, Test keep) {
    std::erase_if(cards, [&](int card) { return !keep(card); });
    return cards;
}

inline Cards ofFace(const Cards& cards, int face) {
    return filter(cards, [face](int card) { return faceOf(card) == face; });
}

inline Cards ofSuit(const Cards& cards, int suit) {
    return filter(cards, [suit](int card) { return suitOf(card) == suit; });
}

inline Cards exceptFace(const Cards& cards, int face) {
    return filter(cards, [face](int card) { return faceOf(card) != face; });
}

/// `size` cards from `start` on; none when there are not so many.
inline Cards slice(const Cards& cards, int start, int size) {
    if (start < 0 || start + size > count(cards))
        return {};
    return Cards(cards.begin() + start, cards.begin() + start + size);
}

inline Cards join(Cards first, const Cards& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// Ascending by `key`; cards with equal keys keep their order.
template <class Key>
Cards sortedBy(Cards cards, Key key) {
    std::stable_sort(cards.begin(), cards.end(), [&](int a, int b) { return key(a) < key(b); });
    return cards;
}

/// The first `size` cards of the first face that `cards` holds so often and that passes `wanted`.
template <class Test>
Cards firstSet(const Cards& cards, int size, Test wanted) {
    for (int card : cards) {
        if (Cards set = slice(ofFace(cards, faceOf(card)), 0, size); !set.empty() && wanted(faceOf(card)))
            return set;
    }
    return {};
}

inline Cards firstSet(const Cards& cards, int size) {
    return firstSet(cards, size, [](int) { return true; });
}

} // namespace tienlen
