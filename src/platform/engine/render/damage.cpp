#include "platform/engine/render/damage.h"

#include "platform/engine/render/bounds.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string_view>

namespace engine {
namespace {

/// More separate areas than this cost more in draw calls than they save in pixels.
constexpr size_t mostAreas = 6;
/// Areas kept apart until they are merged.
constexpr size_t mostPendingAreas = 32;
/// Touching areas whose union is larger than this many times the two together are left apart.
constexpr double mostUnitedGrowth = 1.5;
/// Beyond this share of the viewport, drawing whole is as cheap and simpler.
constexpr double wholeFrom = 0.6;

std::uint64_t mixed(std::uint64_t hash, std::uint64_t value) {
    // The finaliser of a well-known 64-bit mixer, applied to each word in turn.
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    hash ^= hash >> 33;
    return hash;
}

template <class Plain>
std::uint64_t hashOf(std::span<const Plain> values) {
    const std::string_view bytes(reinterpret_cast<const char*>(values.data()), values.size_bytes());
    return std::hash<std::string_view>{}(bytes);
}

std::uint64_t keyOf(const Canvas& canvas, const Canvas::Item& item, size_t firstVertex, size_t vertexCount,
                    std::uint64_t maskKey) {
    std::uint64_t key = mixed(reinterpret_cast<std::uintptr_t>(item.texture.get()), item.texture->revision());
    key = mixed(key, static_cast<std::uint64_t>(item.blend));
    key = mixed(key, std::bit_cast<std::uint32_t>(item.globalZ));
    key = mixed(key, maskKey);
    return mixed(key, hashOf(std::span(canvas.vertices()).subspan(firstVertex, vertexCount)));
}

/// The order in which the painter composes the items.
std::vector<const Canvas::Item*> paintOrder(const std::vector<Canvas::Item>& items) {
    std::vector<const Canvas::Item*> order;
    order.reserve(items.size());
    for (const Canvas::Item& item : items) {
        if (item.texture)
            order.push_back(&item);
    }
    if (!std::ranges::is_sorted(order, {}, &Canvas::Item::globalZ))
        std::ranges::stable_sort(order, {}, &Canvas::Item::globalZ);
    return order;
}

int areaOf(const Viewport& area) {
    return area.width * area.height;
}

Viewport unitedPixels(const Viewport& a, const Viewport& b) {
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

bool touch(const Viewport& a, const Viewport& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

/// Whether the union of two areas would be much larger than the two together.
bool growsMuch(const Viewport& a, const Viewport& b) {
    const long together = static_cast<long>(areaOf(a)) + areaOf(b);
    return areaOf(unitedPixels(a, b)) > mostUnitedGrowth * static_cast<double>(together);
}

/// Unites the two areas whose union grows least beyond them.
void uniteLeastGrowing(std::vector<Viewport>& areas) {
    size_t best = 0, other = 1;
    int growth = std::numeric_limits<int>::max();
    for (size_t i = 0; i < areas.size(); ++i) {
        for (size_t j = i + 1; j < areas.size(); ++j) {
            const int grown = areaOf(unitedPixels(areas[i], areas[j])) - areaOf(areas[i]) - areaOf(areas[j]);
            if (grown < growth)
                std::tie(best, other, growth) = std::tuple(i, j, grown);
        }
    }
    areas[best] = unitedPixels(areas[best], areas[other]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(other));
}

} // namespace

Viewport Damage::pixelsOf(const Rect& bounds, Size canvas, const Viewport& viewport) {
    const float scaleX = viewport.width / canvas.width, scaleY = viewport.height / canvas.height;
    const auto clamp = [](float value, int low, int high) {
        return std::clamp(static_cast<int>(value), low, high);
    };
    const int left = clamp(std::floor(bounds.x * scaleX) - 1, 0, viewport.width);
    const int bottom = clamp(std::floor(bounds.y * scaleY) - 1, 0, viewport.height);
    const int right = clamp(std::ceil(bounds.maxX() * scaleX) + 1, 0, viewport.width);
    const int top = clamp(std::ceil(bounds.maxY() * scaleY) + 1, 0, viewport.height);
    return {viewport.x + left, viewport.y + bottom, right - left, top - bottom};
}

void Damage::uniteWhileCheaper(std::vector<Viewport>& areas,
                               const std::function<double(const Viewport&)>& costOf) {
    std::vector<double> costs;
    for (const Viewport& area : areas)
        costs.push_back(costOf(area));
    for (;;) {
        size_t best = 0, other = 0;
        double saving = 0, unitedCost = 0;
        for (size_t i = 0; i < areas.size(); ++i) {
            for (size_t j = i + 1; j < areas.size(); ++j) {
                const double cost = costOf(unitedPixels(areas[i], areas[j]));
                if (costs[i] + costs[j] - cost > saving)
                    std::tie(best, other, saving, unitedCost) =
                        std::tuple(i, j, costs[i] + costs[j] - cost, cost);
            }
        }
        if (!(saving > 0))
            return;
        areas[best] = unitedPixels(areas[best], areas[other]);
        costs[best] = unitedCost;
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(other));
        costs.erase(costs.begin() + static_cast<std::ptrdiff_t>(other));
    }
}

void Damage::listPieces(const Canvas& canvas) {
    // A mask is known by its shape and by the masks around it.
    maskKeys_.clear();
    for (const Canvas::Mask& mask : canvas.masks()) {
        const bool hasParent = mask.parent >= 0 && mask.parent < static_cast<int>(maskKeys_.size());
        std::uint64_t key =
            mixed(hasParent ? maskKeys_[mask.parent] : 1, std::bit_cast<std::uint32_t>(mask.alphaThreshold));
        for (const Canvas::Item* item : paintOrder(mask.shape))
            key = mixed(key, keyOf(canvas, *item, item->firstVertex, item->vertexCount, 0));
        maskKeys_.push_back(key);
    }
    // Each polygon by itself, so that items that merge or part do not damage more than they cover.
    order_.clear();
    for (const Canvas::Piece& piece : canvas.pieces()) {
        if (canvas.items()[piece.item].texture)
            order_.push_back(&piece);
    }
    const auto globalZ = [&](const Canvas::Piece* piece) { return canvas.items()[piece->item].globalZ; };
    if (!std::ranges::is_sorted(order_, {}, globalZ))
        std::ranges::stable_sort(order_, {}, globalZ);
    offered_.clear();
    for (const Canvas::Piece* piece : order_) {
        const Canvas::Item& item = canvas.items()[piece->item];
        const bool masked = item.mask >= 0 && item.mask < static_cast<int>(maskKeys_.size());
        offered_.push_back(
            {keyOf(canvas, item, piece->firstVertex, piece->vertexCount, masked ? maskKeys_[item.mask] : 0),
             piece->bounds});
    }
}

void Damage::compare(const Canvas& canvas, const Viewport& viewport) {
    // A canvas is asked about before it is drawn: the answer still holds unless something was added since.
    const Comparison comparison{&canvas, canvas.generation(), canvas.vertices().size(), viewport};
    if (std::exchange(compared_, comparison) == comparison)
        return;
    listPieces(canvas);
    canvasSize_ = canvas.size();
    areas_.clear();
    whole_ = !known_ || canvasSize_ != drawnSize_ || viewport != viewport_;
    viewport_ = viewport;
    if (whole_) {
        areas_.push_back(viewport);
        return;
    }

    // Pieces that stay keep their order: each is matched to the earliest old one of its key after the last
    // match. What finds no match, and what is left over, is damage.
    byKey_.clear();
    for (size_t i = 0; i < drawn_.size(); ++i)
        byKey_.push_back({drawn_[i].key, i});
    std::ranges::sort(byKey_);
    // For each run of a key, how many of its old pieces have been matched or passed.
    taken_.assign(byKey_.size(), 0);
    matched_.assign(drawn_.size(), false);
    size_t lastMatch = 0;
    bool anyMatch = false;
    for (const Piece& piece : offered_) {
        const auto run = std::ranges::lower_bound(byKey_, std::pair{piece.key, size_t{0}});
        const size_t start = static_cast<size_t>(run - byKey_.begin());
        size_t next = start + (run == byKey_.end() ? 0 : taken_[start]);
        const auto available = [&] { return next < byKey_.size() && byKey_[next].first == piece.key; };
        while (available() && anyMatch && byKey_[next].second < lastMatch)
            ++next;
        if (!available()) {
            if (run != byKey_.end())
                taken_[start] = next - start;
            addArea(piece.bounds);
            continue;
        }
        lastMatch = byKey_[next].second;
        taken_[start] = next + 1 - start;
        matched_[lastMatch] = true;
        anyMatch = true;
    }
    for (size_t i = 0; i < drawn_.size(); ++i) {
        if (!matched_[i])
            addArea(drawn_[i].bounds);
    }
    mergeAreas();
}

void Damage::addArea(const Rect& bounds) {
    if (whole_ || !(areaOf(bounds) > 0))
        return;
    areas_.push_back(pixelsOf(bounds, canvasSize_, viewport_));
    // A new screen damages every piece of it: merging them as they come keeps the work linear.
    if (areas_.size() > mostPendingAreas)
        mergeAreas();
}

void Damage::mergeAreas() {
    // Areas that touch become one, until none do, unless their union would cover far more than they do: the
    // strips of a frame that blinks around a window stay apart and leave the window be.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < areas_.size() && !merged; ++i) {
            for (size_t j = i + 1; j < areas_.size(); ++j) {
                if (touch(areas_[i], areas_[j]) && !growsMuch(areas_[i], areas_[j])) {
                    areas_[i] = unitedPixels(areas_[i], areas_[j]);
                    areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
            }
        }
    }
    // Then the two that grow least by it, until few are left. A union may come to touch a third, which only
    // draws a few pixels twice.
    while (areas_.size() > mostAreas)
        uniteLeastGrowing(areas_);
    long damaged = 0;
    for (const Viewport& area : areas_)
        damaged += areaOf(area);
    if (damaged > wholeFrom * areaOf(viewport_)) {
        whole_ = true;
        areas_ = {viewport_};
    }
}

void Damage::accept() {
    compared_ = {};
    drawn_.swap(offered_);
    drawnSize_ = canvasSize_;
    known_ = true;
}

void Damage::forget() {
    compared_ = {};
    known_ = false;
}

} // namespace engine
