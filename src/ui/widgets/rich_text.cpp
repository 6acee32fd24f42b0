// The elements of a label, and when they are laid out again.
#include "ui/widgets/rich_text.h"

#include "platform/engine/core/log.h"

#include <algorithm>

namespace {

// Widths that differ by no more than this count as equal: 200 and 200.01 do, 200 and 200.02 do
// not.
constexpr double widthTolerance = 0.016;

} // namespace

CustomRichText* CustomRichText::create() {
    return engine::createAndInit<CustomRichText>();
}

void CustomRichText::setString(int index, std::string_view text) {
    if (CustomRichElementText* element = requireTextElement(index)) {
        element->setText(text);
        updateText(true);
    }
}

std::string CustomRichText::getString() const {
    std::string joined;
    for (size_t i = 0; i < elements_.size(); ++i) {
        // Pictures and nodes are skipped silently; `requireTextElement` would log a warning for
        // each.
        if (const CustomRichElementText* element = getTextElement(static_cast<int>(i)))
            joined += element->getText();
    }
    return joined;
}

void CustomRichText::setTextColor(int index, engine::Color color) {
    if (CustomRichElementText* element = requireTextElement(index)) {
        element->setColor(color);
        updateText(true);
    }
}

CustomRichElementText* CustomRichText::getTextElement(int index) const {
    if (index < 0 || index >= std::ssize(elements_) ||
        elements_[index]->getType() != CustomRichElement::Type::Text)
        return nullptr;
    return static_cast<CustomRichElementText*>(elements_[index].get());
}

CustomRichElementText* CustomRichText::requireTextElement(int index) const {
    CustomRichElementText* element = getTextElement(index);
    if (!element)
        engine::log::warning("Label \"{}\" has no text element {}", name(), index);
    return element;
}

void CustomRichText::pushBackElement(CustomRichElement* element) {
    insertElement(element, static_cast<int>(elements_.size()));
}

// An index out of range is moved to the nearest end: with four elements, -3 inserts at the front
// and 99 at the back. The label is only marked here; the next `formatText` lays it out.
void CustomRichText::insertElement(CustomRichElement* element, int index) {
    if (element)
        elements_.emplace(elements_.begin() + std::clamp<ptrdiff_t>(index, 0, std::ssize(elements_)),
                          element);
    formatDirty_ = true;
}

void CustomRichText::removeElement(int index) {
    if (index >= 0 && index < std::ssize(elements_))
        elements_.erase(elements_.begin() + index);
    formatDirty_ = true;
}

// An element that is not in the label gives an index equal to the size, which removes nothing. If
// it is there twice, the first is removed.
void CustomRichText::removeElement(CustomRichElement* element) {
    removeElement(
        static_cast<int>(std::find(elements_.begin(), elements_.end(), element) - elements_.begin()));
}

void CustomRichText::updateText(bool force) {
    const bool widthChanged = std::abs(double{lastWidth_} - givenWidth_) > widthTolerance;
    // Without `force` and with the same width nothing is laid out, even if the label is already
    // marked as changed.
    if (!widthChanged && !force)
        return;
    // Keeps an earlier mark, which `formatText` needs in order to do anything.
    formatDirty_ = formatDirty_ || widthChanged || elementsChanged();
    formatText();
}

void CustomRichText::setContentSize(engine::Size size) {
    // Whoever changes only the height passes the shrunken width back in.
    if (size.width != width())
        givenWidth_ = size.width;
    Widget::setContentSize(size);
}

// Sets the width past the comparison in `setContentSize`: here 120 counts as newly given even if
// the label has just shrunk to 120.
void CustomRichText::layOutInWidth(float width) {
    givenWidth_ = width;
    updateText(false);
}

void CustomRichText::setMaxWidth(float width) {
    maxWidth_ = width;
    formatDirty_ = true;
    setContentSize({width, 0});
}

void CustomRichText::setNoWrap(bool noWrap) {
    noWrap_ = noWrap;
    formatDirty_ = true;
}

void CustomRichText::setVerticalSpace(float space) {
    verticalSpace_ = space;
    formatDirty_ = true;
}

void CustomRichText::ignoreContentAdaptWithSize(bool ignore) {
    if (ignore == ignoresCustomSize())
        return;
    // Marked before the base call, so that a layout started from within it is not skipped.
    formatDirty_ = true;
    Widget::ignoreContentAdaptWithSize(ignore);
}

// A label that holds a node always counts as changed, so each forced update lays it out again.
bool CustomRichText::elementsChanged() const {
    // A node can change its size without its element knowing.
    const auto holdsNode = [](const CustomRichElement* element) {
        return element->getType() == CustomRichElement::Type::CustomNode;
    };
    return revisions() != lastRevisions_ || std::ranges::any_of(elements_, holdsNode);
}

// Removing an element of revision zero leaves the sum as it was, which is why inserting and
// removing set `formatDirty_` themselves. The sum is only tested for equality, so wrapping around
// does no harm.
unsigned CustomRichText::revisions() const {
    unsigned sum = 0;
    for (const CustomRichElement* element : elements_)
        sum += element->revision();
    return sum;
}
