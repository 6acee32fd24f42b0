#pragma once

#include "platform/engine/scene/node.h"

#include <functional>
#include <vector>

class CardController;

/// Cards that are built when first wanted, so that a table opens without building the dozens it has not
/// dealt yet. Each has its place kept under its parent from the start, and draws over and under the same
/// nodes as it would have had it been built then.
class CardStock {
public:
    /// Builds the card, and puts its view in the stand-in's place (`engine::Node::takePlaceOf`).
    using Make = std::function<CardController*(engine::Node* standIn)>;

    /// Keeps the place of the next card under `parent` with a stand-in.
    void keepPlace(engine::Node* parent, Make make);
    /// Builds the card on its first call; null past the end.
    CardController* at(int index);
    int size() const { return static_cast<int>(places_.size()); }
    /// The cards built so far, in order.
    void forEachMade(const std::function<void(CardController*)>& each) const;

private:
    struct Place {
        engine::Ptr<engine::Node> standIn;
        Make make;
        CardController* card = nullptr;
    };

    std::vector<Place> places_;
};
