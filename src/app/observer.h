#pragma once

#include "platform/engine/core/object.h"

#include <vector>

class Observer;

/// The receiving side of a message.
class Observable {
public:
    /// `data` is a loan for the call; whoever wants it longer takes hold of it.
    virtual void listen(Observer* from, engine::Object* data) = 0;

protected:
    ~Observable() = default;
};

/// The sending side: offers each message to its destinations, in the order in which they were added.
/// Destinations may come and go during a delivery. Main thread only.
class Observer {
public:
    virtual ~Observer() = default;

    /// Adding a destination again changes nothing. A counted one is held if `strong`, and watched if not.
    virtual void addDestination(Observable* destination, bool strong);
    virtual void removeDestination(Observable* destination);
    /// With `release`, the caller's reference to `data` is given up after the delivery.
    virtual void sendData(engine::Object* data, bool release);
    virtual bool can_pass(Observable* destination, engine::Object* data);

private:
    struct Destination {
        Observable* listener = nullptr;
        engine::Object* counted = nullptr;
        engine::Ptr<engine::Object> hold;
        engine::Weak<engine::Object> watch;

        bool destroyed() const { return counted && !hold && !watch; }
        /// One that nobody else holds has left the tree, and hears no more.
        bool abandoned() const { return hold && hold->referenceCount() == 1; }
    };

    Destination* find(const Observable* listener);
    void closeGaps();

    /// During a delivery a removed destination leaves an empty entry, so that the others keep their places.
    std::vector<Destination> destinations_;
    int deliveries_ = 0;
};
