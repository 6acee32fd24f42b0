#include "platform/engine/render/batches.h"

#include "platform/engine/render/bounds.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace engine {
namespace {

using Item = Canvas::Item;

/// Keeps the search linear in a scene of very many textures.
constexpr size_t maxGroupsPassed = 48;
/// In window pixels: less than this of a rectangle hidden by a later call is drawn anyway, as cutting it out
/// saves less than the rectangle's parts cost.
constexpr float worthCutting = 64 * 64;

/// How the item is drawn: light added onto an opaque picture is the same as a premultiplied picture whose
/// alpha is zero, since then nothing of what lies under it is taken away.
Blend drawnBlend(const Item& item, bool ontoOpaque) {
    return ontoOpaque && item.blend == Blend::Additive ? Blend::Premultiplied : item.blend;
}

/// Items for one draw call.
struct Group {
    std::vector<const Item*> items;
    Rect bounds;
    Blend blend;

    bool takes(const Item& item, Blend drawn) const {
        const Item& own = *items.front();
        return own.texture.get() == item.texture.get() && blend == drawn && own.mask == item.mask;
    }
    bool liesUnder(const Item& item) const {
        return shareArea(bounds, item.bounds) && std::ranges::any_of(items, [&](const Item* own) {
                   return shareArea(own->bounds, item.bounds);
               });
    }
};

/// Puts the item as early as it can go, which leaves the most room to the items after it.
void place(const Item& item, Blend drawn, std::vector<Group>& groups) {
    const auto limit = groups.end() - static_cast<std::ptrdiff_t>(std::min(groups.size(), maxGroupsPassed));
    auto earliest = groups.end();
    Group* own = nullptr;
    for (; earliest != limit; --earliest) {
        Group& before = *(earliest - 1);
        if (before.takes(item, drawn))
            own = &before;
        if (before.liesUnder(item))
            break;
    }
    if (own) {
        own->items.push_back(&item);
        own->bounds = united(own->bounds, item.bounds);
    } else {
        groups.insert(earliest, {{&item}, item.bounds, drawn});
    }
}

/// Two triangles that make an upright rectangle, along whose sides one coordinate of the picture alone
/// changes and the tint not at all: any upright rectangle within it is drawn as the same part of it was.
struct UprightRectangle {
    Rect bounds;
    /// The picture's coordinates at the left side and the bottom, and at the right side and the top.
    Vec2 low, high;
    Canvas::Vertex corner;

