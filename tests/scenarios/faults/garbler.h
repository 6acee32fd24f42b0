#pragma once

#include "platform/kit/protocol.h"
#include "scenarios/faults/dice.h"

namespace test {

/// A filter for the server's tap that damages what replies say, and repeats, swaps and loses them. The
/// protocol's own wrapping stays whole, since the client hangs up on a server that gets that wrong.
class Garbler {
public:
    /// The dice must outlive it.
    explicit Garbler(Dice& dice) : dice_(dice) {}

    std::vector<kit::Message> operator()(kit::Message message);
    /// A document with a few blows: cut short, a slice repeated, wild text put in, a byte changed.
    std::string damagedText(std::string text);

private:
    void damage(kit::Object& object);
    kit::Value damaged(const kit::Value& value);
    template <class T>
    std::vector<T> damagedList(std::vector<T> list);

    Dice& dice_;
    /// Goes out after the next one.
    std::optional<kit::Message> overtaken_;
};

} // namespace test
