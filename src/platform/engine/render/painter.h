#pragma once

#include "platform/engine/render/batches.h"
#include "platform/engine/render/gl.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

/// Turns a canvas into OpenGL calls. It owns the shaders and the vertex buffer.
class Painter {
public:
    /// What of a call is drawn: its vertices, or some of them, reading its picture as a call that shows it
    /// no smaller than `leastShown` does.
    struct Drawn {
        float leastShown;
        size_t firstVertex;
        size_t vertexCount;
    };

    Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    /// Draws over what the bound framebuffer holds, and counts the draw calls. `ontoOpaque` where that is
    /// opaque everywhere, as a window is.
    int paint(const Canvas& canvas, const Viewport& viewport, bool ontoOpaque);
    /// Clears and draws only within `areas`, leaving out of each area the calls that lie outside it and those
    /// under an opaque picture that covers it whole, and where an opaque picture covers much of an area, the
    /// calls under it there, and under round ones about the same centre that hide it together; what such
    /// pictures cover whole is not cleared first. Areas that would cost
    /// less drawn as one are united first, in place. The framebuffer is opaque.
    int paintAreas(const Canvas& canvas, const Viewport& viewport, std::vector<Viewport>& areas);
    /// Has what was asked so far drawn after every `calls` draws and clears; never when 0.
    void finishEvery(int calls);

private:
    /// What drawing within `area` costs, in pixels filled once.
    double costOf(const Canvas& canvas, const Viewport& viewport, const Viewport& area) const;
    void prepare(const Canvas& canvas, const Viewport& viewport, bool ontoOpaque);
    /// The topmost call that hides all of `area`, if any.
    std::optional<size_t> topmostHiding(const Canvas& canvas, const Viewport& viewport,
                                        const Viewport& area) const;
    void paintUncovered(const Canvas& canvas, const Viewport& viewport, const Viewport& area,
                        size_t first = 0, int depth = 0);
    /// From the call `first` on.
    void paintWithin(const Canvas& canvas, const Viewport& viewport, const Viewport* area, size_t first = 0);
    void uploadVertices();
    void selectMask(const Canvas& canvas, int mask, const Viewport& viewport, const Viewport* area);
    void stopMasking(const Viewport* area);
    int stampMask(const Canvas& canvas, int mask);
    void draw(const Batches::Batch& batch, const Drawn& drawn);
    void clear(GLbitfield buffers);
    /// Counts a draw or clear towards the next finish.
    void asked();

    Batches batches_;
    GLuint pictureProgram_;
    /// Built when first needed.
    std::optional<GLuint> maskProgram_;
    GLuint vertexBuffer_ = 0;
    int drawCalls_ = 0;
    int finishEvery_ = 0;
    int unfinished_ = 0;
};

} // namespace engine
