/*
 * Keeps a list of destinations and hands each message to those still alive and in use. A removal
 * blanks its entry rather than erasing it, and `deliveries_` counts the nested `sendData` calls,
 * so that `closeGaps` shrinks the list only when no delivery is walking it.
 */
#include "app/observer.h"

#include <algorithm>

void Observer::addDestination(Observable* destination, bool strong) {
    if (!destination || find(destination))
        return;
    auto* counted = dynamic_cast<engine::Object*>(destination);
    // A destination that is no `engine::Object` has neither hold nor watch. `destroyed()` cannot
    // notice its end, so it must be removed before it dies.
    destinations_.push_back({destination, counted, strong ? counted : nullptr, strong ? nullptr : counted});
}

void Observer::removeDestination(Observable* destination) {
    Destination* entry = find(destination);
    if (!entry)
        return;
    // The hold goes last: the destination's destructor may come back here.
    const Destination removed = std::exchange(*entry, {});
    closeGaps();
}

void Observer::sendData(engine::Object* data, bool release) {
    ++deliveries_;
    // By index: a destination that is added meanwhile is reached too.
    for (size_t i = 0; i < destinations_.size(); ++i) {
        const Destination& entry = destinations_[i];
        Observable* listener = entry.listener;
        if (!listener || entry.destroyed() || entry.abandoned())
            continue;
        // `listen` may remove this entry or make the vector grow, so `entry` must not be used
        // after it; this reference keeps the listener alive meanwhile. It comes after
        // `abandoned()`, which it would mislead by raising a count of 1 to 2.
        const engine::Ptr<engine::Object> keptAlive = entry.counted;
        if (can_pass(listener, data))
            listener->listen(this, data);
    }
    --deliveries_;
    closeGaps();

    if (release && data)
        data->release();
}

bool Observer::can_pass(Observable*, engine::Object*) {
    return true;
}

Observer::Destination* Observer::find(const Observable* listener) {
    const auto found =
        std::find_if(destinations_.begin(), destinations_.end(), [&](const Destination& entry) {
            // A new object can get the address of a destroyed one, whose dead entry must not pass
            // for it.
            return entry.listener == listener && !entry.destroyed();
        });
    return found == destinations_.end() ? nullptr : &*found;
}

void Observer::closeGaps() {
    if (deliveries_ == 0)
        std::erase_if(destinations_,
                      [](const Destination& entry) { return !entry.listener || entry.destroyed(); });
}
