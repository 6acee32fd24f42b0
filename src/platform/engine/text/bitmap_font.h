#pragma once

#include "platform/engine/render/texture.h"
#include "platform/engine/text/font.h"

#include <map>

namespace engine {

/// Ready-made glyph pictures on one page, described by a text ".fnt" file in the pixels of that page. Its em
/// is one design unit, whatever the text's size.
class BitmapFont : public Font {
public:
    /// Null for a damaged file.
    static std::unique_ptr<BitmapFont> load(const std::string& fullPath);

    void setPicture(SpriteFrame& picture) { picture_ = &picture; }

    float emFor(float) const override { return 1; }
    std::optional<Glyph> find(char32_t character) override;
    float kerning(char32_t left, char32_t right) override;
    void draw(Canvas& canvas, const DrawState& state, const Pen& pen, unsigned glyph, Vec2 origin) override;

private:
    struct Character {
        Rect source;
        /// From the top of the line, rightward and downward.
        Vec2 offset;
        float advance;
    };

    void readLine(std::string_view line);

    std::map<unsigned, Character> characters_;
    std::map<std::pair<unsigned, unsigned>, float> kernings_;
    std::string pageFile_;
    /// The page's file is loaded only if no atlas has been named by the time it is drawn.
    std::optional<Ptr<SpriteFrame>> picture_;
};

} // namespace engine
