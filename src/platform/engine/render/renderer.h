#pragma once

#include "platform/engine/render/image.h"

#include <functional>
#include <memory>
#include <vector>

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
///
/// Where the framebuffer keeps its pixels from one frame to the next, `draw` paints only where the canvas
/// differs from the last one drawn (see `Damage`), clipped to those rectangles, and draws whole when most of
/// it changed or the pixels were lost.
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

    /// Whether what `draw` leaves in the framebuffer is still there at the next `draw`. Off at first.
    void setKeepsPicture(bool keeps);
    /// Whether OpenGL draws on the processor. Off at first.
    void setDrawsInSoftware(bool software);

    /// False when the canvas would look just like the last one drawn.
    bool needsDraw(const Canvas& canvas) const;
    /// Forgets the last canvas, for when the window has lost its picture. The next `draw` is whole.
    void invalidate();
    void draw(const Canvas& canvas);
    /// The rectangles of pixels that the last `draw` painted; the whole viewport when it drew whole.
    const std::vector<Viewport>& drawnAreas() const;

    /// The viewport as drawn, opaque. Call it before the buffers are swapped.
    Image readPixels() const;
    /// Of the last `draw`.
    int drawCalls() const;

private:
    friend class RenderTexture;
    struct State;

    /// Draws over what the bound framebuffer holds, which may be transparent, and counts the draw calls.
    int paint(const Canvas& canvas, const Viewport& viewport);

    std::unique_ptr<State> state_;
};

} // namespace engine
