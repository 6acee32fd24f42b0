#pragma once

#include <optional>
#include <vector>

/// What the cards of the four shedding games are worth. The referee shares no code with the client's hints,
/// so that each can catch the other out.
namespace practice::tienlen {

enum class Variant { DemLa, MienNam, HongKong, Sam };

/// Card numbers: the suit is number / 13 (hearts, diamonds, clubs, spades), the face number % 13 from the
/// ace.
using Cards = std::vector<int>;

constexpr int deckSize = 52;
constexpr int rankCount = 13;
constexpr int rankOfTen = 7;
constexpr int rankOfAce = 11;
constexpr int rankOfTwo = 12;

/// From 0 for a three to 12 for a two.
constexpr int rankOf(int card) {
    return (card + 11) % rankCount;
}

constexpr int handSize(Variant variant) {
    return variant == Variant::Sam ? 10 : 13;
}

/// The five-card plays of Hồng Kông beat one another in this order, from `Straight` up.
enum class Shape { Set, PairRun, Straight, Flush, FullHouse, FourAndOne, StraightFlush };

struct Play {
    Shape shape;
    /// From low to high.
    Cards cards;
    /// Orders plays of one shape and size.
    int strength;
};

int countRank(const Cards& cards, int rank);
Cards sorted(Variant variant, Cards cards);
/// None when the cards, which must be different, make no play of the variant.
std::optional<Play> classify(Variant variant, const Cards& cards);
bool beats(Variant variant, const Play& play, const Play& table);
/// Whether a play that beats the table does so as a bomb, which is paid for at once.
bool chops(Variant variant, const Play& play, const Play& table);
/// Every play in the hand that beats the table, or that may lead when there is none.
std::vector<Play> legalPlays(Variant variant, const Cards& hand, const std::optional<Play>& table);

/// A hand that wins as dealt. The type is the protocol's "finish_type".
struct SpecialHand {
    int type;
    Cards cards;
};
std::optional<SpecialHand> specialHand(Variant variant, const Cards& hand);
/// In Hồng Kông, a hand with nothing above a ten is dealt again.
bool needsReshuffle(Variant variant, const Cards& hand);

/// The strong cards that a loser is fined for still holding.
struct Leftovers {
    Cards twos;
    Cards fours;
    Cards pairRun;
};
Leftovers leftovers(Variant variant, const Cards& hand);

} // namespace practice::tienlen
