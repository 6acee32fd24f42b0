/*
 * Names a hand for display: a pair or better by its type alone, otherwise by its highest card
 * after sorting.
 */
#include "games/banker/rules/three_card.h"

#include <fmt/core.h>

#include <utility>

namespace threecard {

void sortCards(std::vector<int>& cards) {
    for (size_t i = 0; i + 1 < cards.size(); ++i) {
        for (size_t j = i; j < cards.size(); ++j) {
            if (rankKey(cards[j]) > rankKey(cards[i]))
                std::swap(cards[i], cards[j]);
        }
    }
}

std::string getRankCards(std::vector<int> cards, int handType) {
    switch (handType) {
    case pair:
        return "PAIR";
    case flush:
        return "FLUSH";
    case straight:
        return "STRAIGHT";
    case threeOfAKind:
        return "THREE OF A KIND";
    case straightFlush:
        return "STRAIGHT FLUSH";
    default:
        break;
    }
    // This sorts the function's own copy. An ace (face 0) ranks above a king, so the front card
    // names the hand: 3, 22, 14 becomes 22, 3, 14, and face 9 is shown as 10.
    sortCards(cards);
    if (cards.size() != handSize)
        return "";
    switch (const int face = cards.front() % 13) {
    case 0:
        return "A is high";
    case 10:
        return "J is high";
    case 11:
        return "Q is high";
    case 12:
        return "K is high";
    default:
        return fmt::format("{}  is high", face + 1);
    }
}

} // namespace threecard
