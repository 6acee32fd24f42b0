/*
 * Draws a label at a height that depends on its glyph scale and, if it was given a box, on the
 * vertical alignment within it. The box height set in `createWithTTF` overrides the height in
 * `setContentSize`, and `draw` shifts the text by `lift` and cuts it at the top and bottom of the
 * box. A box height of zero or less means no box.
 */
#include "ui/widgets/rich_text_label.h"

#include "platform/engine/files/files.h"
#include "platform/engine/render/canvas.h"

CustomUIRichTextLabel* CustomUIRichTextLabel::createWithTTF(std::string_view text, const std::string& font,
                                                            float fontSize, float glyphScale,
                                                            engine::Size dimensions, engine::TextAlign align,
                                                            VerticalAlign verticalAlign) {
    if (!engine::files::exists(font))
        return nullptr;
    const engine::TextStyle style{.font = font,
                                  .size = fontSize,
                                  .glyphScale = glyphScale,
                                  .wrapWidth = dimensions.width,
                                  .align = align};
    auto* label = engine::create<CustomUIRichTextLabel>(text, style);
    label->boxHeight_ = dimensions.height * glyphScale;
    label->verticalAlign_ = verticalAlign;
    // Applies the box height, which was not yet known when the label was constructed.
    label->setContentSize(label->contentSize());
    return label;
}

void CustomUIRichTextLabel::setContentSize(engine::Size size) {
    Label::setContentSize({size.width, boxHeight_ > 0 ? boxHeight_ : size.height});
}

float CustomUIRichTextLabel::lift() const {
    const float byScale = (1 - style().glyphScale) * lineHeight();
    if (boxHeight_ <= 0 || verticalAlign_ == VerticalAlign::Bottom)
        return byScale;
    // With a box of 100 and two lines of 20, 60 is spare: the top lifts by 60, the middle by 30.
    // Six lines give -20, so text aligned to the top keeps its first line and overflows below.
    const float spare = boxHeight_ - static_cast<float>(lineCount()) * lineHeight();
    return byScale + (verticalAlign_ == VerticalAlign::Top ? spare : spare / 2);
}

void CustomUIRichTextLabel::draw(engine::Canvas& canvas, const engine::DrawState& state) {
    engine::DrawState lifted = state;
    // Passed through the transform, so that the shift follows the label's own rotation and scale.
    lifted.transform.origin = state.transform.apply({0, lift()});
    if (boxHeight_ <= 0)
        return Label::draw(canvas, lifted);
    // Only the top and the bottom cut: ink may reach beyond the sides.
    canvas.pushClip(state, {-lineHeight(), 0, width() + 2 * lineHeight(), height()});
    Label::draw(canvas, lifted);
    canvas.popClip();
}
