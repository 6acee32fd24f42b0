#pragma once

#include <array>
#include <vector>

/// What a poker hand is worth: the best five of the cards that a player may use. The referee shares no code
/// with the client, so that each can catch the other out.
namespace practice::poker {

/// Card numbers: the suit is number / 13, the face number % 13 from the ace.
using Cards = std::vector<int>;

constexpr int deckSize = 52;

enum HandType {
    highCard = 0,
    onePair,
    twoPair,
    threeOfAKind,
    straight,
    flush,
    fullHouse,
    fourOfAKind,
    straightFlush,
    royalFlush
};

struct HandValue {
    HandType type = highCard;
    /// The five cards, those that make the type first, each group from high to low.
    Cards cards;
    /// How many of `cards` make the type.
    int significant = 0;
    /// Compares hands of one type: ranks from 2 to 14 in the order of `cards`.
    std::array<int, 5> ranks{};

    friend bool operator<(const HandValue& a, const HandValue& b) {
        return a.type != b.type ? a.type < b.type : a.ranks < b.ranks;
    }
    friend bool operator==(const HandValue& a, const HandValue& b) {
        return a.type == b.type && a.ranks == b.ranks;
    }
};

/// From 2 for a two to 14 for an ace.
constexpr int pokerRank(int card) {
    return card % 13 == 0 ? 14 : card % 13 + 1;
}

/// The best five of five to seven cards.
HandValue bestHand(const Cards& cards);
/// Exactly five cards.
HandValue valueOf(const Cards& five);

} // namespace practice::poker
