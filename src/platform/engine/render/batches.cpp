#include "platform/engine/render/batches.h"

#include "platform/engine/render/bounds.h"

namespace engine {
namespace {

using Item = Canvas::Item;

/// Keeps the search linear in a scene of very many textures.
constexpr size_t maxGroupsPassed = 48;

/// Items for one draw call.
struct Group {
    std::vector<const Item*> items;
    Rect bounds;

    bool takes(const Item& item) const {
        const Item& own = *items.front();
        return own.texture.get() == item.texture.get() && own.blend == item.blend && own.mask == item.mask;
    }
    bool liesUnder(const Item& item) const {
        return shareArea(bounds, item.bounds) && std::ranges::any_of(items, [&](const Item* own) {
                   return shareArea(own->bounds, item.bounds);
               });
    }
};

/// Puts the item as early as it can go, which leaves the most room to the items after it.
void place(const Item& item, std::vector<Group>& groups) {
    const auto limit = groups.end() - static_cast<std::ptrdiff_t>(std::min(groups.size(), maxGroupsPassed));
    auto earliest = groups.end();
    Group* own = nullptr;
    for (; earliest != limit; --earliest) {
        Group& before = *(earliest - 1);
        if (before.takes(item))
            own = &before;
        if (before.liesUnder(item))
            break;
    }
    if (own) {
        own->items.push_back(&item);
        own->bounds = united(own->bounds, item.bounds);
    } else {
        groups.insert(earliest, {{&item}, item.bounds});
    }
}

std::vector<Group> grouped(const std::vector<Item>& items) {
    std::vector<const Item*> order;
    order.reserve(items.size());
    for (const Item& item : items) {
        if (item.texture)
            order.push_back(&item);
    }
    std::ranges::stable_sort(order, {}, &Item::globalZ);

    std::vector<Group> groups;
    for (const Item* item : order)
        place(*item, groups);
    return groups;
}

} // namespace

void Batches::arrange(const Canvas& canvas) {
    vertices_.clear();
    calls_ = arrange(canvas, canvas.items());
    shapes_.clear();
    for (const Canvas::Mask& mask : canvas.masks())
        shapes_.push_back(arrange(canvas, mask.shape));
}

std::vector<Batches::Batch> Batches::arrange(const Canvas& canvas, const std::vector<Item>& items) {
    std::vector<Batch> batches;
    for (const Group& group : grouped(items)) {
        const size_t first = vertices_.size();
        for (const Item* item : group.items) {
            const auto own = std::span(canvas.vertices()).subspan(item->firstVertex, item->vertexCount);
            vertices_.insert(vertices_.end(), own.begin(), own.end());
        }
        const Item& kind = *group.items.front();
        batches.push_back(
            {kind.texture.get(), kind.blend, kind.mask, first, vertices_.size() - first, group.bounds});
    }
    return batches;
}

} // namespace engine
