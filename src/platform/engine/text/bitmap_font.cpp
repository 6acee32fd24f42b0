/*
 * Reads a text font description line by line into tables of characters and kerning pairs, and
 * draws glyphs as quads cut from one page picture. Loading turns pixel measures into units with
 * one shared factor, and drawing turns the source rectangles into the page texture's own units.
 * The page picture is fetched at the first draw, unless one was set before. The character code
 * serves as the glyph index throughout.
 */
#include "platform/engine/text/bitmap_font.h"

#include "platform/engine/files/files.h"
#include "platform/engine/render/canvas.h"

#include <charconv>
#include <sstream>

namespace engine {
namespace {

/// For a font that has no space of its own, as a fraction of the line height.
constexpr float spaceWidth = 0.25f;

/// The rest of the line after " key=".
std::string_view valueOf(std::string_view line, const std::string& key) {
    // The space and the equals sign bound the key: "x" matches neither "xoffset=" nor the tail of
    // a longer key.
    const size_t at = line.find(' ' + key + '=');
    return at == std::string_view::npos ? std::string_view() : line.substr(at + key.size() + 2);
}

int integerOf(std::string_view line, const std::string& key) {
    const auto text = valueOf(line, key);
    int value = 0;
    // Reading stops at the first character that is no digit, so "65   x=2" gives 65, and a leading
    // minus is accepted. A missing or overflowing number leaves 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string_view quotedOf(std::string_view line, const std::string& key) {
    const auto text = valueOf(line, key);
    // The text may hold spaces, as in "my page.png". Without a closing quote, the rest of the line
    // is taken.
    return text.starts_with('"') ? text.substr(1, text.find('"', 1) - 1) : std::string_view();
}

} // namespace

std::unique_ptr<BitmapFont> BitmapFont::load(const std::string& fullPath) {
    auto font = std::make_unique<BitmapFont>();
    // The base class starts with a line height of 1, which would hide a missing "common" line from
    // the check below.
    font->lineHeight_ = 0;
    std::istringstream lines(files::read(fullPath).value_or(""));
    for (std::string line; std::getline(lines, line);)
        font->readLine(line);
    if (font->characters_.empty() || font->lineHeight_ <= 0)
        return nullptr;
    font->pageFile_.insert(0, files::folderOf(fullPath));
    // Waits until all lines are read, because it needs the line height and must not displace the
    // font's own space. A line height of 40 gives an advance of 10.
    font->characters_.try_emplace(' ', Character{.advance = font->lineHeight_ * spaceWidth});
    return font;
}

void BitmapFont::readLine(std::string_view line) {
    // Every measure passes through here, while ids and the characters of a pair stay plain
    // integers.
    const auto units = [&](const char* key) { return integerOf(line, key) / shippedPixelsPerUnit; };
    if (line.starts_with("common ")) {
        lineHeight_ = units("lineHeight");
        ascent_ = units("base");
    } else if (line.starts_with("page ") && pageFile_.empty()) {
        pageFile_ = quotedOf(line, "file");
    } else if (line.starts_with("char ")) {
        // When an id is repeated, the last line wins.
        characters_[integerOf(line, "id")] = {{units("x"), units("y"), units("width"), units("height")},
                                              {units("xoffset"), units("yoffset")},
                                              units("xadvance")};
    } else if (line.starts_with("kerning ")) {
        // The order of the pair matters: "AV" and "VA" are separate entries.
        kernings_[{integerOf(line, "first"), integerOf(line, "second")}] = units("amount");
    }
}

std::optional<Font::Glyph> BitmapFont::find(char32_t character) {
    const auto found = characters_.find(character);
    if (found == characters_.end())
        return std::nullopt;
    // The code returned as index is what `draw` looks up again, so `draw` must be given only
    // glyphs found here; for others `at` throws.
    return Glyph{found->first, found->second.advance};
}

float BitmapFont::kerning(char32_t left, char32_t right) {
    const auto found = kernings_.find({left, right});
    return found == kernings_.end() ? 0 : found->second;
}

void BitmapFont::draw(Canvas& canvas, const DrawState& state, const Pen& pen, unsigned glyph, Vec2 origin) {
    // A failed load is stored as null, which still counts as set, so the file is not tried again
    // with every glyph.
    if (!picture_)
        picture_ = SpriteFrame::load(pageFile_);
    const SpriteFrame* page = *picture_;
    if (!page)
        return;
    const auto& [source, offset, advance] = characters_.at(glyph);
    // The offset runs down from the line's top, but the quad needs its bottom edge measured up
    // from the baseline. With ascent 30, offset 5 and height 20, the bottom lies 5 above it.
    const Vec2 corner = origin + Vec2{offset.x, ascent_ - offset.y - source.height} * pen.em;
    // For a texture with twice the shipped pixels per unit this is 0.5, so a source 10 wide covers
    // 5 of the texture's units.
    const float toPage = shippedPixelsPerUnit / page->texture()->pixelsPerUnit();
    // The page may be one region of a larger atlas, so the glyph's place is counted from that
    // region's corner.
    const Vec2 from = page->rect().origin() + source.origin() * toPage;
    canvas.drawQuad(state, {corner.x, corner.y, source.width * pen.em, source.height * pen.em},
                    *page->texture(), {from.x, from.y, source.width * toPage, source.height * toPage});
}

} // namespace engine
