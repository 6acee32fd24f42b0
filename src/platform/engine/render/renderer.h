#pragma once

#include "platform/engine/render/image.h"

#include <functional>
#include <memory>

namespace engine {

class Canvas;

/// A rectangle of a framebuffer in pixels, from the bottom left.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Viewport&) const = default;
};

/// Draws canvases in the current OpenGL ES 2 context, which needs a stencil buffer and must outlive it.
/// There is one at a time. Each frame:
///
///     canvas.begin(designSize, pixelsPerUnit);
///     canvas.drawTree(scene);
///     if (renderer.needsDraw(canvas)) { renderer.draw(canvas); /* swap */ }
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Null when there is none.
    static Renderer* current();
    /// For a window that puts off starting OpenGL: `current` calls this when there is no renderer yet.
    static void setStarter(std::function<void()> start);

    /// The pixels that a canvas is stretched over. The rest of the window is black.
    void setViewport(const Viewport& viewport);

    /// False when the canvas would look just like the last one drawn.
    bool needsDraw(const Canvas& canvas) const;
    /// Forgets the last canvas, for when the window has lost its picture.
    void invalidate();
    void draw(const Canvas& canvas);

    /// The viewport as drawn, opaque. Call it before the buffers are swapped.
    Image readPixels() const;
    /// Of the last `draw`.
    int drawCalls() const;

private:
    friend class RenderTexture;
    struct State;

    /// Draws over what the bound framebuffer holds, and counts the draw calls.
    int paint(const Canvas& canvas, const Viewport& viewport);

    std::unique_ptr<State> state_;
};

} // namespace engine
