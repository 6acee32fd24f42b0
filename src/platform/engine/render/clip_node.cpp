/*
 * Wraps the inherited drawing in one clip of the canvas.
 */
#include "platform/engine/render/clip_node.h"

#include "platform/engine/render/canvas.h"

namespace engine {

void ClipNode::drawContents(Canvas& canvas, const DrawState& state) {
    if (mask_)
        canvas.pushMask(state, *mask_, alphaThreshold_);
    else
        canvas.pushClip(state, Rect::of(contentSize()));
    Node::drawContents(canvas, state);
    // Either push adds exactly one clip, even within another mask's shape, so one pop balances it.
    canvas.popClip();
}

} // namespace engine
