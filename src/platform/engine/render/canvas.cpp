#include "platform/engine/render/canvas.h"

#include "platform/engine/render/bounds.h"
#include "platform/engine/scene/node.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

/// Two pieces share an item while its bounds are at most this many times their own: tight bounds let the
/// renderer reorder more.
constexpr float itemSlack = 2;
/// A picture that is stretched further than this has no detail to keep: it is a plain colour or a glow.
constexpr float widestDetail = 4;
/// Sides of the polygon about a round picture: it reaches at most half a percent beyond the ellipse.
constexpr int roundSides = 32;
/// A turn's sine or cosine this small beside the other is taken for none: a quarter turn leaves a trace.
constexpr float uprightSlack = 1e-4f;

std::array<std::uint8_t, 4> vertexColor(const DrawState& state, Blend blend) {
    const auto [r, g, b] = state.color;
    if (blend == Blend::NonPremultiplied)
        return {r, g, b, state.opacity};
    const auto faded = [&](std::uint8_t channel) {
        return static_cast<std::uint8_t>(channel * state.opacity / 255);
    };
    return {faded(r), faded(g), faded(b), state.opacity};
}

Rect boundsOf(std::span<const MeshVertex> polygon) {
    Vec2 low = polygon.front().position, high = low;
    for (const auto& [position, uv] : polygon) {
        low = {std::min(low.x, position.x), std::min(low.y, position.y)};
        high = {std::max(high.x, position.x), std::max(high.y, position.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// Anticlockwise from the bottom left.
std::array<Vec2, 4> cornersOf(const Rect& area, const Transform& transform) {
    return {transform.apply(area.origin()), transform.apply({area.maxX(), area.y}),
            transform.apply({area.maxX(), area.maxY()}), transform.apply({area.x, area.maxY()})};
}

bool canShare(const Canvas::Mask& known, const Canvas::Mask& added) {
    return known.parent == added.parent && known.alphaThreshold == added.alphaThreshold &&
           !known.shape.empty() && !added.shape.empty() &&
           known.shape.front().texture.get() == added.shape.front().texture.get() &&
           std::ranges::none_of(known.shapeBounds,
                                [&](const Rect& own) { return shareArea(own, added.bounds); });
}

MeshVertex between(const MeshVertex& a, const MeshVertex& b, float t) {
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t};
}

} // namespace

void Canvas::begin(Size size, float pixelsPerUnit) {
    // Counted across canvases, so that a new canvas where an old one was is not taken for it.
    static std::uint64_t lastGeneration = 0;
    generation_ = ++lastGeneration;
    size_ = size;
    pixelsPerUnit_ = pixelsPerUnit;
    vertices_.clear();
    items_.clear();
    masks_.clear();
    pieces_.clear();
    edges_.clear();
    clips_ = {{0, Rect::of(size), noMask}};
}

void Canvas::drawTree(Node& root) {
    root.layOutTree();
    root.visit(*this, {});
}

void Canvas::drawQuad(const DrawState& state, const Rect& area, Texture& texture, const Rect& source,
                      Blend blend) {
    if (source.width > 0 && source.height > 0)
        noteShown(texture, state.transform, {area.width / source.width, area.height / source.height});
    addQuad(state, area, texture, source, blend);
}

void Canvas::drawRound(const DrawState& state, const Rect& area, Texture& texture, const Rect& source,
                       Blend blend, float hole) {
    if (!(source.width > 0 && source.height > 0)) {
        cover_ = {};
        roundCover_ = {};
        return;
    }
    noteShown(texture, state.transform, {area.width / source.width, area.height / source.height});
    const Size whole = texture.size();
    const Vec2 center = area.center(),
               uvCenter{source.center().x / whole.width, source.center().y / whole.height};
    const Vec2 radius{area.width / 2, area.height / 2};
    const Vec2 uvRadius{source.width / 2 / whole.width, source.height / 2 / whole.height};
    // The sides touch the ellipse at their middles, which lie on its axes: so no corner leaves `area`.
    constexpr float step = 2 * std::numbers::pi_v<float> / roundSides;
    const float reach = 1 / std::cos(step / 2);
    const auto corner = [&](int side, float scale) {
        const float angle = (static_cast<float>(side) + 0.5f) * step;
        const Vec2 unit{std::clamp(scale * std::cos(angle), -1.0f, 1.0f),
                        std::clamp(scale * std::sin(angle), -1.0f, 1.0f)};
        // The texture's rows run down, the node's space up.
        return MeshVertex{state.transform.apply({center.x + radius.x * unit.x, center.y + radius.y * unit.y}),
                          {uvCenter.x + uvRadius.x * unit.x, uvCenter.y - uvRadius.y * unit.y}};
    };
    if (!(hole > 0)) {
        std::array<MeshVertex, roundSides> corners;
        for (int i = 0; i < roundSides; ++i)
            corners[static_cast<size_t>(i)] = corner(i, reach);
        return addPolygon(state, corners, texture, blend);
    }
    // A ring is drawn a side at a time, each its own polygon, which it cannot be as one; its cover goes
    // with the first side, whose item the others join.
    const float shown = shownAt_;
    for (int i = 0; i < roundSides; ++i) {
        const std::array sides{corner(i, reach), corner(i + 1, reach), corner(i + 1, hole), corner(i, hole)};
        shownAt_ = shown;
        addPolygon(state, sides, texture, blend);
    }
}

void Canvas::coverNext(const DrawState& state, const Rect& area, bool round, float hole) {
    cover_ = {};
    roundCover_ = {};
    if (state.opacity != opaque || clips_.back().mask != noMask)
        return;
    const Transform& transform = state.transform;
    const auto inside = [&](const Rect& cover) {
        const std::array corners{cover.origin(), Vec2{cover.maxX(), cover.y},
                                 Vec2{cover.maxX(), cover.maxY()}, Vec2{cover.x, cover.maxY()}};
        return std::ranges::all_of(edges_, [&](const Edge& edge) {
            return std::ranges::all_of(corners, [&](Vec2 corner) { return edge.depthOf(corner) >= 0; });
        });
    };
    Rect cover;
    if (round) {
        // The ellipse holds the circle about its centre whose radius is its shorter half axis; mapped, that
        // circle holds one of its smallest stretch, and that circle an upright square. A hole lies within
        // the circle of its longer half axis, mapped at the largest stretch.
        const Vec2 x = transform.xAxis, y = transform.yAxis;
        const float xx = x.x * x.x + x.y * x.y, yy = y.x * y.x + y.y * y.y, xy = x.x * y.x + x.y * y.y;
        const float spread = std::hypot(xx - yy, 2 * xy);
        const float least = std::sqrt(std::max(0.0f, (xx + yy - spread) / 2));
        const float most = std::sqrt((xx + yy + spread) / 2);
        const Vec2 center = transform.apply(area.center());
        const RoundCover ring{center, least * std::min(area.width, area.height) / 2 * opaqueReach,
                              hole > 0 ? most * std::max(area.width, area.height) / 2 * hole : 0};
        const Rect square{center.x - ring.outer, center.y - ring.outer, 2 * ring.outer, 2 * ring.outer};
        const Rect& clip = clips_.back().bounds;
        const bool withinClip = clip.x <= square.x && clip.y <= square.y && square.maxX() <= clip.maxX() &&
                                square.maxY() <= clip.maxY();
        if (ring.outer > ring.inner && withinClip && inside(square))
            roundCover_ = ring;
        if (hole > 0)
            return;
        const float half = ring.outer / std::numbers::sqrt2_v<float>;
        cover = {center.x - half, center.y - half, 2 * half, 2 * half};
    } else if ((transform.xAxis.y == 0 && transform.yAxis.x == 0) ||
               (transform.xAxis.x == 0 && transform.yAxis.y == 0)) {
        cover = transform.bounds(area);
    } else {
        return;
    }
    cover = intersected(cover, clips_.back().bounds);
    if (inside(cover) && areaOf(cover) > 0)
        cover_ = cover;
}

void Canvas::drawPatch(const DrawState& state, const Rect& area, Texture& texture, const Rect& source,
                       Blend blend) {
    noteShown(texture, state.transform, {1, 1});
    addQuad(state, area, texture, source, blend);
}

void Canvas::noteShown(Texture& texture, const Transform& transform, Vec2 stretch) {
    const Vec2 origin = transform.apply({});
    const float across = (transform.apply({stretch.x, 0}) - origin).length();
    const float up = (transform.apply({0, stretch.y}) - origin).length();
    const bool detailed = std::max(stretch.x, stretch.y) < widestDetail;
    shownAt_ = std::min(across, up) * pixelsPerUnit_;
    texture.noteShown(shownAt_, detailed ? std::max(across, up) * pixelsPerUnit_ : 0);
    // Upright, or a quarter turned, a picture is read as large as it shows.
    const auto slight = [](float part, float whole) {
        return std::abs(part) <= uprightSlack * std::abs(whole);
    };
    const Vec2 x = transform.xAxis, y = transform.yAxis;
    const bool upright = (slight(x.y, x.x) && slight(y.x, y.y)) || (slight(x.x, x.y) && slight(y.y, y.x));
    if (!upright)
        shownAt_ /= Texture::turnedMargin;
}

void Canvas::addQuad(const DrawState& state, const Rect& area, Texture& texture, const Rect& source,
                     Blend blend) {
    const Size whole = texture.size();
    const float left = source.x / whole.width, right = source.maxX() / whole.width;
    const float top = source.y / whole.height, bottom = source.maxY() / whole.height;
    const auto at = cornersOf(area, state.transform);
    const MeshVertex corners[] = {
        {at[0], {left, bottom}}, {at[1], {right, bottom}}, {at[2], {right, top}}, {at[3], {left, top}}};
    addPolygon(state, corners, texture, blend);
}

void Canvas::fillRect(const DrawState& state, const Rect& area) {
    drawQuad(state, area, Texture::plain(), {});
}

void Canvas::drawTriangles(const DrawState& state, std::span<const MeshVertex> vertices, Texture* texture,
                           Blend blend) {
    if (texture)
        texture->noteShown(0, texture->pixelsPerUnit());
    for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
        MeshVertex corners[] = {vertices[0], vertices[1], vertices[2]};
        for (MeshVertex& corner : corners)
            corner.position = state.transform.apply(corner.position);
        addPolygon(state, corners, texture ? *texture : Texture::plain(), blend);
    }
}

void Canvas::pushClip(const DrawState& state, const Rect& area) {
    const auto corners = cornersOf(area, state.transform);
    const Vec2 center = state.transform.apply(area.center());
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 along = corners[(i + 1) % corners.size()] - corners[i];
        Edge edge{{-along.y, along.x}, 0};
        edge.offset = edge.depthOf(corners[i]);
        // A mirrored node has its corners the other way round.
        edges_.push_back(edge.depthOf(center) < 0 ? Edge{-edge.inward, -edge.offset} : edge);
    }
    const Clip outer = clips_.back();
    const Rect bounds = area.width > 0 && area.height > 0 ? state.transform.bounds(area) : Rect{};
    clips_.push_back({edges_.size(), intersected(outer.bounds, bounds), outer.mask});
}

