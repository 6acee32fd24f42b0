#pragma once

#include "platform/engine/text/label.h"

/// What a `CustomRichText` draws its runs of text with. Glyphs that are scaled down ride above their line,
/// and those that are scaled up hang below it.
class CustomUIRichTextLabel : public engine::Label {
public:
    enum class VerticalAlign { Top, Center, Bottom };

    using Label::Label;

    /// Also takes bitmap fonts. Null when the font file does not exist. The text wraps at a width above 0,
    /// and is cut off at a height above 0; the glyph scale multiplies both.
    static CustomUIRichTextLabel* createWithTTF(std::string_view text, const std::string& font,
                                                float fontSize, float glyphScale = 1,
                                                engine::Size dimensions = {},
                                                engine::TextAlign align = engine::TextAlign::Left,
                                                VerticalAlign verticalAlign = VerticalAlign::Top);

    /// A height given at creation holds, whatever the text.
    void setContentSize(engine::Size size) override;

protected:
    void draw(engine::Canvas& canvas, const engine::DrawState& state) override;

private:
    /// How far above the bottom of the box the text lies.
    float lift() const;

    float boxHeight_ = 0;
    VerticalAlign verticalAlign_ = VerticalAlign::Top;
};
