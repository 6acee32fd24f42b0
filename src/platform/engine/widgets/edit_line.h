#pragma once

#include "platform/engine/scene/node.h"
#include "platform/engine/text/text_style.h"

namespace engine {

class Label;

/// What an edit box draws: one line of text and a caret, slid sideways so that the caret stays in the box.
class EditLine : public Node {
public:
    EditLine();
    ~EditLine() override;

    /// `caret` is the number of characters before it.
    void show(std::u32string characters, size_t caret, const TextStyle& style);
    void setColors(Color text, Color caret);
    /// A caret that is on blinks, beginning lit.
    void setCaretOn(bool on);
    /// The caret position nearest to an x of the line's own space.
    size_t caretAt(float x) const;

protected:
    void drawContents(Canvas& canvas, const DrawState& state) override;

private:
    float widthOfFirst(size_t count) const;

    Ptr<Label> label_;
    Ptr<Node> caret_;
    std::u32string characters_;
    float slide_ = 0;
};

} // namespace engine
