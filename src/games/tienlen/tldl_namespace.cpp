/*
 * Looks up the family's texts, and filters the card lists of replies while keeping their order.
 */
#include "games/tienlen/tldl_namespace.h"

#include "app/app_string.h"
#include "platform/engine/core/log.h"

namespace tldl_namespace {

std::string text(std::string_view key) {
    return app_string::text("config/tienlen.plist", key);
}

tienlen::Cards readCards(const connection_object& reply, const std::string& key, int most) {
    tienlen::Cards cards;
    for (int card : *reply.getIntArray(key)) {
        // With `most` = 2, the list 5, 5, 60, 7, 9 gives 5, 7: a repeat, a number outside the deck
        // and a surplus card are logged and skipped.
        if (card >= 0 && card < tienlen::deckSize && !tienlen::contains(cards, card) &&
            tienlen::count(cards) < most)
            cards.push_back(card);
        else
            engine::log::warning("Dropped card {} of \"{}\"", card, key);
    }
    return cards;
}

} // namespace tldl_namespace
