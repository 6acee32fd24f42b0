#include "platform/engine/render/batches.h"

#include "platform/engine/render/bounds.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

using Item = Canvas::Item;

/// Keeps the search linear in a scene of very many textures.
constexpr size_t maxGroupsPassed = 48;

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
    calls_ = arrange(canvas, canvas.items(), ontoOpaque);
    shapes_.clear();
    // A mask's shape is known by its alpha.
    for (const Canvas::Mask& mask : canvas.masks())
        shapes_.push_back(arrange(canvas, mask.shape, false));
}

std::vector<Batches::Batch> Batches::arrange(const Canvas& canvas, const std::vector<Item>& items,
                                             bool ontoOpaque) {
    std::vector<Batch> batches;
    for (const Group& group : grouped(items, ontoOpaque)) {
        const size_t first = vertices_.size();
        const size_t firstPart = parts_.size();
        float leastShown = std::numeric_limits<float>::max();
        Rect cover;
        Canvas::RoundCover roundCover;
        for (const Item* item : group.items) {
            leastShown = std::min(leastShown, item->leastShown);
            parts_.push_back({item->bounds, item->leastShown, vertices_.size(), item->vertexCount});
            if (areaOf(item->cover) > areaOf(cover))
                cover = item->cover;
            if (item->roundCover.outer > roundCover.outer)
                roundCover = item->roundCover;
            const auto own = std::span(canvas.vertices()).subspan(item->firstVertex, item->vertexCount);
            const size_t itemFirst = vertices_.size();
            vertices_.insert(vertices_.end(), own.begin(), own.end());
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
