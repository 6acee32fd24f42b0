/*
 * Turns a hand and the type that the server gave it into a list of reels to mark. `setResult`
 * checks the cards, then either looks for the cards that share a rank or, for hands of five cards,
 * sorts a copy and maps it back to reels. It trusts the named type and does not work out the hand
 * itself.
 */
#include "games/slots/minipoker_cardset.h"

#include "games/slots/rules/minipoker_rules.h"
#include "platform/engine/core/log.h"

namespace mp = slots::minipoker;

namespace {
constexpr int deckSize = 52;
}

void PokerCardset::setResult(int handType, const std::vector<int>& cards) {
    dealt_.clearCards();
    sorted_.clearCards();
    specials_.clear();
    for (int card : cards) {
        if (card >= 0 && card < deckSize)
            dealt_.addCard(card);
    }
    // The marks name reels, so a hand whose cards and reels do not pair off marks nothing.
    const int size = dealt_.getSize();
    if (size != static_cast<int>(cards.size())) {
        engine::log::warning("A mini poker hand with a card outside the deck or dealt twice marks nothing");
        dealt_.clearCards();
        return;
    }
    switch (handType) {
    case mp::noWin:
    case -1:
        return;
    case mp::pairJacks:
        // Any pair is marked; its rank is not tested. The search can leave out the last reel,
        // since the first card of a pair has its partner after it.
        return markRank(firstWithOthers(1, size - 1));
    case mp::twoPair: {
        // The one card without a partner is left out: ranks K, 5, K, 9, 5 have it at 3, so 0, 1, 2
        // and 4 are marked.
        const int odd = firstWithOthers(0, size);
        if (odd < 0)
            return;
        for (int index = 0; index < size; ++index) {
            if (index != odd)
                specials_.push_back(index);
        }
        return;
    }
    case mp::threeOfAKind:
        return markRank(firstWithOthers(2, size - 1));
    case mp::fourOfAKind:
        return markRank(firstWithOthers(3, size - 1));
    default:
        return doSortCards(handType);
    }
}

void PokerCardset::doSortCards(int) {
    sorted_.cloneFrom(dealt_);
    // Only the copy is sorted, so `dealt_` still tells which reel a card is on.
    sorted_.sortDecreaseRankAndCount();
    specials_.clear();
    for (const casino::Card& card : sorted_.getCards()) {
        for (int index = 0; index < dealt_.getSize(); ++index) {
            if (dealt_.at(index)->getCardValue() == card.getCardValue())
                specials_.push_back(index);
        }
    }
}

int PokerCardset::othersOfRank(int index) const {
    const casino::Card* card = dealt_.at(index);
    int others = 0;
    for (int other = 0; other < dealt_.getSize(); ++other) {
        const casino::Card* candidate = dealt_.at(other);
        // Comparing values as well keeps the card from counting itself: each of three kings has
        // two others.
        if (candidate->getCardRank() == card->getCardRank() &&
            candidate->getCardValue() != card->getCardValue())
            ++others;
    }
    return others;
}

int PokerCardset::firstWithOthers(int others, int end) const {
    for (int index = 0; index < end; ++index) {
        if (othersOfRank(index) == others)
            return index;
    }
    return -1;
}

void PokerCardset::markRank(int index) {
    // The cards do not fit the named type, so nothing is marked.
    if (index < 0)
        return;
    const int rank = dealt_.at(index)->getCardRank();
    for (int other = 0; other < dealt_.getSize(); ++other) {
        if (dealt_.at(other)->getCardRank() == rank)
            specials_.push_back(other);
    }
}
