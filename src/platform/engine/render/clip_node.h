#pragma once

#include "platform/engine/scene/node.h"

namespace engine {

/// Shows its children only on its mask or, without one, inside its content rectangle.
class ClipNode : public Node {
public:
    /// The mask lies in this node's space but is no child of it. See `Canvas::pushMask` for the threshold.
    explicit ClipNode(Node* mask = nullptr, float alphaThreshold = 1)
        : mask_(mask), alphaThreshold_(alphaThreshold) {}

protected:
    void drawContents(Canvas& canvas, const DrawState& state) override;

private:
    Ptr<Node> mask_;
    float alphaThreshold_;
};

} // namespace engine
