#pragma once

#include "platform/engine/scene/node.h"

#include <functional>
#include <vector>

class CardController;

/// Widgets that are built when first wanted, so that a table opens without building the dozens of cards or
/// chips that it has not dealt or stacked yet. Each has its place kept under its parent from the start, and
/// draws over and under the same nodes as it would have had it been built then.
template <class Widget>
class WidgetStock {
public:
    /// Builds the widget, and puts its view in the stand-in's place (`engine::Node::takePlaceOf`).
    using Make = std::function<Widget*(engine::Node* standIn)>;

    /// Keeps the place of the next widget under `parent` with a stand-in.
    void keepPlace(engine::Node* parent, Make make) {
        auto standIn = engine::make<engine::Node>();
        parent->addChild(standIn.get());
        places_.push_back({std::move(standIn), std::move(make)});
        made_.clear();
    }
    /// Builds the widget on its first call; null past the end. Building is not a change that callers see.
    Widget* at(int index) const {
        if (index < 0 || index >= size())
            return nullptr;
        Place& place = places_[static_cast<size_t>(index)];
        if (!place.widget) {
            place.widget = place.make(place.standIn.get());
            place.standIn = nullptr;
            place.make = nullptr;
        }
        return place.widget;
    }
    /// The widget if it has been built, without building it.
    Widget* made(int index) const {
        return index >= 0 && index < size() ? places_[static_cast<size_t>(index)].widget : nullptr;
    }
    int size() const { return static_cast<int>(places_.size()); }
    /// The widgets built so far, in order.
    void forEachMade(const std::function<void(Widget*)>& each) const {
        for (const Place& place : places_) {
            if (place.widget)
                each(place.widget);
        }
    }
    /// Every widget, in order, built now where it was not yet.
    const std::vector<Widget*>& all() const {
        if (made_.size() != places_.size()) {
            made_.clear();
            for (int index = 0; index < size(); ++index)
                made_.push_back(at(index));
        }
        return made_;
    }

private:
    struct Place {
        engine::Ptr<engine::Node> standIn;
        Make make;
        Widget* widget = nullptr;
    };

    mutable std::vector<Place> places_;
    mutable std::vector<Widget*> made_;
};

using CardStock = WidgetStock<CardController>;
