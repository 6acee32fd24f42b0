#pragma once

#include "platform/engine/core/object.h"

#include <string>

namespace engine {

class Node;

/// A named piece of state or behaviour that a node owns.
class Component : public Object {
public:
    explicit Component(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    /// Null while the component is on no node.
    Node* owner() const { return owner_; }

    /// Runs every frame once the owner's `scheduleUpdate` has been called.
    virtual void update(float) {}

private:
    friend class Node;

    std::string name_;
    Node* owner_ = nullptr;
};

} // namespace engine
