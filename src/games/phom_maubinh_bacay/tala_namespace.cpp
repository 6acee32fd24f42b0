/*
 * Turns replies into card lists fit for the rules. `readCards` and `readMelds` both go through
 * `checkedCards`, which drops a bad number with a warning and keeps the rest.
 */
#include "games/phom_maubinh_bacay/tala_namespace.h"

#include "app/app_string.h"
#include "platform/engine/core/log.h"

#include <algorithm>

namespace tala_namespace {

int phomKey(int index) {
    return index <= 0 ? _ha_phom_1_key : index == 1 ? _ha_phom_2_key : _ha_phom_3_key;
}

std::string text(std::string_view key) {
    return app_string::text("config/tala.plist", key);
}

Cards checkedCards(const std::vector<int>& cards, std::string_view what) {
    Cards kept;
    for (int card : cards) {
        // The range test keeps later grid lookups in bounds, and `kept` itself shows the repeats:
        // 5, 5, 60 becomes 5 with two warnings.
        if (card >= 0 && card < deckSize && !contains(kept, card))
            kept.push_back(card);
        else
            engine::log::warning("Dropped card {} of \"{}\"", card, what);
    }
    return kept;
}

Cards readCards(const connection_object& reply, const std::string& key) {
    // A missing list is an ordinary empty one and gives no warning.
    if (!reply.containsKey(key))
        return {};
    return checkedCards(*reply.getIntArray(key), key);
}

std::vector<Cards> readMelds(const connection_object& reply, const std::string& key) {
    std::vector<Cards> melds;
    if (!reply.containsKey(key))
        return melds;
    const auto lists = reply.getArray(key);
    for (size_t index = 0; index < lists->size(); ++index) {
        Cards meld = checkedCards(*lists->getIntArray(index), key);
        // Counted after the drops, so three cards with one repeated are too few.
        if (meld.size() < minimumMeld) {
            engine::log::warning("A meld of {} cards in \"{}\" is skipped", meld.size(), key);
            meld.clear();
        }
        melds.push_back(std::move(meld));
    }
    return melds;
}

} // namespace tala_namespace
