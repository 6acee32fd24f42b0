/*
 * Keeps a text's layout in step with its text and style, and draws the glyphs of that layout. Each
 * change that matters lays the text out anew and sets the node's size from it. Drawing compares
 * the scale with that of the draw before, to choose between a close raster size and a coarse one
 * that lasts through a zoom.
 */
#include "platform/engine/text/label.h"

#include "platform/engine/render/canvas.h"
#include "platform/engine/text/font.h"

namespace engine {
namespace {

constexpr float smallestPixelEm = 2;
constexpr float largestPixelEm = 256;
// Steady text is rasterised in steps of an eighth of a pixel, so nearly equal sizes share glyphs.
constexpr float sizesPerPixel = 8;
/// While a label grows or shrinks it is drawn from a few sizes, not rasterised anew in every frame.
constexpr float zoomSizesPerDoubling = 2;
constexpr float uprightTolerance = 1e-4f;

/// Neither turned, mirrored nor squashed.
bool isUpright(const Transform& transform) {
    const auto& [xAxis, yAxis, origin] = transform;
    // The sign check is needed for a half turn: both axes are then negative and equal, and would
    // pass the second test.
    return xAxis.x > 0 &&
           std::abs(xAxis.y) + std::abs(yAxis.x) + std::abs(xAxis.x - yAxis.y) < uprightTolerance;
}

Font::Pen penFor(float em, float pixelsPerUnit, bool steady, bool upright) {
    const float exact = em * pixelsPerUnit;
    // Steady, 17.3 becomes 17.25. During a zoom, 40 goes up to about 45.25, the step between 32
    // and 64; rounding up means that glyphs are shrunk, not enlarged, on the screen.
    const float wanted =
        steady ? std::round(exact * sizesPerPixel) / sizesPerPixel
               : std::exp2(std::ceil(std::log2(exact) * zoomSizesPerDoubling) / zoomSizesPerDoubling);
    const float pixelEm = std::min(largestPixelEm, std::max(smallestPixelEm, wanted));
    // A size that was clamped is not the size on the screen, so such text does not snap.
    return {em, pixelEm, steady && upright && pixelEm == wanted};
}

} // namespace

Label::Label(std::string_view text, TextStyle style) : text_(text), style_(std::move(style)) {
    setAnchor(centerAnchor);
    layOutText();
}

Size Label::measure(std::string_view text, const TextStyle& style) {
    return TextLayout(text, style).size;
}

void Label::placeBitmapFont(std::string_view font, SpriteFrame* picture) {
    if (picture)
        Font::place(font, *picture);
}

void Label::setText(std::string_view text) {
    if (text == text_)
        return;
    text_ = text;
    layOutText();
}

void Label::setStyle(const TextStyle& style) {
    if (style == style_)
        return;
    style_ = style;
    layOutText();
}

void Label::setWrapWidth(float width) {
    // The exchange stores the new width and yields the old one for the comparison.
    if (std::exchange(style_.wrapWidth, width) != width)
        layOutText();
}

void Label::layOutText() {
    // The layout is replaced before the size is set, because that call notifies the parent and
    // subclasses at once.
    layout_ = TextLayout(text_, style_);
    setContentSize(layout_.size);
}

void Label::draw(Canvas& canvas, const DrawState& state) {
    // Under uneven scaling the longer axis decides, so the glyphs have enough pixels in both
    // directions.
    const float scale = std::max(state.transform.xAxis.length(), state.transform.yAxis.length());
    // The first draw has no earlier scale and counts as steady. The scale is recorded before the
    // opacity check, so a label that is invisible for a while still keeps track of it.
    const bool steady =
        std::abs(std::exchange(drawnScale_, scale).value_or(scale) - scale) < uprightTolerance;
    if (state.opacity == 0)
        return;

    // Ink may reach beyond a glyph's own box, but not by a whole line.
    const float reach = layout_.lineHeight;
    const Font* font = nullptr;
    Font::Pen pen{};
    for (const auto& [glyphs, origin, width] : layout_.lines) {
        // Whole lines are ruled out first, which saves testing each of their glyphs.
        if (!canvas.mayShow(state, {origin.x - reach, origin.y - reach, width + 2 * reach, 2 * reach}))
            continue;
        for (const PlacedGlyph& glyph : glyphs) {
            const Vec2 at{origin.x + glyph.x, origin.y};
            // The box runs from one line height left of the glyph's origin to two right of it,
            // since the glyph's own width is not known here.
            if (!canvas.mayShow(state, {at.x - reach, at.y - reach, 3 * reach, 2 * reach}))
                continue;
            // The pen depends on the font and is computed again only when the font changes from
            // one glyph to the next, as it can within a line.
            if (std::exchange(font, glyph.font) != glyph.font) {
                pen = penFor(font->emFor(style_.size) * style_.glyphScale, scale * canvas.pixelsPerUnit(),
                             steady, isUpright(state.transform));
            }
            glyph.font->draw(canvas, state, pen, glyph.index, at);
        }
    }
}

} // namespace engine
