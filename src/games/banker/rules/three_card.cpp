#include "games/banker/rules/three_card.h"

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

const char* handKey(int handType) {
    switch (handType) {
    case pair:
        return "PAIR";
    case flush:
        return "FLUSH";
    case straight:
        return "STRAIGHT";
    case threeOfAKind:
        return "THREE_OF_A_KIND";
    case straightFlush:
        return "STRAIGHT_FLUSH";
    default:
        return nullptr;
    }
}

std::string highFace(std::vector<int> cards) {
    sortCards(cards);
    if (cards.size() != handSize)
        return "";
    switch (const int face = cards.front() % 13) {
    case 0:
        return "A";
    case 10:
        return "J";
    case 11:
        return "Q";
    case 12:
        return "K";
    default:
        return std::to_string(face + 1);
    }
}

} // namespace threecard
