#pragma once

#include "platform/engine/core/geometry.h"
#include "platform/engine/text/text_style.h"

#include <string_view>
#include <vector>

namespace engine {

class Font;

/// A glyph on its line, `x` design units from the line's start.
struct PlacedGlyph {
    /// The style's font, or the default font where that lacks the character.
    Font* font;
    unsigned index;
    float x;
};

/// A text broken into lines. All is in design units, whatever the window's pixel density.
struct TextLayout {
    struct Line {
        std::vector<PlacedGlyph> glyphs;
        /// The start of the baseline, from the bottom left of the text's box.
        Vec2 origin;
        float width = 0;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style);

    std::vector<Line> lines;
    Size size;
    float lineHeight = 0;
};

} // namespace engine
