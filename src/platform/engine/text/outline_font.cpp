/*
 * Metrics are read from the face in font units and given in ems, so they hold for every text size.
 * Drawing asks `rasterized` for a glyph at a pixel size and a shift within the pixel, and that
 * renders only what the shared atlas does not hold yet. All loads of a face write to its one glyph
 * slot, so whatever a load leaves there has to be read before the next load.
 */
#include "platform/engine/text/outline_font.h"

#include "platform/engine/render/canvas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace engine {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr float subpixels = 64;
/// Small glyphs are rasterised at several places within a pixel, which keeps their spacing even.
constexpr float placesPerPixel = 3;
constexpr float largestFinelyPlacedEm = 32;
/// The capitals with two marks, which rise above many fonts' own ascent.
constexpr std::u32string_view tallestLetters = U"ẨẪẤẲẴẮỔỖỂỄ";

// Started on the first call and kept until the program ends, so a face can be closed at any time.
FT_Library freeType() {
    static const FT_Library library = [] {
        FT_Library started = nullptr;
        FT_Init_FreeType(&started);
        return started;
    }();
    return library;
}

/// White with the coverage as its alpha, inside a clear border that keeps neighbours apart when filtered.
Image pictureOf(const FT_Bitmap& bitmap) {
    // A glyph without ink, such as a space, has no pixels and gives an empty picture.
    const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
    if (width == 0 || height == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return {};
    Image picture = Image::blank(width + 2, height + 2);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows lie `pitch` bytes apart, which may be more than the width.
            const std::uint8_t pixel[] = {255, 255, 255, bitmap.buffer[y * bitmap.pitch + x]};
            std::ranges::copy(pixel, picture.at(x + 1, y + 1));
        }
    }
    return picture;
}

// The entry's offset and size are in pixels. With 0.5 units per pixel, a picture 20 pixels wide
// covers 10 units.
Rect placed(const GlyphAtlas::Entry& entry, Vec2 origin, float unitsPerPixel) {
    const Vec2 corner = origin + entry.offset * unitsPerPixel;
    return {corner.x, corner.y, entry.source.width * unitsPerPixel, entry.source.height * unitsPerPixel};
}

} // namespace

std::unique_ptr<OutlineFont> OutlineFont::load(const std::string& fullPath) {
    auto file = FontFile::open(fullPath);
    FT_Face face = nullptr;
    // FreeType reads from these bytes without copying them, so the file has to outlive the face.
    if (!file ||
        FT_New_Memory_Face(freeType(), file->bytes(), static_cast<FT_Long>(file->size()), 0, &face) != 0)
        return nullptr;
    // `toEms` divides by the units per em, so a face with none is refused here.
    if (FT_IS_SCALABLE(face) && face->units_per_EM > 0)
        return std::make_unique<OutlineFont>(face, std::move(file));
    FT_Done_Face(face);
    return nullptr;
}

// `kerning_` reads the member because the parameter has been moved from by then. This needs
// `file_` to be declared before it.
OutlineFont::OutlineFont(FT_Face face, std::shared_ptr<const FontFile> file)
    : file_(std::move(file)), face_(face), kerning_(*file_) {
    ascent_ = toEms(face->ascender);
    for (const char32_t letter : tallestLetters) {
        if (FT_Load_Char(face, letter, FT_LOAD_NO_SCALE) == 0)
            ascent_ = std::max(ascent_, toEms(face->glyph->metrics.horiBearingY));
    }
    // The descender is negative below the baseline: an ascent of 0.95 and a descender of -0.25
    // make a line of 1.2 ems.
    lineHeight_ = ascent_ - toEms(face->descender);
}

// The body runs before the members are destroyed, so the face closes while its bytes still exist.
OutlineFont::~OutlineFont() {
    FT_Done_Face(face_);
}

float OutlineFont::toEms(long fontUnits) const {
    return static_cast<float>(fontUnits) / face_->units_per_EM;
}

