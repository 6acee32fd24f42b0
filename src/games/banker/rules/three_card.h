#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

/// Three-card poker against the house: what a hand of three is, how two compare, and what each name says.
/// Cards are numbered 0 to 51: the face is the number mod 13 (0 the ace, 12 the king), the suit its quotient.
namespace threecard {

inline constexpr int handSize = 3;
inline constexpr int cardCount = 52;

/// The server's hand types, weakest first.
enum HandType { highCard = 0, pair = 1, flush = 2, straight = 3, threeOfAKind = 4, straightFlush = 5 };

/// The key by which cards rank: the two lowest (0), the ace highest (12).
constexpr int rankKey(int card) {
    return (card + 12) % 13;
}
constexpr int suitOf(int card) {
    return card / 13;
}
/// "rank_card_qualify": the dealer needs this rank key or a better hand. 10 is a queen, 9 a jack.
inline constexpr int queenKey = 10;
inline constexpr int jackKey = 9;

constexpr bool isCard(int card) {
    return card >= 0 && card < cardCount;
}

/// The strength of a hand: its type, then the rank keys that break ties, most telling first.
struct Strength {
    HandType type = highCard;
    std::array<int, handSize> keys{};

    friend auto operator<=>(const Strength&, const Strength&) = default;
};

/// Three cards; anything else is a high card of nothing.
inline Strength strengthOf(std::span<const int> cards) {
    Strength strength;
    if (cards.size() != handSize)
        return strength;
    std::array<int, handSize> keys{};
    for (size_t i = 0; i < handSize; ++i)
        keys[i] = rankKey(cards[i]);
    std::ranges::sort(keys, std::greater{});
    const bool suited = suitOf(cards[0]) == suitOf(cards[1]) && suitOf(cards[1]) == suitOf(cards[2]);
    const bool distinct = keys[0] != keys[1] && keys[1] != keys[2];
    // Ace, two, three runs too, with the three as its top.
    const bool wheel = keys == std::array{12, 1, 0};
    const bool run = distinct && (keys[0] - keys[2] == 2 || wheel);
    if (wheel)
        keys = {1, 0, -1};
    strength.keys = keys;
    if (run && suited)
        strength.type = straightFlush;
    else if (keys[0] == keys[2])
        strength.type = threeOfAKind;
    else if (run)
        strength.type = straight;
    else if (suited)
        strength.type = flush;
    else if (!distinct) {
        strength.type = pair;
        // The pair first, then the odd card.
        const int paired = keys[1];
        const int odd = keys[0] == paired ? keys[2] : keys[0];
        strength.keys = {paired, paired, odd};
    }
    return strength;
}

/// Whether the dealer's hand plays: any pair or better, or a high card of at least `qualifyKey`.
inline bool qualifies(const Strength& dealer, int qualifyKey) {
    return dealer.type != highCard || dealer.keys[0] >= qualifyKey;
}

/// The rows of the pay tables, as the server lists them: pair plus pays for hand types 1 to 5, the ante bonus
/// for 3 to 5, each so many to one.
inline constexpr std::array<int, 5> pairPlusOdds{1, 4, 6, 30, 40};
inline constexpr std::array<int, 3> anteBonusOdds{1, 4, 5};
inline constexpr int firstBonusType = straight;

/// What a pair plus bet wins beside its stake; 0 when it loses.
constexpr long long pairPlusWin(HandType type, long long stake) {
    return type == highCard ? 0 : stake * pairPlusOdds[static_cast<size_t>(type) - 1];
}
constexpr long long anteBonus(HandType type, long long ante) {
    return type < firstBonusType ? 0 : ante * anteBonusOdds[static_cast<size_t>(type - firstBonusType)];
}

// The names that the table shows (three_card.cpp)

/// Highest first, by rank key; the sort keeps the order of the last of equal cards as it swaps.
void sortCards(std::vector<int>& cards);
/// The name of a hand of the server's type: "PAIR", "FLUSH" and the others, or which card is high.
std::string getRankCards(std::vector<int> cards, int handType);

} // namespace threecard
