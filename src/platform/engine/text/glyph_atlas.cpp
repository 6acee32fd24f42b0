/*
 * Packs glyph pictures into rows, called shelves, on texture pages and remembers where each one
 * lies. A caller asks `find` first and calls `add` with a rasterised picture when it gets null.
 * Only the newest page is filled; dropping a page also forgets its entries, so those glyphs are
 * missed and added again.
 */
#include "platform/engine/text/glyph_atlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int shelfStep = 8;

} // namespace

GlyphAtlas& GlyphAtlas::shared() {
    static auto* atlas = new GlyphAtlas;
    return *atlas;
}

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    // Equal hashes cost only time, because the map still compares whole keys.
    return std::hash<const void*>()(key.font) ^ (size_t{key.glyph} << 32 | key.size << 8 | key.shift);
}

const GlyphAtlas::Entry* GlyphAtlas::find(const Key& key) {
    // When any page's texture is lost, the whole atlas starts over, and every glyph is then
    // reported as missing.
    if (std::ranges::any_of(pages_, [](const Texture* page) { return page->lost(); }))
        *this = {};
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

const GlyphAtlas::Entry& GlyphAtlas::add(const Key& key, const Image& picture, Vec2 offset) {
    // An entry without a page is remembered too, so `find` does not return null for this glyph
    // each time.
    if (picture.empty() || std::max(picture.width, picture.height) > pageSide)
        return entries_[key] = {};
    // This must come before the page is used, since it may start a new one; the shelf returned is
    // on the newest page.
    Shelf& shelf = shelfFor(picture.width, picture.height);
    const Rect place{static_cast<float>(shelf.used), static_cast<float>(shelf.y),
                     static_cast<float>(picture.width), static_cast<float>(picture.height)};
    shelf.used += picture.width;
    pages_.back()->write(place, picture);
    return entries_[key] = {pages_.back(), place, offset};
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(int width, int height) {
    // Rounding up lets glyphs of similar height share a shelf: 13 and 16 both use one of 16.
    height = (height + shelfStep - 1) / shelfStep * shelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.used + width <= side_)
            return shelf;
    }
    // Without shelves the top is set to the page's full side, so the test below fails and a page
    // is started.
    const int top = shelves_.empty() ? side_ : shelves_.back().y + shelves_.back().height;
    if (top + height <= side_ && width <= side_)
        return shelves_.emplace_back(Shelf{top, height, 0});
    // Taken before the drop below, which empties the list; otherwise the replacement would be a
    // small page again.
    const bool first = pages_.empty();
    // A full first page gives way to a larger one, since text on two pages takes twice the draw calls.
    if (pages_.size() == 1 && side_ < pageSide)
        dropOldestPage();
    startPage(first && std::max(width, height) <= firstPageSide ? firstPageSide : pageSide);
    return shelves_.emplace_back(Shelf{0, height, 0});
}

void GlyphAtlas::dropOldestPage() {
    Texture* oldest = pages_.front();
    // This frame's canvas may already show glyphs of it.
    oldest->keepForFrame();
    // Entries without a page belong to no page in particular; removing them here as well keeps
    // them from piling up.
    std::erase_if(entries_,
                  [&](const auto& entry) { return !entry.second.page || entry.second.page == oldest; });
    pages_.pop_front();
}

void GlyphAtlas::startPage(int side) {
    // Dropping before adding keeps the count within the limit.
    if (pages_.size() == maxPages)
        dropOldestPage();
    pages_.push_back(make<Texture>(side, side, 1.0f, false));
    side_ = side;
    shelves_.clear();
}

} // namespace engine
