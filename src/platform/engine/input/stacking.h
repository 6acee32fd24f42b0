#pragma once

#include "platform/engine/scene/node.h"

namespace engine {

enum class HiddenNodes { Skip, Include };

/// The nodes from `root` down that pass the test, the one that is drawn last first.
std::vector<Ptr<Node>> frontToBack(Node* root, HiddenNodes hidden, const std::function<bool(Node&)>& test);

} // namespace engine
