#pragma once

#include "platform/engine/core/geometry.h"
#include "platform/engine/render/image.h"

namespace engine {

class Node;

/// An offscreen picture, transparent at first, that nodes are drawn into at once; clips and masks work as on
/// the screen. It must not outlive the `Renderer`; without one it stays transparent.
class RenderTexture {
public:
    explicit RenderTexture(Size size, float pixelsPerUnit = 1);
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;
    ~RenderTexture();

    /// Draws the tree as if this picture were its parent.
    void draw(Node& root);
    Image toImage() const;

private:
    float pixelsPerUnit_;
    int width_;
    int height_;
    unsigned framebuffer_ = 0;
    unsigned colors_ = 0;
    unsigned stencil_ = 0;
};

} // namespace engine
