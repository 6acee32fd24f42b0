#pragma once

#include "platform/engine/render/blend.h"
#include "platform/engine/render/texture.h"
#include "platform/engine/scene/draw_state.h"

#include <array>
#include <span>
#include <vector>

namespace engine {

class Node;

/// A corner of a triangle: its place in the node's space, and in the texture as fractions from the top left.
struct MeshVertex {
    Vec2 position;
    Vec2 uv;

    bool operator==(const MeshVertex&) const = default;
};

/// What a frame shows, as triangles in scene space. Nodes add to it and the `Renderer` draws it; filling it
/// needs no OpenGL. What is transparent, off the screen or clipped away is left out.
class Canvas {
public:
    static constexpr int noMask = -1;
    /// Of a round picture's radius, what is taken to be surely opaque when the picture is: its very edge is
    /// smoothed.
    static constexpr float opaqueReach = 0.96f;

    struct Vertex {
        MeshVertex point;
        /// Premultiplied.
        std::array<std::uint8_t, 4> color;
    };
    /// A ring about a point, in the canvas's space, within which an item hides all that is drawn before it:
    /// from `inner` to `outer` from `center`. An `outer` of 0 for none; an `inner` of 0 for a disc.
    struct RoundCover {
        Vec2 center;
        float outer = 0;
        float inner = 0;

        bool operator==(const RoundCover&) const = default;
    };
    /// Triangles that lie close together and are drawn alike.
    struct Item {
        Weak<Texture> texture;
        Blend blend;
        float globalZ;
        /// The innermost mask that it shows through.
        int mask;
        size_t firstVertex;
        size_t vertexCount;
        Rect bounds;
        /// The fewest window pixels to a unit of the picture along either side of any of its polygons, as a
        /// software renderer may read them: fewer for a turned polygon (`Texture::turnedMargin`); 0 where
        /// that is not known.
        float leastShown = 0;
        /// Where it hides all that is drawn before it; empty for most items.
        Rect cover;
        /// Where a round picture hides all that is drawn before it, within its circle or its ring.
        RoundCover roundCover;
    };
    /// One polygon as it was added, whichever item took it in.
    struct Piece {
        size_t item;
        size_t firstVertex;
        size_t vertexCount;
        Rect bounds;
    };
    /// One shape, or several alike that lie apart: what each masks is also clipped to that shape's own
    /// bounds.
    struct Mask {
        int parent;
        float alphaThreshold;
        std::vector<Item> shape;
        Rect bounds;
        std::vector<Rect> shapeBounds;
    };

    /// Empties the canvas for a frame of this design size.
    void begin(Size size, float pixelsPerUnit);
    /// Lays out and draws a whole tree.
    void drawTree(Node& root);

    Size size() const { return size_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    /// Changes with each `begin`, and is never the same for two canvases.
    std::uint64_t generation() const { return generation_; }

    /// Fills `area` of the node's space with the part `source` of the texture.
    void drawQuad(const DrawState& state, const Rect& area, Texture& texture, const Rect& source,
                  Blend blend = Blend::Premultiplied);
    /// As `drawQuad`, for a piece of a nine-patch, whose stretching calls for no more of the picture's
    /// detail.
    void drawPatch(const DrawState& state, const Rect& area, Texture& texture, const Rect& source,
                   Blend blend);
    /// As `drawQuad`, for a picture that shows only within the ellipse that fits `area`: it is drawn as a
    /// polygon about that ellipse, which fills fewer pixels and keeps its bounds as tight when turned. With
    /// a `hole`, a share of its size, it is a ring that leaves out the ellipse of that share about its
    /// centre, a side at a time.
    void drawRound(const DrawState& state, const Rect& area, Texture& texture, const Rect& source,
                   Blend blend = Blend::Premultiplied, float hole = 0);
    /// The polygon drawn next is opaque within `area` of the node's space, or within the ellipse that fits
    /// `area` when `round`, less the ellipse of the share `hole` of it about its centre: what lies under it
    /// there need not be drawn.
    void coverNext(const DrawState& state, const Rect& area, bool round, float hole = 0);
    /// Fills `area` with the state's colour.
    void fillRect(const DrawState& state, const Rect& area);
    /// Three vertices a triangle. Without a texture they are filled with the state's colour.
    void drawTriangles(const DrawState& state, std::span<const MeshVertex> vertices, Texture* texture,
                       Blend blend = Blend::Premultiplied);

    /// Until the matching `popClip`, only what falls in `area` of the node's space shows. Costs no draw call.
    void pushClip(const DrawState& state, const Rect& area);
    /// Until the matching `popClip`, only what falls on `shape` shows, where its alpha is above the
    /// threshold; from 1 on, all its triangles count. The shape is placed as a child of the node would be.
    void pushMask(const DrawState& state, Node& shape, float alphaThreshold);
    void popClip();
    /// False when nothing inside `area` of the node's space can show.
    bool mayShow(const DrawState& state, const Rect& area) const;

    const std::vector<Vertex>& vertices() const { return vertices_; }
    /// In the order added.
    const std::vector<Item>& items() const { return items_; }
    const std::vector<Mask>& masks() const { return masks_; }
    /// Of the items, not of the masks' shapes; in the order added.
    const std::vector<Piece>& pieces() const { return pieces_; }

private:
    /// The half of the plane that a clip's side lets through.
    struct Edge {
        Vec2 inward;
        float offset;

        float depthOf(Vec2 point) const { return inward.x * point.x + inward.y * point.y - offset; }
    };
    struct Clip {
        size_t edgeCount;
        Rect bounds;
        int mask;
    };

    int addMask(Mask mask);
    void noteShown(Texture& texture, const Transform& transform, Vec2 stretch);
    void addQuad(const DrawState& state, const Rect& area, Texture& texture, const Rect& source, Blend blend);
    void addPolygon(const DrawState& state, std::span<const MeshVertex> corners, Texture& texture,
                    Blend blend);
    std::span<const MeshVertex> cut(std::span<const MeshVertex> polygon);
    void addItem(Texture& texture, Blend blend, float globalZ, size_t firstVertex, const Rect& bounds,
                 float leastShown, const Rect& cover, const RoundCover& roundCover);

    Size size_;
    float pixelsPerUnit_ = 1;
    /// How small the polygon about to be added shows its picture, for its item.
    float shownAt_ = 0;
    /// What the polygon about to be added hides, for its item.
    Rect cover_;
    RoundCover roundCover_;
    std::uint64_t generation_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Item> items_;
    std::vector<Mask> masks_;
    std::vector<Piece> pieces_;

    std::vector<Clip> clips_{{0, {}, noMask}};
    std::vector<Edge> edges_;
    std::vector<MeshVertex> cutResult_;
    std::vector<MeshVertex> cutScratch_;
    bool drawingMask_ = false;
};

} // namespace engine
