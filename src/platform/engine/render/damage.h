#pragma once

#include "platform/engine/render/canvas.h"
#include "platform/engine/render/renderer.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

/// Where a canvas differs from the one drawn before it, as a few rectangles of pixels. Needs no OpenGL.
///
/// Each polygon that is drawn is known by all that decides its pixels: its triangles, colours, texture and
/// revision, blending, global z and the mask it shows through. A piece that is new, gone, changed or drawn in
/// another order among the others damages its bounds, in the new canvas and the old. So a node that moved
/// damages where it was and where it is, one that faded or changed its text where it lies, and nothing that
/// stayed as it was is drawn again.
class Damage {
public:
    /// Against the canvas last accepted. Afterwards `areas` hold the damage, empty when the two look alike.
    void compare(const Canvas& canvas, const Viewport& viewport);
    /// The canvas last compared is what the pixels now show.
    void accept();
    /// Nothing is known of the pixels: the next canvas is damaged everywhere.
    void forget();

    /// Whether most of the viewport is damaged, or all of it, which is then best drawn whole.
    bool whole() const { return whole_; }
    /// Apart from each other, and within the viewport.
    const std::vector<Viewport>& areas() const { return areas_; }

    /// The pixels that `bounds` of a canvas touch, with a pixel to spare.
    static Viewport pixelsOf(const Rect& bounds, Size canvas, const Viewport& viewport);
    /// Each area is drawn with every call that touches it, so two areas near each other under many calls may
    /// cost more apart than together. Unites the two whose union saves the most of what `costOf` counts,
    /// while a union saves anything.
    static void uniteWhileCheaper(std::vector<Viewport>& areas,
                                  const std::function<double(const Viewport&)>& costOf);

private:
    struct Piece {
        std::uint64_t key;
        Rect bounds;
    };
    /// What the areas were last worked out for.
    struct Comparison {
        const Canvas* canvas = nullptr;
        std::uint64_t generation = 0;
        size_t vertexCount = 0;
        Viewport viewport;

        bool operator==(const Comparison&) const = default;
    };

    void listPieces(const Canvas& canvas);
    void addArea(const Rect& bounds);
    void mergeAreas();

    std::vector<Piece> drawn_;
    std::vector<Piece> offered_;
    bool known_ = false;
    Size drawnSize_;
    Size canvasSize_;
    Viewport viewport_;
    bool whole_ = true;
    std::vector<Viewport> areas_;
    std::vector<std::uint64_t> maskKeys_;
    std::vector<const Canvas::Piece*> order_;
    Comparison compared_;
    /// The old pieces' keys and places, in order of both.
    std::vector<std::pair<std::uint64_t, size_t>> byKey_;
    std::vector<size_t> taken_;
    std::vector<bool> matched_;
};

} // namespace engine
