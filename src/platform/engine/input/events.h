#pragma once

#include "platform/engine/input/key.h"

#include <functional>
#include <string_view>

namespace engine {
class Node;
}

/// Listeners that belong to a node. They hear only while the node is in the scene, shown or hidden, the
/// front-most node first, and end with it.
namespace engine::events {

void listen(Node* node, std::string_view name, std::function<void()> listener);
void dispatch(std::string_view name);

/// A listener that returns true keeps the event from the nodes behind.
void listenForKeys(Node* node, std::function<bool(const KeyEvent&)> listener);
void dispatch(const KeyEvent& event);

} // namespace engine::events
