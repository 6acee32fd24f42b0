/*
 * Measures the kerning between two characters by having HarfBuzz shape them as a pair and
 * comparing the result with their plain advances. Results are cached by pair, so shaping runs only
 * for pairs not in the cache.
 */
#include "platform/engine/text/kerning.h"

#include "platform/engine/text/font_file.h"

#include <hb.h>

namespace engine {
namespace {

/// Far more than a language has; only a flood of odd texts gets there.
constexpr size_t maxPairs = 20'000;

// The value 0 switches the feature off, and the global range covers the whole text.
constexpr hb_feature_t without(hb_tag_t feature) {
    return {feature, 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

/// Each character is drawn with its own glyph, so it must be measured with that one.
constexpr hb_feature_t plainGlyphs[] = {
    without(HB_TAG('l', 'i', 'g', 'a')), without(HB_TAG('c', 'l', 'i', 'g')),
    without(HB_TAG('c', 'a', 'l', 't')), without(HB_TAG('c', 'c', 'm', 'p'))};

hb_font_t* openFont(const FontFile& bytes) {
    // The blob refers to the file's bytes without copying them, which is why the file must outlive
    // the font.
    const std::unique_ptr<hb_blob_t, void (*)(hb_blob_t*)> file(
        hb_blob_create(reinterpret_cast<const char*>(bytes.bytes()), static_cast<unsigned>(bytes.size()),
                       HB_MEMORY_MODE_READONLY, nullptr, nullptr),
        hb_blob_destroy);
    const std::unique_ptr<hb_face_t, void (*)(hb_face_t*)> face(hb_face_create(file.get(), 0),
                                                                hb_face_destroy);
    // The font holds its own reference to the face, and the face to the blob, so both local owners
    // can let go on return.
    return hb_font_create(face.get());
}

} // namespace

Kerning::Kerning(const FontFile& file) : font_(openFont(file), hb_font_destroy) {}

int Kerning::between(char32_t left, char32_t right) {
    // Emptying the whole cache bounds its memory; pairs still in use are shaped once more. It has
    // to happen before the insertion, whose iterator it would invalidate.
    if (pairs_.size() == maxPairs)
        pairs_.clear();
    // The left character fills the upper 32 bits, so "AV" and "VA" get different keys.
    const auto [pair, isNew] = pairs_.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew)
        pair->second = shape(left, right);
    return pair->second;
}

int Kerning::shape(char32_t left, char32_t right) const {
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
    const std::uint32_t characters[] = {left, right};
    hb_buffer_add_utf32(buffer.get(), characters, 2, 0, 2);
    // Shaping needs a direction, and the script selects which of the font's rules apply; both are
    // fixed, not derived from the characters.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(font_.get(), buffer.get(), plainGlyphs, std::size(plainGlyphs));
    // With any other count the glyphs no longer match the two characters one to one, so no kerning
    // is reported.
    if (hb_buffer_get_length(buffer.get()) != 2)
        return 0;

    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), nullptr);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const auto gainOf = [&](int i) {
        // After shaping, `codepoint` holds a glyph index, not a character. A plain advance of 1200
        // that was shaped to 1120 gives -80.
        return places[i].x_advance - hb_font_get_glyph_h_advance(font_.get(), glyphs[i].codepoint);
    };
    // A font may adjust the advance of either glyph, so both differences count.
    return gainOf(0) + gainOf(1);
}

} // namespace engine
