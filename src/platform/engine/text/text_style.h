#pragma once

#include <string>

namespace engine {

inline constexpr const char* defaultFont = "fontgame/SF-UI-Text-Regular.otf";

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    /// A TrueType or OpenType file, or a bitmap font (".fnt"). One that cannot be read is warned of once, and
    /// the default font stands in.
    std::string font = defaultFont;
    /// In design units. A bitmap font has its own size and ignores this.
    float size = 30;
    /// Multiplies every measure, the wrap width included.
    float glyphScale = 1;
    /// When above 0, the width of the text's box: lines break between words, and inside a word that is
    /// longer.
    float wrapWidth = 0;
    TextAlign align = TextAlign::Left;
    /// Written by a player or a server, so that a character which the font lacks is nothing to warn of.
    bool outsideText = false;

    bool operator==(const TextStyle&) const = default;
};

} // namespace engine
