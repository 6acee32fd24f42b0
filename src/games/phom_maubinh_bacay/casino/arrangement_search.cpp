/*
 * Picks five-card hands out of a larger set and orders whole sets of cards for the player. Each
 * finder looks for one kind of hand in an analysed set and returns nothing when it can't build it.
 * findBestAt tries the finders from strongest to weakest, and bestSuggest runs it twice, the
 * second time on what the first hand left. The sort functions return the cards arranged by rank,
 * by straights or by suit. Nothing is kept between calls; the results depend on the analysis
 * passed in alone.
 */
#include "games/phom_maubinh_bacay/casino/arrangement_search.h"

#include "games/phom_maubinh_bacay/casino/straights.h"

#include <algorithm>
#include <vector>

namespace casino {

namespace {

// The size of the hands built here, and the length asked of findStraight.
constexpr int BRANCH = 5;
// Suits are looked up by the numbers 0 to 3.
constexpr int SUITS = 4;
// This and the next two are the group sizes asked of getFilteredCountSet; single cards are asked
// for with a plain 1.
constexpr int PAIR = 2;
constexpr int TRIPLE = 3;
constexpr int FOUR = 4;

// Returns the suits that can hold a flush, in order of suit number. Thirteen cards have at most
// two, since three would need 15.
std::vector<CardSet> suitsOfAtLeastFive(const BranchAnalyzed& analysis) {
    std::vector<CardSet> suits;
    const std::map<int, CardSet> bySuit = analysis.getFilteredTypeSets();
    for (int suit = 0; suit < SUITS; ++suit) {
        const auto found = bySuit.find(suit);
        // A suit without cards may have no entry in the map, hence the test before its size is
        // read.
        if (found != bySuit.end() && found->second.getSize() >= BRANCH)
            suits.push_back(found->second);
    }
    return suits;
}

// Takes its set by value, so sorting it leaves the caller's cards in their order. A suit of fewer
// than five gives what it has.
CardSet highestFive(CardSet suit) {
    suit.sortDecrease();
    CardSet five;
    for (int i = 0; i < BRANCH && i < suit.getSize(); ++i)
        five.addCard(*suit.at(i));
    return five;
}

// Of two candidates of one kind, the first suit's only when it is the stronger.
const CardSet& stronger(const CardSet& first, const CardSet& second) {
    // The result refers to one of the arguments. Callers that pass temporaries must copy it within
    // the same expression, as findThung does by returning it as a value. On a tie the second is
    // taken.
    return BranchAnalyzed(first).compare(BranchAnalyzed(second)) > 0 ? first : second;
}

// Adds the parts in the order given, which is how bestSuggest lines up its three hands.
CardSet joined(std::initializer_list<CardSet> parts) {
    CardSet all;
    for (const CardSet& part : parts)
        all.add(part);
    return all;
}

} // namespace

std::optional<CardSet> findThu(const BranchAnalyzed& analysis) {
    const std::vector<CardSet> pairs = analysis.getFilteredCountSet(PAIR);
    const std::vector<CardSet> singles = analysis.getFilteredCountSet(1);
    if (pairs.size() < 2 || singles.size() < 2)
        return std::nullopt;
    // Two pairs and a single make 2 + 2 + 1 = 5 cards. The pairs come from the two ends of the
    // list, so with three pairs the middle one is left for another hand.
    return joined({pairs.back(), pairs.front(), singles[1]});
}

std::optional<CardSet> findXamChi(const BranchAnalyzed& analysis) {
    const std::vector<CardSet> triples = analysis.getFilteredCountSet(TRIPLE);
    const std::vector<CardSet> singles = analysis.getFilteredCountSet(1);
    if (triples.empty() || singles.size() < 3)
        return std::nullopt;
    // Three of a kind and two singles, 3 + 2 = 5 cards; no pair is broken up for it.
    return joined({triples.back(), singles[0], singles[1]});
}

std::optional<CardSet> findCuLu(const BranchAnalyzed& analysis) {
    const std::vector<CardSet> triples = analysis.getFilteredCountSet(TRIPLE);
    const std::vector<CardSet> pairs = analysis.getFilteredCountSet(PAIR);
    if (triples.empty() || pairs.empty())
        return std::nullopt;
    // The triple comes from the end of its list and the pair from the front, so the two choices
    // run in opposite directions.
    return joined({triples.back(), pairs.front()});
}

std::optional<CardSet> findTuQuy(const BranchAnalyzed& analysis) {
    const std::vector<CardSet> fours = analysis.getFilteredCountSet(FOUR);
    if (fours.empty())
        return std::nullopt;
    CardSet branch = fours.back();
    const std::vector<CardSet> singles = analysis.getFilteredCountSet(1);
    const std::vector<CardSet> pairs = analysis.getFilteredCountSet(PAIR);
    // The fifth card is a single if there is one, so that a pair is split just when no single is
    // left.
    if (!singles.empty()) {
        branch.addCard(*singles.front().first());
    } else if (!pairs.empty()) {
        branch.addCard(*pairs.front().first());
    } else {
        // Two fours, or a four and triples: the lowest card left completes it.
        for (const Card& card : analysis.getSortedSet().getCards()) {
            // The sorted set still holds the four itself, so its cards have to be passed over.
            if (!branch.isContainCard(card)) {
                branch.addCard(card);
                break;
            }
        }
    }
    return branch;
}

std::optional<CardSet> findSanh(const BranchAnalyzed& analysis) {
    // Searches all suits together; findThungPhaSanh makes the same search inside one suit.
    return findStraight(analysis.getSortedSet(), BRANCH);
}

std::optional<CardSet> findThung(const BranchAnalyzed& analysis) {
    const std::vector<CardSet> suits = suitsOfAtLeastFive(analysis);
    // The five highest of the suit are taken, so a suit of seven leaves its two lowest for the
    // other hands.
    if (suits.size() == 1)
        return highestFive(suits.front());
    if (suits.size() == 2)
        return stronger(highestFive(suits[0]), highestFive(suits[1]));
    return std::nullopt;
}

std::optional<CardSet> findThungPhaSanh(const BranchAnalyzed& analysis) {
    const std::vector<CardSet> suits = suitsOfAtLeastFive(analysis);
    // A straight found within a single suit is a straight flush, so no further test of the suit is
    // needed.
    if (suits.size() == 1)
        return findStraight(suits.front(), BRANCH);
    if (suits.size() != 2)
        return std::nullopt;
    const std::optional<CardSet> first = findStraight(suits[0], BRANCH);
    const std::optional<CardSet> second = findStraight(suits[1], BRANCH);
    if (first && second)
        return stronger(*first, *second);
    // At most one of the two exists here; when neither does, the empty second one is returned.
    return first ? first : second;
}

CardSet findBestAt(const BranchAnalyzed& analysis) {
    // In order of strength: the full house beats the flush.
    for (const auto finder :
         {findThungPhaSanh, findTuQuy, findCuLu, findThung, findSanh, findXamChi, findThu}) {
        // The first finder that succeeds decides, so the order of the list above is the ranking,
        // and moving an entry changes which hand is suggested.
        if (std::optional<CardSet> found = finder(analysis))
            return *found;
    }
    // No finder matched: the hand is the first five cards of the sorted set, or fewer if the set
    // is smaller.
    CardSet highest = analysis.getSortedSet();
    highest.sortDecreaseRankAndCount();
    CardSet five;
    for (int i = 0; i < BRANCH && i < highest.getSize(); ++i)
        five.addCard(*highest.at(i));
    return five;
}

// Greedy: the best hand is taken first and not reconsidered for the sake of the others. Of 13
// cards the first takes 5 and leaves 8, the second takes 5 of those, and the last 3 form the
// third.
CardSet bestSuggest(const BranchAnalyzed& analysis) {
    const CardSet first = findBestAt(analysis);
    const CardSet rest = analysis.getSortedSet().getClone().sub(first);
    const CardSet second = findBestAt(BranchAnalyzed(rest));
    const CardSet third = rest.getClone().sub(second);
    return joined({first, second, third});
}

CardSet sortWithPiorityRank(const BranchAnalyzed& analysis) {
    CardSet all = analysis.getSortedSet();
    all.sortDecreaseRankAndCount();
    return all;
}

CardSet sortWithPiorityStraight(const BranchAnalyzed& analysis) {
    const CardSet all = analysis.getSortedSet();
    const std::optional<CardSet> first = findStraight(all, BRANCH);
    // Without a straight there is nothing to put in front, so the order by rank stands in.
    if (!first)
        return sortWithPiorityRank(analysis);
    const CardSet rest = all.getClone().sub(*first);
    const std::optional<CardSet> second = findStraight(rest, BRANCH);
    // The whole set goes in last to bring the cards that neither straight took: with 13 cards and
    // two straights, three are left over.
    return joined({*first, second ? *second : sortWithPiorityRank(BranchAnalyzed(rest)), all});
}

CardSet sortWithPiorityKind(const BranchAnalyzed& analysis) {
    std::vector<CardSet> suits;
    const std::map<int, CardSet> bySuit = analysis.getFilteredTypeSets();
    for (int suit = 0; suit < SUITS; ++suit) {
        const auto found = bySuit.find(suit);
        // A missing suit gets an empty set, which adds no cards below.
        suits.push_back(found == bySuit.end() ? CardSet{} : found->second);
    }
    // The sort is stable, so suits that more_size ranks equal stay in order of suit number and the
    // same cards give the same arrangement each time.
    std::ranges::stable_sort(suits, more_size{});
    CardSet all;
    for (const CardSet& suit : suits)
        all.add(suit);
    return all;
}

} // namespace casino