std::optional<Font::Glyph> OutlineFont::find(char32_t character) {
    // Index 0 is the font's glyph for missing characters. It counts as not found, so that the
    // caller can try another font.
    const unsigned index = FT_Get_Char_Index(face_, character);
    return index == 0 ? std::nullopt : std::optional(glyphAt(index));
}

Font::Glyph OutlineFont::glyphAt(unsigned index) {
    // A glyph that fails to load keeps an advance of 0 and is not tried again.
    const auto [advance, isNew] = advances_.try_emplace(index);
    if (isNew && FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE) == 0)
        advance->second = toEms(face_->glyph->metrics.horiAdvance);
    return {index, advance->second};
}

float OutlineFont::kerning(char32_t left, char32_t right) {
    return toEms(kerning_.between(left, right));
}

void OutlineFont::draw(Canvas& canvas, const DrawState& state, const Pen& pen, unsigned glyph, Vec2 origin) {
    // Without snapping, the picture is stretched from its pixel size to the em and goes through
    // the node's own transform.
    if (!pen.snaps) {
        if (const auto& entry = rasterized(glyph, pen.pixelEm, 0); entry.page)
            canvas.drawQuad(state, placed(entry, origin, pen.em / pen.pixelEm), *entry.page, entry.source);
        return;
    }
    const float density = canvas.pixelsPerUnit();
    const float places = pen.pixelEm <= largestFinelyPlacedEm ? placesPerPixel : 1;
    const Vec2 exact = state.transform.apply(origin) * density;
    // With three places, an exact x of 10.4 becomes 10.33: the quad goes to pixel 10 and the glyph
    // is rendered with a shift of 0.33. Vertically only whole pixels are used.
    const float x = std::round(exact.x * places) / places;
    const Vec2 pixel{std::floor(x), std::round(exact.y)};
    if (const auto& entry = rasterized(glyph, pen.pixelEm, x - pixel.x); entry.page) {
        // The transform is already in `exact`, so the quad gets a default one, lest it be applied
        // twice.
        const DrawState inScene{{}, state.color, state.opacity, state.globalZ};
        canvas.drawQuad(inScene, placed(entry, pixel / density, 1 / density), *entry.page, entry.source);
    }
}

const GlyphAtlas::Entry& OutlineFont::rasterized(unsigned glyph, float pixelEm, float shift) {
    GlyphAtlas& atlas = GlyphAtlas::shared();
    // Rounding to whole 64ths lets nearly equal sizes share an entry: 16 pixels become 1024, a
    // shift of 0.33 becomes 21.
    const GlyphAtlas::Key key{this, glyph, static_cast<int>(std::lround(pixelEm * subpixels)),
                              static_cast<int>(std::lround(shift * subpixels))};
    if (const auto* known = atlas.find(key))
        return *known;

    // A zero width means the same as the height, and zero resolutions mean 72 dpi, where a point
    // is a pixel.
    if (std::exchange(faceSize_, key.size) != key.size)
        FT_Set_Char_Size(face_, 0, key.size, 0, 0);
    // Light hinting moves outlines only up and down, so the advances stay true.
    const FT_GlyphSlot slot = face_->glyph;
    // A glyph that cannot be loaded or rendered is still added, with an empty picture; `draw`
    // passes over entries without a page.
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return atlas.add(key, {}, {});
    FT_Outline_Translate(&slot->outline, key.shift, 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0)
        return atlas.add(key, {}, {});
    const Image picture = pictureOf(slot->bitmap);
    // `bitmap_top` counts up from the baseline to the top row, but the offset is to the lower left
    // corner. A top of 12 with 15 rows makes a picture 17 high and an offset of 12 + 1 - 17 = -4,
    // border included.
    return atlas.add(key, picture, {slot->bitmap_left - 1.0f, slot->bitmap_top + 1.0f - picture.height});
}

} // namespace engine