void Canvas::pushMask(const DrawState& state, Node& shape, float alphaThreshold) {
    if (drawingMask_) {
        // The stencil cannot mask what is being drawn into it.
        pushClip({}, clips_.back().bounds);
        return;
    }
    Mask mask{clips_.back().mask, alphaThreshold};
    drawingMask_ = true;
    items_.swap(mask.shape);
    shape.layOutTree();
    shape.visit(*this, {state.transform});
    items_.swap(mask.shape);
    drawingMask_ = false;

    mask.bounds = mask.shape.empty() ? Rect{} : mask.shape.front().bounds;
    for (const Item& item : mask.shape)
        mask.bounds = united(mask.bounds, item.bounds);
    pushClip({}, mask.bounds);
    clips_.back().mask = addMask(std::move(mask));
}

/// Shapes that share a mask are drawn into the stencil by one call, as a table's avatars are.
int Canvas::addMask(Mask mask) {
    auto shared = std::ranges::find_if(masks_, [&](const Mask& other) { return canShare(other, mask); });
    if (shared == masks_.end())
        shared = masks_.insert(shared, {mask.parent, mask.alphaThreshold, {}, mask.bounds});
    shared->shape.insert(shared->shape.end(), mask.shape.begin(), mask.shape.end());
    shared->bounds = united(shared->bounds, mask.bounds);
    shared->shapeBounds.push_back(mask.bounds);
    return static_cast<int>(shared - masks_.begin());
}

