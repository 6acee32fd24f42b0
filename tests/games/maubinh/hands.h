#pragma once

#include "games/phom_maubinh_bacay/casino/card_set.h"
#include "support/base/card_text.h"

#include <string>

// Sets of the analysis written as card text, such as "Th Kc As".
namespace maubinh_test {

inline casino::CardSet set(const std::string& text) {
    casino::CardSet cards;
    for (const int card : card_text::cards(text))
        cards.addCard(card);
    return cards;
}

inline std::string names(const casino::CardSet& cards) {
    return card_text::text(cards.toValueCards());
}

inline char face(int rank) {
    return card_text::faces.at(static_cast<std::size_t>(rank - 1));
}

} // namespace maubinh_test
