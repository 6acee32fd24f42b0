/*
 * Turns font names into shared fonts through two caches, first by the name as given, then by
 * resolved file. A name that yields no font falls back to the default font and is remembered with
 * it, so loading and its warning happen once per name.
 */
#include "platform/engine/text/font.h"

#include "platform/engine/core/log.h"
#include "platform/engine/files/files.h"
#include "platform/engine/text/bitmap_font.h"
#include "platform/engine/text/outline_font.h"
#include "platform/engine/text/text_style.h"

#include <map>
#include <vector>

namespace engine {
namespace {

// Only `fonts` owns; both maps hold plain pointers, which stay valid as the vector grows because
// each font has its own allocation.
struct Library {
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, Font*, std::less<>> byName;
    /// By full path, so that two names of one file share their glyphs. Null for a file that is no font.
    std::map<std::string, Font*> byFile;
    std::vector<std::unique_ptr<Font>> fonts;
    Font empty;
};

Library& library() {
    static auto* instance = new Library;
    return *instance;
}

/// A font that another file holds too is kept once, with one set of glyphs.
Font* keep(std::unique_ptr<Font> font) {
    // Only outline fonts are compared. When a known one has the same bytes, the new font is freed
    // on return and the known one takes its place.
    if (const auto* outline = dynamic_cast<const OutlineFont*>(font.get())) {
        for (const auto& known : library().fonts) {
            const auto* other = dynamic_cast<const OutlineFont*>(known.get());
            if (other && other->file().sameAs(outline->file()))
                return known.get();
        }
    }
    return font ? library().fonts.emplace_back(std::move(font)).get() : nullptr;
}

Font* load(std::string_view path) {
    const std::string file = files::resolve(path);
    // The entry starts as null and stays so after a failure, so a damaged file is read only once,
    // whatever names lead to it.
    const auto [entry, isNew] = library().byFile.try_emplace(file);
    if (isNew && file.ends_with(".fnt"))
        entry->second = keep(BitmapFont::load(file));
    else if (isNew && !file.empty())
        entry->second = keep(OutlineFont::load(file));
    if (!entry->second)
        log::warning("The font {} is {}", path, file.empty() ? "missing" : "damaged");
    return entry->second;
}

} // namespace

Font& Font::named(std::string_view path) {
    if (const auto known = library().byName.find(path); known != library().byName.end())
        return *known->second;
    Font* font = path.empty() ? nullptr : load(path);
    // The default font itself falls back to the empty font, which ends the recursion.
    if (!font)
        font = path == defaultFont ? &library().empty : &named(defaultFont);
    library().byName.emplace(path, font);
    return *font;
}

void Font::place(std::string_view path, SpriteFrame& picture) {
    // This loads the font if need be. When the name leads to an outline font or to the empty one,
    // the cast gives null and the picture is ignored.
    if (auto* font = dynamic_cast<BitmapFont*>(&named(path)))
        font->setPicture(picture);
}

} // namespace engine