void Canvas::popClip() {
    if (clips_.size() > 1)
        clips_.pop_back();
    edges_.resize(clips_.back().edgeCount);
}

bool Canvas::mayShow(const DrawState& state, const Rect& area) const {
    return areaOf(clips_.back().bounds) > 0 && shareArea(state.transform.bounds(area), clips_.back().bounds);
}

void Canvas::addPolygon(const DrawState& state, std::span<const MeshVertex> corners, Texture& texture,
                        Blend blend) {
    const float shown = std::exchange(shownAt_, 0);
    const Rect cover = std::exchange(cover_, {});
    const RoundCover roundCover = std::exchange(roundCover_, {});
    if (state.opacity == 0 && blend != Blend::Disabled)
        return;
    // Over an opaque picture, blending changes nothing, and costs a software renderer a good deal.
    if (blend == Blend::Premultiplied && state.opacity == opaque && texture.isOpaque())
        blend = Blend::Disabled;
    const Rect bounds = intersected(boundsOf(corners), clips_.back().bounds);
    if (!(areaOf(bounds) > 0))
        return;
    corners = cut(corners);
    if (corners.size() < 3)
        return;

    const size_t firstVertex = vertices_.size();
    const auto color = vertexColor(state, blend);
    for (size_t i = 2; i < corners.size(); ++i)
        vertices_.insert(vertices_.end(),
                         {{corners[0], color}, {corners[i - 1], color}, {corners[i], color}});
    const bool adds = blend == Blend::Additive;
    addItem(texture, blend, state.globalZ, firstVertex, bounds, shown, adds ? Rect{} : cover,
            adds ? RoundCover{} : roundCover);
    if (!drawingMask_)
        pieces_.push_back({items_.size() - 1, firstVertex, vertices_.size() - firstVertex, bounds});
}

