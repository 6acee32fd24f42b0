#pragma once

#include "platform/engine/core/geometry.h"

#include <optional>
#include <string_view>

namespace engine {

class Canvas;
class SpriteFrame;
struct DrawState;

/// A typeface. Its measures are in ems, and so depend neither on a text's size nor on the window. A font is
/// loaded once and never destroyed.
class Font {
public:
    struct Glyph {
        unsigned index;
        float advance;
    };

    /// How a text's glyphs are to be drawn.
    struct Pen {
        /// Design units to the em, in the label's space.
        float em;
        /// The pixels to the em that are worth rasterising.
        float pixelEm;
        /// When set, that is the very size on the screen and the text is upright, so it can sit on the
        /// pixels.
        bool snaps;
    };

    virtual ~Font() = default;

    /// The font of a file or, after one warning, the default font; failing that, one without glyphs.
    static Font& named(std::string_view path);
    /// See `Label::placeBitmapFont`.
    static void place(std::string_view path, SpriteFrame& picture);

    /// From the top of a line down to its baseline.
    float ascent() const { return ascent_; }
    float lineHeight() const { return lineHeight_; }
    /// Design units to the em in a text of this size.
    virtual float emFor(float size) const { return size; }

    virtual std::optional<Glyph> find(char32_t) { return std::nullopt; }
    /// What stands for a character that no font has.
    virtual std::optional<Glyph> placeholder() { return std::nullopt; }
    /// Between two characters that the font has.
    virtual float kerning(char32_t, char32_t) { return 0; }
    /// `origin` is on the baseline.
    virtual void draw(Canvas&, const DrawState&, const Pen&, unsigned /*glyph*/, Vec2 /*origin*/) {}

protected:
    float ascent_ = 1;
    float lineHeight_ = 1;
};

} // namespace engine
