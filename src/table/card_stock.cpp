/*
 * Builds cards on demand: `keepPlace` puts an empty node under the parent, and the first `at` for
 * that index swaps in the real card.
 */
#include "table/card_stock.h"

#include "table/card_controller.h"

void CardStock::keepPlace(engine::Node* parent, Make make) {
    auto standIn = engine::make<engine::Node>();
    parent->addChild(standIn.get());
    places_.push_back({std::move(standIn), std::move(make)});
}

CardController* CardStock::at(int index) {
    if (index < 0 || index >= size())
        return nullptr;
    Place& place = places_[static_cast<size_t>(index)];
    if (!place.card) {
        place.card = place.make(place.standIn.get());
        place.standIn = nullptr;
        place.make = nullptr;
    }
    return place.card;
}

void CardStock::forEachMade(const std::function<void(CardController*)>& each) const {
    for (const Place& place : places_) {
        if (place.card)
            each(place.card);
    }
}