/// What the clips leave of a convex polygon. The result is good until the next call.
std::span<const MeshVertex> Canvas::cut(std::span<const MeshVertex> polygon) {
    for (const Edge& edge : edges_) {
        if (std::ranges::all_of(polygon, [&](const MeshVertex& v) { return edge.depthOf(v.position) >= 0; }))
            continue;
        cutScratch_.clear();
        const MeshVertex* from = &polygon.back();
        for (const MeshVertex& to : polygon) {
            const float fromDepth = edge.depthOf(from->position), toDepth = edge.depthOf(to.position);
            if ((fromDepth >= 0) != (toDepth >= 0))
                cutScratch_.push_back(between(*from, to, fromDepth / (fromDepth - toDepth)));
            if (toDepth >= 0)
                cutScratch_.push_back(to);
            from = &to;
        }
        cutResult_.swap(cutScratch_);
        polygon = cutResult_;
    }
    return polygon;
}

void Canvas::addItem(Texture& texture, Blend blend, float globalZ, size_t firstVertex, const Rect& bounds,
                     float leastShown, const Rect& cover, const RoundCover& roundCover) {
    const int mask = clips_.back().mask;
    const size_t vertexCount = vertices_.size() - firstVertex;
    // What covers keeps an item of its own, for the renderer to know what it covers.
    if (!items_.empty() && areaOf(cover) == 0 && !(roundCover.outer > 0)) {
        Item& last = items_.back();
        const Rect both = united(last.bounds, bounds);
        if (last.texture.get() == &texture && last.blend == blend && last.globalZ == globalZ &&
            last.mask == mask && last.firstVertex + last.vertexCount == firstVertex &&
            areaOf(both) <= itemSlack * (areaOf(last.bounds) + areaOf(bounds))) {
            last.vertexCount += vertexCount;
            last.bounds = both;
            last.leastShown = std::min(last.leastShown, leastShown);
            return;
        }
    }
    items_.push_back(
        {&texture, blend, globalZ, mask, firstVertex, vertexCount, bounds, leastShown, cover, roundCover});
}

} // namespace engine