    static std::optional<UprightRectangle> of(std::span<const Canvas::Vertex> pair) {
        Rect bounds{pair[0].point.position.x, pair[0].point.position.y, 0, 0};
        for (const Canvas::Vertex& vertex : pair)
            bounds = united(bounds, {vertex.point.position.x, vertex.point.position.y, 0, 0});
        double covered = 0;
        for (size_t first = 0; first < pair.size(); first += 3) {
            const Vec2 a = pair[first].point.position, b = pair[first + 1].point.position,
                       c = pair[first + 2].point.position;
            covered += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        const double area = areaOf(bounds);
        if (!(area > 0) || std::abs(covered - area) > 1e-4 * area)
            return std::nullopt;
        UprightRectangle rectangle{bounds, {}, {}, pair[0]};
        for (const Canvas::Vertex& vertex : pair) {
            const Vec2 at = vertex.point.position, uv = vertex.point.uv;
            const bool onLeft = at.x == bounds.x, onBottom = at.y == bounds.y;
            if ((!onLeft && at.x != bounds.maxX()) || (!onBottom && at.y != bounds.maxY()) ||
                vertex.color != pair[0].color)
                return std::nullopt;
            for (const Canvas::Vertex& other : pair) {
                if ((other.point.position.x == at.x && other.point.uv.x != uv.x) ||
                    (other.point.position.y == at.y && other.point.uv.y != uv.y))
                    return std::nullopt;
            }
            (onLeft ? rectangle.low.x : rectangle.high.x) = uv.x;
            (onBottom ? rectangle.low.y : rectangle.high.y) = uv.y;
        }
        return rectangle;
    }

    /// A part of it, as two triangles.
    void add(const Rect& part, std::vector<Canvas::Vertex>& into) const {
        const auto along = [](float from, float to, float fromUv, float toUv, float place) {
            if (place == from)
                return fromUv;
            return place == to ? toUv : fromUv + (toUv - fromUv) * ((place - from) / (to - from));
        };
        const auto at = [&](float x, float y) {
            Canvas::Vertex vertex = corner;
            vertex.point.position = {x, y};
            vertex.point.uv = {along(bounds.x, bounds.maxX(), low.x, high.x, x),
                               along(bounds.y, bounds.maxY(), low.y, high.y, y)};
            return vertex;
        };
        const Canvas::Vertex corners[] = {at(part.x, part.y), at(part.maxX(), part.y),
                                          at(part.maxX(), part.maxY()), at(part.x, part.maxY())};
        into.insert(into.end(), {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
    }
};

/// What of the rectangle lies outside the hole, in up to four rectangles.
std::vector<Rect> around(const Rect& rectangle, const Rect& hole) {
    const Rect inside = intersected(rectangle, hole);
    if (!(areaOf(inside) > 0))
        return {rectangle};
    const Rect parts[] = {
        {rectangle.x, rectangle.y, rectangle.width, inside.y - rectangle.y},
        {rectangle.x, inside.maxY(), rectangle.width, rectangle.maxY() - inside.maxY()},
        {rectangle.x, inside.y, inside.x - rectangle.x, inside.height},
        {inside.maxX(), inside.y, rectangle.maxX() - inside.maxX(), inside.height},
    };
    std::vector<Rect> left;
    for (const Rect& part : parts) {
        if (areaOf(part) > 0)
            left.push_back(part);
    }
    return left;
}

/// Copies the item's vertices, leaving out of each upright rectangle among them what the holes hide, where
/// that is worth it.
void copyUncovered(std::span<const Canvas::Vertex> own, std::span<const Rect> holes, float pixelArea,
                   std::vector<Canvas::Vertex>& into) {
    constexpr size_t quad = 6;
    size_t copied = 0;
    for (size_t first = 0; !holes.empty() && first + quad <= own.size(); first += quad) {
        const auto rectangle = UprightRectangle::of(own.subspan(first, quad));
        if (!rectangle)
            continue;
        std::vector<Rect> parts{rectangle->bounds};
        for (const Rect& hole : holes) {
            if (areaOf(intersected(rectangle->bounds, hole)) * pixelArea < worthCutting)
                continue;
            std::vector<Rect> cut;
            for (const Rect& part : parts) {
                for (const Rect& piece : around(part, hole))
                    cut.push_back(piece);
            }
            parts = std::move(cut);
        }
        if (parts.size() == 1 && parts.front() == rectangle->bounds)
            continue;
        into.insert(into.end(), own.begin() + static_cast<std::ptrdiff_t>(copied),
                    own.begin() + static_cast<std::ptrdiff_t>(first));
        for (const Rect& part : parts)
            rectangle->add(part, into);
        copied = first + quad;
    }
    into.insert(into.end(), own.begin() + static_cast<std::ptrdiff_t>(copied), own.end());
}

std::vector<Group> grouped(const std::vector<Item>& items, bool ontoOpaque) {
    std::vector<const Item*> order;
    order.reserve(items.size());
    for (const Item& item : items) {
        if (item.texture)
            order.push_back(&item);
    }
    // Most frames have their items in order already, which spares the sort its buffer.
    if (!std::ranges::is_sorted(order, {}, &Item::globalZ))
        std::ranges::stable_sort(order, {}, &Item::globalZ);

    std::vector<Group> groups;
    for (const Item* item : order)
        place(*item, drawnBlend(*item, ontoOpaque), groups);
    return groups;
}

} // namespace

void Batches::arrange(const Canvas& canvas, bool ontoOpaque) {
    vertices_.clear();
    parts_.clear();
    calls_ = arrange(canvas, canvas.items(), ontoOpaque, true);
    shapes_.clear();
    // A mask's shape is known by its alpha.
    for (const Canvas::Mask& mask : canvas.masks())
        shapes_.push_back(arrange(canvas, mask.shape, false, false));
}

std::vector<Batches::Batch> Batches::arrange(const Canvas& canvas, const std::vector<Item>& items,
                                             bool ontoOpaque, bool cutCovered) {
    const std::vector<Group> groups = grouped(items, ontoOpaque);
    // What each call hides of the calls before it: the pixels wholly within its cover, whose middles lie a
    // pixel inside it.
    const float pixel = 1 / canvas.pixelsPerUnit(),
                pixelArea = canvas.pixelsPerUnit() * canvas.pixelsPerUnit();
    std::vector<Rect> holes(groups.size());
    for (size_t index = 0; cutCovered && index < groups.size(); ++index) {
        const Group& group = groups[index];
        if (group.items.front()->mask != Canvas::noMask || group.blend == Blend::Additive)
            continue;
        for (const Item* item : group.items) {
            const Rect& cover = item->cover;
            const Rect hole{cover.x + pixel, cover.y + pixel, cover.width - 2 * pixel,
                            cover.height - 2 * pixel};
            if (hole.width > 0 && hole.height > 0 && areaOf(hole) * pixelArea >= worthCutting &&
                areaOf(hole) > areaOf(holes[index]))
                holes[index] = hole;
        }
    }
    std::vector<Rect> later, over;
    std::vector<Batch> batches;
    for (size_t index = 0; index < groups.size(); ++index) {
        const Group& group = groups[index];
        later.clear();
        for (size_t after = index + 1; after < groups.size(); ++after) {
            if (areaOf(holes[after]) > 0 && shareArea(holes[after], group.bounds))
                later.push_back(holes[after]);
        }
        const size_t first = vertices_.size();
        const size_t firstPart = parts_.size();
        float leastShown = std::numeric_limits<float>::max();
        Rect cover;
        Canvas::RoundCover roundCover;
        for (const Item* item : group.items) {
            leastShown = std::min(leastShown, item->leastShown);
            if (areaOf(item->cover) > areaOf(cover))
                cover = item->cover;
            if (item->roundCover.outer > roundCover.outer)
                roundCover = item->roundCover;
            const auto own = std::span(canvas.vertices()).subspan(item->firstVertex, item->vertexCount);
            const size_t itemFirst = vertices_.size();
            over.clear();
            for (const Rect& hole : later) {
                if (areaOf(intersected(hole, item->bounds)) * pixelArea >= worthCutting)
                    over.push_back(hole);
            }
            copyUncovered(own, over, pixelArea, vertices_);
            parts_.push_back({item->bounds, item->leastShown, itemFirst, vertices_.size() - itemFirst});
            if (item->blend != group.blend) {
                for (auto& vertex : std::span(vertices_).subspan(itemFirst))
                    vertex.color[3] = 0;
            }
        }
        const Item& kind = *group.items.front();
        batches.push_back({kind.texture.get(), group.blend, kind.mask, first, vertices_.size() - first,
                           group.bounds, leastShown, cover, roundCover, firstPart,
                           parts_.size() - firstPart});
    }
    return batches;
}

} // namespace engine
