#include "platform/engine/render/picture_sheet.h"

#include "platform/engine/files/files.h"
#include "platform/engine/render/image_header.h"

#include <algorithm>
#include <array>
#include <map>

namespace engine::picture_sheet {
namespace {

/// The picture's edge mirrored around it, as far as its two coarser mipmap levels reach: where it is drawn
/// larger than itself, or smaller, it then blends with its own edge on every level, as a texture of its own
/// would, and not with its neighbour's. The picture starts on whole pixels of those levels.
constexpr int gutter = 4;
constexpr int cellStride = cellSide + 2 * gutter;
constexpr int cellsAcross = 3;
constexpr int pageSide = 512;
static_assert(cellsAcross * cellStride <= pageSide);

struct Page {
    Weak<Texture> texture;
    std::array<Weak<SpriteFrame>, cellsAcross * cellsAcross> cells;
};

/// Held until a purge finds nothing else holding it, as a texture of a file is: a table opened again soon
/// finds its seats' pictures.
struct Placed {
    Ptr<SpriteFrame> frame;
    files::Edition edition;
};

std::vector<Page>& pages() {
    static auto* all = new std::vector<Page>;
    return *all;
}

std::map<std::string, Placed, std::less<>>& placed() {
    static auto* all = new std::map<std::string, Placed, std::less<>>;
    return *all;
}

bool gone(const Weak<Texture>& page) {
    return !page || page->lost();
}

/// Which pixel of a line of `length` shows at `place`, which may lie up to a gutter beyond either end.
int mirrored(int place, int length) {
    const int inside = place < 0 ? -1 - place : place >= length ? 2 * length - 1 - place : place;
    return std::clamp(inside, 0, length - 1);
}

/// The picture in its gutter: each row copied whole, with the gutter's pixels mirrored on either side.
Image withGutter(const Image& picture) {
    Image framed = Image::blank(picture.width + 2 * gutter, picture.height + 2 * gutter);
    const size_t rowBytes = static_cast<size_t>(picture.width) * Image::channels;
    for (int y = 0; y < framed.height; ++y) {
        const int fromY = mirrored(y - gutter, picture.height);
        const std::uint8_t* row = picture.at(0, fromY);
        std::copy(row, row + rowBytes, framed.at(gutter, y));
        for (int x = 0; x < gutter; ++x) {
            for (const int place : {x, framed.width - 1 - x}) {
                const std::uint8_t* from = picture.at(mirrored(place - gutter, picture.width), fromY);
                std::copy(from, from + Image::channels, framed.at(place, y));
            }
        }
    }
    return framed;
}

bool heldByTheSheetAlone(const Placed& placed) {
    return placed.frame->referenceCount() == 1;
}

/// A cell whose picture is gone; failing that, one whose picture nothing shows, which is let go; failing
/// that, the first of a new page. Its page, and the cell's place in the page's list.
std::pair<Page*, size_t> freeCell() {
    std::erase_if(pages(), [](const Page& page) { return gone(page.texture); });
    for (Page& page : pages()) {
        const auto cell = std::ranges::find_if(page.cells, [](const auto& frame) { return !frame; });
        if (cell != page.cells.end())
            return {&page, static_cast<size_t>(cell - page.cells.begin())};
    }
    const auto unshown =
        std::ranges::find_if(placed(), [](const auto& entry) { return heldByTheSheetAlone(entry.second); });
    for (Page& page : pages()) {
        if (unshown == placed().end())
            break;
        const SpriteFrame* frame = unshown->second.frame.get();
        const auto cell =
            std::ranges::find_if(page.cells, [&](const auto& held) { return held.get() == frame; });
        if (cell != page.cells.end()) {
            placed().erase(unshown);
            return {&page, static_cast<size_t>(cell - page.cells.begin())};
        }
    }
    return {&pages().emplace_back(), 0};
}

} // namespace

SpriteFrame* load(std::string_view path) {
    if (files::isShipped(path))
        return SpriteFrame::load(path);
    const std::string fullPath = files::resolve(path);
    const files::Edition edition = files::editionOf(fullPath);
    std::erase_if(placed(), [](const auto& entry) { return entry.second.frame->texture()->lost(); });
    if (const auto known = placed().find(fullPath);
        known != placed().end() && known->second.edition == edition)
        return known->second.frame.get();

    // A larger picture is decoded on a thread of its own, as a texture of its own; a smaller one at once.
    const auto bytes = files::read(path);
    const auto size = bytes ? claimedSize(*bytes) : std::nullopt;
    if (size && (size->width > cellSide || size->height > cellSide))
        return SpriteFrame::load(path);
    auto picture = size ? Image::decode(*bytes) : std::nullopt;
    if (!picture)
        picture = Image::load(path);
    if (!picture || picture->width > cellSide || picture->height > cellSide)
        return picture ? SpriteFrame::load(path) : nullptr;
    auto [page, cell] = freeCell();
    Ptr<Texture> texture = page->texture.get();
    if (!texture) {
        texture = make<Texture>(pageSide, pageSide, 1, true);
        page->texture = texture.get();
    }
    const Vec2 corner{static_cast<float>(cell % cellsAcross * cellStride),
                      static_cast<float>(cell / cellsAcross * cellStride)};
    const Image framed = withGutter(*picture);
    texture->write({corner.x, corner.y, static_cast<float>(framed.width), static_cast<float>(framed.height)},
                   framed);
    auto* frame = create<SpriteFrame>(texture, Rect{corner.x + gutter, corner.y + gutter,
                                                    static_cast<float>(picture->width),
                                                    static_cast<float>(picture->height)});
    page->cells[cell] = frame;
    placed()[fullPath] = {frame, edition};
    return frame;
}

void purgeUnused() {
    std::erase_if(placed(), [](const auto& entry) { return heldByTheSheetAlone(entry.second); });
}

size_t pageCount() {
    return static_cast<size_t>(
        std::ranges::count_if(pages(), [](const Page& page) { return !gone(page.texture); }));
}

} // namespace engine::picture_sheet
