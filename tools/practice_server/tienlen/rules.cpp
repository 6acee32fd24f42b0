/*
 * Tells what cards are worth in each variant. `classify` sorts them and makes a `Play` with a
 * shape and a strength, `beats` compares two plays and turns to `chops` for bombs outside Hồng
 * Kông, and `legalPlays` runs both over the subsets of a hand. `specialHand` and `leftovers` judge
 * a whole hand by the runs and groups in it. Nothing here keeps state, and helpers that look at
 * the first, middle or last card rely on sorted input.
 */
#include "practice_server/tienlen/rules.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>

namespace practice::tienlen {
namespace {

constexpr int suitCount = 4;

int suitOf(int card) {
    return card / rankCount;
}

// Hồng Kông ranks diamonds, clubs, hearts, spades from low to high; the others rank spades, clubs,
// diamonds, hearts.
int suitRank(Variant variant, int card) {
    constexpr std::array hongKong{2, 0, 1, 3};
    return variant == Variant::HongKong ? hongKong[suitOf(card)] : suitCount - 1 - suitOf(card);
}

// In Sâm a suit only orders the hand; it never wins.
int power(Variant variant, int card) {
    // Four steps a rank keep a suit from outweighing a rank: in Hồng Kông the three of spades has
    // 0 * 4 + 3 = 3, the four of diamonds 1 * 4 + 0 = 4.
    return rankOf(card) * suitCount + (variant == Variant::Sam ? 0 : suitRank(variant, card));
}

Cards only(const Cards& cards, const std::function<bool(int)>& test) {
    Cards kept;
    std::ranges::copy_if(cards, std::back_inserter(kept), test);
    return kept;
}

// Whether sorted cards climb one rank after every `width` cards, without reaching the twos.
bool climbs(const Cards& cards, size_t width) {
    for (size_t i = 0; i < cards.size(); ++i) {
        if (rankOf(cards[i]) != rankOf(cards[0]) + static_cast<int>(i / width))
            return false;
    }
    return cards.size() % width == 0 && rankOf(cards.back()) != rankOfTwo;
}

// A straight that starts with the ace or the two, in that order.
std::optional<Cards> lowStraight(Cards cards) {
    // By face the ace is 0, the two 1 and the three 2, so A-2-3 has no gap while K-A-2 has one.
    // Callers try `climbs` first, which leaves only straights with a two to be found here.
    const auto face = [](int card) { return card % rankCount; };
    std::ranges::sort(cards, {}, face);
    const auto gap = std::ranges::adjacent_find(cards, [&](int a, int b) { return face(b) != face(a) + 1; });
    return gap == cards.end() ? std::optional(cards) : std::nullopt;
}

std::optional<Play> classifyFive(const Cards& cards) {
    constexpr Variant variant = Variant::HongKong;
    // For a low straight this is its two, worth 48 plus the suit; an ace adds 4 more. A straight
    // that ends with the ace has at most 47.
    const int top = power(variant, cards.back());
    const bool oneSuit = std::ranges::count(cards, suitOf(cards[0]), suitOf) == 5;
    const Shape straight = oneSuit ? Shape::StraightFlush : Shape::Straight;
    if (climbs(cards, 1))
        return Play{straight, cards, top};
    // Their two lifts both low straights over the rest, and the one with the ace is the higher.
    if (const auto low = lowStraight(cards))
        return Play{straight, *low, top + countRank(cards, rankOfAce) * suitCount};
    // The suit decides first: a nine-high flush in spades has 3 * 13 + 6 = 45 and beats an
    // ace-high one in hearts with 2 * 13 + 11 = 37.
    if (oneSuit)
        return Play{Shape::Flush, cards, suitRank(variant, cards[0]) * rankCount + rankOf(cards.back())};

    // The third of five sorted cards belongs to the group of three or four, at whichever end the
    // other cards lie.
    const int middle = rankOf(cards[2]);
    // Tested before the full house, since four and one also add up to 5 there.
    if (countRank(cards, middle) == 4)
        return Play{Shape::FourAndOne, cards, middle};
    if (countRank(cards, rankOf(cards[0])) + countRank(cards, rankOf(cards[4])) == 5)
        return Play{Shape::FullHouse, cards, middle};
    return std::nullopt;
}

// Bombs of a higher grade beat those of a lower; 0 is no bomb.
int bombGrade(const Play& play) {
    // Three pairs in a row are the lowest bomb, four of a kind comes next, and four or more pairs
    // are the highest.
    if (play.shape == Shape::PairRun)
        return play.cards.size() == 6 ? 1 : 3;
    return play.shape == Shape::Set && play.cards.size() == 4 ? 2 : 0;
}

// The longest run of consecutive ranks below the two in a sorted hand, `width` cards of each.
Cards longestRun(const Cards& hand, int width) {
    Cards best;
    Cards run;
    for (int rank = 0; rank < rankOfTwo; ++rank) {
        if (countRank(hand, rank) < width) {
            run.clear();
            continue;
        }
        std::copy_n(std::ranges::find(hand, rank, rankOf), width, std::back_inserter(run));
        if (run.size() > best.size())
            best = run;
    }
    return best;
}

// As many whole groups of `width` equal ranks as a sorted hand holds.
Cards groups(const Cards& hand, int width) {
    Cards grouped;
    for (int rank = 0; rank < rankCount; ++rank) {
        const int count = countRank(hand, rank);
        // With a width of 2, three equal cards give 3 - 3 % 2 = 2 cards; a missing rank gives
        // none.
        std::copy_n(std::ranges::find(hand, rank, rankOf), count - count % width,
                    std::back_inserter(grouped));
    }
    return grouped;
}

Cards twosOf(const Cards& hand) {
    return only(hand, [](int card) { return rankOf(card) == rankOfTwo; });
}

Cards mainColor(const Cards& hand) {
    const Cards red = only(hand, [](int card) { return suitOf(card) < 2; });
    return red.size() * 2 > hand.size() ? red : only(hand, [](int card) { return suitOf(card) >= 2; });
}

} // namespace

int countRank(const Cards& cards, int rank) {
    return static_cast<int>(std::ranges::count(cards, rank, rankOf));
}

Cards sorted(Variant variant, Cards cards) {
    std::ranges::sort(cards, {},
                      [=](int card) { return rankOf(card) * suitCount + suitRank(variant, card); });
    return cards;
}

std::optional<Play> classify(Variant variant, const Cards& unsorted) {
    if (unsorted.empty())
        return std::nullopt;
    const Cards cards = sorted(variant, unsorted);
    const int top = power(variant, cards.back());
    const bool oneRank = rankOf(cards.front()) == rankOf(cards.back());

    if (variant == Variant::HongKong && cards.size() > 3)
        return cards.size() == 5 ? classifyFive(cards) : std::nullopt;
    if (oneRank)
        return Play{Shape::Set, cards, top};
    if (variant == Variant::HongKong || cards.size() < 3)
        return std::nullopt;
    if (climbs(cards, 1))
        return Play{Shape::Straight, cards, top};
    if (variant != Variant::Sam)
        return cards.size() >= 6 && climbs(cards, 2) ? std::optional(Play{Shape::PairRun, cards, top})
                                                     : std::nullopt;
    const auto low = lowStraight(cards);
    // The strength comes from the card with the highest face, not from the two: A-2-3 has 0, below
    // 3-4-5 with 2 * 4 = 8.
    return low ? std::optional(Play{Shape::Straight, *low, power(variant, low->back())}) : std::nullopt;
}

bool beats(Variant variant, const Play& play, const Play& table) {
    const bool sameSize = play.cards.size() == table.cards.size();
    if (sameSize && play.shape == table.shape)
        return play.strength > table.strength;
    // In Hồng Kông two plays of one size differ in shape only with five cards, and there the order
    // of `Shape` decides.
    return variant == Variant::HongKong ? sameSize && play.shape > table.shape : chops(variant, play, table);
}

bool chops(Variant variant, const Play& play, const Play& table) {
    const int grade = bombGrade(play);
    if (variant == Variant::HongKong || grade == 0)
        return false;
    // For bombs of one grade and size the strengths are not compared, as `beats` settles such
    // pairs itself.
    if (const int tableGrade = bombGrade(table))
        return grade > tableGrade || (play.cards.size() == table.cards.size() && grade == tableGrade);
    // A single two falls to any bomb, a pair of twos only to four of a kind or at least four pairs
    // in a row, and three twos to none.
    const bool twos = table.shape == Shape::Set && rankOf(table.cards[0]) == rankOfTwo;
    return twos && (table.cards.size() == 1 || (table.cards.size() == 2 && grade > 1));
}

std::vector<Play> legalPlays(Variant variant, const Cards& hand, const std::optional<Play>& table) {
    // A bomb may differ in size from what it beats, so the size filter below is off when the table
    // holds a bomb or starts with a two.
    const bool bombsCount = table && (bombGrade(*table) > 0 || rankOf(table->cards[0]) == rankOfTwo);
    std::vector<Play> plays;
    Cards picked;
    // Each bit of `choice` stands for one card of the hand, so 13 cards give 8191 subsets. The
    // shift needs a hand of fewer than 32 cards.
    for (unsigned choice = 1; choice < 1u << hand.size(); ++choice) {
        if (table && !bombsCount && static_cast<size_t>(std::popcount(choice)) != table->cards.size())
            continue;
        picked.clear();
        for (unsigned rest = choice; rest != 0; rest &= rest - 1)
            picked.push_back(hand[std::countr_zero(rest)]);
        auto play = classify(variant, picked);
        if (play && (!table || beats(variant, *play, *table)))
            plays.push_back(std::move(*play));
    }
    return plays;
}

std::optional<SpecialHand> specialHand(Variant variant, const Cards& unsorted) {
    struct Candidate {
        int type;
        Cards cards;
        size_t needed;
    };
    const Cards hand = sorted(variant, unsorted);
    // The order matters: the first candidate with enough cards gives the type. Twelve cards are
    // the longest run below the two, from three to ace.
    std::vector<Candidate> candidates{{1, longestRun(hand, 1), variant == Variant::Sam ? 10u : 12u}};
    if (variant == Variant::Sam) {
        candidates.insert(candidates.end(), {{2, twosOf(hand), 4},
                                             {3, groups(hand, 2), 10},
                                             {4, groups(hand, 3), 9},
                                             {5, mainColor(hand), 10}});
    } else if (variant != Variant::HongKong) {
        candidates.insert(candidates.end(), {{2, longestRun(hand, 2), 10},
                                             {3, twosOf(hand), 4},
                                             {5, groups(hand, 2), 12},
                                             {7, mainColor(hand), 13}});
    }
    for (const Candidate& candidate : candidates) {
        if (candidate.cards.size() >= candidate.needed)
            return SpecialHand{candidate.type, candidate.cards};
    }
    return std::nullopt;
}

bool needsReshuffle(Variant variant, const Cards& hand) {
    return variant == Variant::HongKong &&
           std::ranges::all_of(hand, [](int card) { return rankOf(card) <= rankOfTen; });
}

Leftovers leftovers(Variant variant, const Cards& unsorted) {
    if (variant == Variant::HongKong)
        return {};
    const Cards hand = sorted(variant, unsorted);
    // `longestRun` may return just one or two pairs, so anything under 6 cards is dropped below.
    // Four twos appear among both the twos and the fours.
    const Cards pairs = longestRun(hand, 2);
    return {twosOf(hand), groups(hand, 4), variant != Variant::Sam && pairs.size() >= 6 ? pairs : Cards{}};
}

} // namespace practice::tienlen
