#pragma once

#include "platform/engine/render/canvas.h"

#include <span>

namespace engine {

/// A canvas arranged into as few draw calls as leave its picture the same: in order of global z, with each
/// item moved back to an earlier call of its kind when it overlaps nothing in between. Of an upright
/// rectangle, such as a backdrop, what a later call's cover hides is left out, so that a software renderer
/// does not fill those pixels twice. Needs no OpenGL.
class Batches {
public:
    struct Batch {
        /// A loan from the canvas.
        Texture* texture;
        Blend blend;
        int mask;
        size_t firstVertex = 0;
        size_t vertexCount = 0;
        /// In the canvas's space.
        Rect bounds;
        /// The fewest window pixels to a unit of the picture among its items: 0 where not known.
        float leastShown = 0;
        /// The most that one of its items hides of what earlier calls drew; empty for most.
        Rect cover;
        /// What one of its round items hides so, if any.
        Canvas::RoundCover roundCover;
        /// Its items' places, in `parts`.
        size_t firstPart = 0;
        size_t partCount = 0;
    };
    /// Where one item of a call lies, how small it shows its picture, and its vertices among the call's.
    struct Part {
        Rect bounds;
        float leastShown = 0;
        size_t firstVertex = 0;
        size_t vertexCount = 0;
    };

    /// Onto an opaque picture, such as a window's, added light is drawn as a premultiplied picture without
    /// alpha, which comes to the same and can share the calls of ordinary pictures.
    void arrange(const Canvas& canvas, bool ontoOpaque = false);

    const std::vector<Canvas::Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& calls() const { return calls_; }
    /// The calls that draw the shape of one of the canvas's masks.
    const std::vector<Batch>& shapeOf(int mask) const { return shapes_[mask]; }
    /// The items of a call, so that one drawn only within an area can draw those there alone, and read its
    /// picture as finely as they need.
    std::span<const Part> partsOf(const Batch& batch) const {
        return std::span(parts_).subspan(batch.firstPart, batch.partCount);
    }

private:
    /// With `cutCovered`, what a later call's cover hides of an upright rectangle of an earlier one is left
    /// out of it, where that saves enough.
    std::vector<Batch> arrange(const Canvas& canvas, const std::vector<Canvas::Item>& items, bool ontoOpaque,
                               bool cutCovered);

    std::vector<Canvas::Vertex> vertices_;
    std::vector<Batch> calls_;
    std::vector<std::vector<Batch>> shapes_;
    std::vector<Part> parts_;
};

} // namespace engine
