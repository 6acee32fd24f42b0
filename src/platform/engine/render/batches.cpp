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

/// The earliest group that the item can join, which leaves the most room to the items after it.
Group* groupFor(const Item& item, std::vector<Group>& groups) {
    Group* found = nullptr;
    for (size_t passed = 0; passed < std::min(groups.size(), maxGroupsPassed); ++passed) {
        Group& group = groups[groups.size() - 1 - passed];
        if (group.takes(item))
            found = &group;
        if (passed + 1 == groups.size() || group.liesUnder(item))
            break;
    }
    return found;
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
    for (const Item* item : order) {
        if (Group* group = groupFor(*item, groups)) {
            group->items.push_back(item);
            group->bounds = united(group->bounds, item->bounds);
        } else {
            groups.push_back({{item}, item->bounds});
        }
    }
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
        batches.push_back({kind.texture.get(), kind.blend, kind.mask, first, vertices_.size() - first});
    }
    return batches;
}

} // namespace engine
