/*
 * Turns a string into a row of digit pictures, one child for a character. The setters store their
 * value before they call layOutDigits, which reads the stored text and style and builds the
 * children anew, so a pointer to an old digit does not outlast a change.
 */
#include "table/text_number.h"

#include "ui/adapter.h"
#include "ui/widgets.h"

#include <algorithm>

namespace {

Adapter::NumberStyle styleOf(TextNumber::NumberType type) {
    switch (type) {
    case TextNumber::NumberType::Big:
        return Adapter::bigNumbers;
    case TextNumber::NumberType::Yellow:
        return Adapter::yellowNumbers;
    default:
        return Adapter::darkNumbers;
    }
}

} // namespace

TextNumber* TextNumber::create() {
    return engine::createAndInit<TextNumber>();
}

bool TextNumber::init() {
    setLayoutType(engine::LayoutType::Horizontal);
    setAnchor(engine::centerAnchor);
    setCascadeOpacity(true);
    return true;
}

void TextNumber::setText(const std::string& text) {
    text_ = text;
    layOutDigits();
}

void TextNumber::setNumberType(NumberType type) {
    // The exchange stores the new type and hands back the old one, so setting the same style again
    // rebuilds nothing.
    if (std::exchange(type_, type) != type)
        layOutDigits();
}

void TextNumber::setPadding(float padding, bool refresh) {
    padding_ = padding;
    if (refresh)
        layOutDigits();
}

void TextNumber::layOutDigits() {
    removeAllChildren();
    engine::Size size;
    for (char character : text_) {
        CustomUIImageView* digit = Adapter::getNumberFrame(character, styleOf(type_));
        auto* onBaseLine = engine::create<engine::LinearLayoutParameter>();
        onBaseLine->gravity = engine::Gravity::Bottom;
        digit->setLayoutParameter(onBaseLine);
        addChild(digit);
        // Widths add up and the tallest picture gives the height: 20 by 30 and 10 by 12 make 30 by
        // 30.
        size = {size.width + digit->width(), std::max(size.height, digit->height())};
    }
    setContentSize(size);
}
