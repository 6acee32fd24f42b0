#pragma once

#include "platform/engine/text/label.h"

/// What a `CustomRichText` draws its runs of text with.
class CustomUIRichTextLabel : public engine::Label {
public:
    using Label::Label;

    /// Also takes bitmap fonts. Null when the font file does not exist. A `width` above 0 wraps the text.
    static CustomUIRichTextLabel* createWithTTF(std::string_view text, const std::string& font,
                                                float fontSize, float glyphScale = 1, float width = 0,
                                                engine::TextAlign align = engine::TextAlign::Left);
};
