#pragma once

#include "platform/engine/scene/node.h"
#include "platform/engine/text/text_layout.h"

namespace engine {

class SpriteFrame;

/// A text in one style and the node's colour, anchored at its centre. Its content size follows every change
/// at once; an empty text is one line high. Any bytes are accepted.
class Label : public Node {
public:
    explicit Label(std::string_view text = {}, TextStyle style = {});

    /// The content size that a label of this text would have.
    static Size measure(std::string_view text, const TextStyle& style);
    /// From now on the bitmap font's picture is this frame of an atlas, not the file that the font names.
    static void placeBitmapFont(std::string_view font, SpriteFrame* picture);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    void setWrapWidth(float width);

    size_t lineCount() const { return layout_.lines.size(); }
    float lineHeight() const { return layout_.lineHeight; }

protected:
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    void layOutText();

    std::string text_;
    TextStyle style_;
    TextLayout layout_;
    /// The scale in the scene at which it was last drawn.
    std::optional<float> drawnScale_;
};

} // namespace engine
