/*
 * Shows one line of text with a caret and slides both sideways together. Each call of show
 * replaces the characters, measures them in the label's style and works out the slide afresh from
 * the last one. caretAt goes the other way, from an x to a character index, and relies on the
 * label position that show left behind.
 */
#include "platform/engine/widgets/edit_line.h"

#include "platform/engine/render/canvas.h"
#include "platform/engine/render/shape.h"
#include "platform/engine/text/label.h"
#include "platform/engine/text/utf8.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view blinkKey = "caret_blink";
constexpr float blinkSeconds = 0.53f;
constexpr float caretWidth = 2;
constexpr float inset = 4;

} // namespace

EditLine::EditLine() : label_(make<Label>()), caret_(make<Shape>()) {
    for (Node* part : {static_cast<Node*>(label_), caret_.get()}) {
        part->setAnchor({0, 0.5f});
        addPart(part, 0);
    }
    caret_->setVisible(false);
}

EditLine::~EditLine() = default;

void EditLine::show(std::u32string characters, size_t caret, const TextStyle& style) {
    characters_ = std::move(characters);
    label_->setStyle(style);
    label_->setText(utf8::encode(characters_));

    const float room = std::max(width() - 2 * inset - caretWidth, 0.0f);
    const float caretX = widthOfFirst(caret);
    // After a deletion this pulls the text back, so that no gap stays open at the right while
    // characters are hidden at the left.
    slide_ = std::min(slide_, std::max(widthOfFirst(characters_.size()) - room, 0.0f));
    slide_ = std::clamp(slide_, caretX - room, caretX);

    label_->setPosition({inset - slide_, height() / 2});
    caret_->setPosition({inset - slide_ + caretX, height() / 2});
    caret_->setContentSize({caretWidth, label_->height()});
}

void EditLine::setColors(Color text, Color caret) {
    label_->setColor(text);
    caret_->setColor(caret);
}

void EditLine::setCaretOn(bool on) {
    caret_->setVisible(on);
    if (on)
        scheduleEvery(blinkKey, blinkSeconds, [this](float) { caret_->setVisible(!caret_->visible()); });
    else
        unschedule(blinkKey);
}

// Bisects on the middles of the characters. With three characters, each 10 wide, an x 14 into the
// text is past the first middle, 5, but not the second, 15, and gives 1.
size_t EditLine::caretAt(float x) const {
    const float intoText = x - label_->position().x;
    size_t low = 0;
    size_t high = characters_.size();
    while (low < high) {
        const size_t middle = (low + high) / 2;
        if (intoText > (widthOfFirst(middle) + widthOfFirst(middle + 1)) / 2)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

// Measures in the label's present style, so show must set the style first.
float EditLine::widthOfFirst(size_t count) const {
    const std::string head = utf8::encode(std::u32string_view(characters_).substr(0, count));
    return Label::measure(head, label_->style()).width;
}

void EditLine::drawContents(Canvas& canvas, const DrawState& state) {
    // Only the sides cut: stacked accents may reach over a low box.
    canvas.pushClip(state, {0, -label_->height(), width(), height() + 2 * label_->height()});
    Node::drawContents(canvas, state);
    canvas.popClip();
}

} // namespace engine
