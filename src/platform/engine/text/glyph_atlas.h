#pragma once

#include "platform/engine/render/texture.h"

#include <deque>
#include <unordered_map>

namespace engine {

/// The rasterised glyphs of all outline fonts, on a few shared pages. A small first page gives way to a full
/// one when it is full; when the last page is full the oldest is dropped. The glyphs of a dropped page are
/// rasterised again as they are asked for.
class GlyphAtlas {
public:
    static constexpr int pageSide = 1024;
    /// A small window seldom needs more.
    static constexpr int firstPageSide = 512;
    static constexpr size_t maxPages = 3;

    struct Key {
        const void* font;
        unsigned glyph;
        /// In 64ths of a pixel.
        int size;
        int shift;

        bool operator==(const Key&) const = default;
    };
    struct Entry {
        /// Null for a glyph without ink.
        Texture* page = nullptr;
        Rect source;
        /// From the glyph's origin to the picture's bottom left, in pixels.
        Vec2 offset;
    };

    static GlyphAtlas& shared();

    /// Entries are good until the next call.
    const Entry* find(const Key& key);
    const Entry& add(const Key& key, const Image& picture, Vec2 offset);

    size_t pageCount() const { return pages_.size(); }

private:
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    /// A row of glyphs of about one height.
    struct Shelf {
        int y;
        int height;
        int used;
    };

    Shelf& shelfFor(int width, int height);
    void dropOldestPage();
    void startPage(int side);

    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::deque<Ptr<Texture>> pages_;
    /// Of the newest page.
    std::vector<Shelf> shelves_;
    int side_ = 0;
};

} // namespace engine
