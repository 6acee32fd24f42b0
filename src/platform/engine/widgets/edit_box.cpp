/*
 * An input field that keeps its committed text apart from the text still being composed, and a
 * caret counted in characters. Changes only mark the line as stale; `adaptRenderers` rebuilds it
 * from both texts. Typing, pasting and deleting all go through `replace`, which applies the length
 * limit and tells the delegate. Which box has the focus is known to the input alone, and the box
 * reacts in `onFocusChanged`.
 */
#include "platform/engine/widgets/edit_box.h"

#include "platform/engine/input/clipboard.h"
#include "platform/engine/input/input.h"
#include "platform/engine/input/stacking.h"
#include "platform/engine/text/utf8.h"
#include "platform/engine/widgets/edit_line.h"
#include "platform/engine/widgets/image_view.h"

#include <algorithm>

namespace engine {
namespace {

constexpr char32_t maskCharacter = U'•';
// Keeps an accidental paste of a whole file from stalling the game.
constexpr size_t longestText = 4096;

bool isControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0);
}

bool isOneOf(std::u32string_view characters, char32_t character) {
    return characters.find(character) != std::u32string_view::npos;
}

// A box that a popup covers is not one to go to.
bool isReachableBox(Node& node) {
    return dynamic_cast<EditBox*>(&node) &&
           std::ranges::count(input().touchablesAt(node.toScene(node.contentSize().center())), &node) > 0;
}

} // namespace

EditBox::EditBox() : fontName_(defaultFont), line_(make<EditLine>()) {
    addPart(line_, 0);
    Widget::setTouchEnabled(true);
}

EditBox::~EditBox() = default;

// Takes the text as it is: the input mode and the maximum length are not applied, and the delegate
// is not told.
void EditBox::setText(std::string_view text) {
    text_ = text;
    composed_.clear();
    // Comes after the assignment, because `moveCaret` limits the caret to the new text. It also
    // marks the line as stale.
    moveCaret(utf8::length(text_));
}

void EditBox::setPlaceholder(std::string_view text) {
    placeholder_ = text;
    lineStale_ = true;
}

void EditBox::setFontName(std::string_view file) {
    fontName_ = file.empty() ? defaultFont : std::string(file);
    lineStale_ = true;
}

void EditBox::setFontSize(float size) {
    fontSize_ = size;
    lineStale_ = true;
}

void EditBox::setInputFlag(InputFlag flag) {
    flag_ = flag;
    lineStale_ = true;
}

// Made on first use, so `adaptRenderers` has to allow for there being none.
ImageView* EditBox::backgroundImage() {
    if (!backgroundImage_) {
        backgroundImage_ = ImageView::createBackground(contentSize());
        addPart(backgroundImage_);
    }
    return backgroundImage_;
}

std::u32string EditBox::shownCharacters() const {
    // `insert` throws if the caret lies beyond the end, so every change of `text_` is followed by
    // `moveCaret`.
    std::u32string characters = utf8::decode(text_).insert(caret_, utf8::decode(composed_));
    // Returns before the masking, so a password box shows its placeholder in clear.
    if (characters.empty())
        return utf8::decode(placeholder_);
    if (flag_ == InputFlag::Password)
        std::ranges::fill(characters, maskCharacter);
    return characters;
}

std::string EditBox::shownText() const {
    return utf8::encode(shownCharacters());
}

void EditBox::adaptRenderers() {
    const bool empty = text_.empty() && composed_.empty();
    line_->setColors(empty ? placeholderColor_ : fontColor_, fontColor_);
    // The exchange stands first so that the mark is cleared on every call. A changed size forces a
    // rebuild even without it.
    if (!std::exchange(lineStale_, false) && line_->contentSize() == contentSize())
        return;
    if (backgroundImage_)
        backgroundImage_->setContentSize(contentSize());
    line_->setContentSize(contentSize());
    // At rest the box shows the beginning of its text.
    line_->show(shownCharacters(), focused() ? caret_ + utf8::length(composed_) : 0,
                {.font = fontName_, .size = fontSize_, .outsideText = !empty});
}

bool EditBox::focused() const {
    return input().focus() == this;
}

void EditBox::focus() {
    input().setFocus(this);
}

// Does nothing while another box has the focus, so a box that leaves the scene does not take it
// away.
void EditBox::blur() {
    if (focused())
        input().setFocus(nullptr);
}

void EditBox::onExit() {
    blur();
}

void EditBox::onFocusChanged(bool focused) {
    // Text that was still being composed is dropped, both on gaining and on losing the focus.
    composed_.clear();
    lineStale_ = true;
    line_->setCaretOn(focused);
    if (auto* listener = delegate(); listener && focused)
        listener->editBoxEditingDidBegin(this);
    else if (listener)
        listener->editBoxEditingDidEnd(this);
}

void EditBox::focusNeighbour(int step) {
    // This box is admitted even when covered, as the step is counted from it.
    auto boxes = frontToBack(input().scene(), HiddenNodes::Skip,
                             [this](Node& node) { return &node == this || isReachableBox(node); });
    std::ranges::reverse(boxes);
    const auto own = std::ranges::find(boxes, this, &Ptr<Node>::get) - boxes.begin();
    // Has to come before the division by the count.
    if (boxes.empty())
        return;
    const auto count = std::ssize(boxes);
    // Adding the count keeps the index from going negative: from box 0 of 3, a step of -1 gives (0
    // - 1 + 3) % 3 = 2. The cast holds because the filter lets through only this box and other
    // edit boxes.
    auto* next = static_cast<EditBox*>(boxes[static_cast<size_t>((own + step + count) % count)].get());
    next->moveCaret(utf8::length(next->text_));
    next->focus();
}

bool EditBox::onTouchBegan(const Touch& touch) {
    if (!Widget::onTouchBegan(touch))
        return false;
    // The line has to be up to date before `caretAt` measures it. The focus comes last, as it
    // marks the line as stale again.
    adaptRenderers();
    moveCaret(line_->caretAt(fromScene(touch.position).x));
    focus();
    return true;
}

bool EditBox::onKeyPressed(Key key) {
    switch (key) {
    case Key::Backspace:
        // At the start there is nothing to remove, and no valid index before the caret.
        if (caret_ > 0)
            replace(caret_ - 1, 1, {});
        break;
    case Key::Delete:
        // At the end of the text this removes nothing, and `replace` then does not tell the
        // delegate.
        replace(caret_, 1, {});
        break;
    case Key::Left:
        moveCaret(caret_ > 0 ? caret_ - 1 : 0);
        break;
    case Key::Right:
        // `moveCaret` stops it at the end.
        moveCaret(caret_ + 1);
        break;
    case Key::Home:
        moveCaret(0);
        break;
    case Key::End:
        moveCaret(utf8::length(text_));
        break;
    case Key::Paste:
        // A paste is filtered like typing, so line breaks in it are dropped.
        onTextTyped(clipboard::text());
        break;
    case Key::Tab:
    case Key::BackTab:
        focusNeighbour(key == Key::Tab ? 1 : -1);
        break;
    case Key::Return:
        if (auto* listener = delegate())
            listener->editBoxReturn(this);
        break;
    case Key::Back:
        blur();
        break;
    case Key::Other:
        break;
    }
    return true;
}

void EditBox::onTextTyped(std::string_view text) {
    // The committed text takes the place of the composed one, which would otherwise be shown
    // beside it.
    onTextComposed({});
    std::u32string typed = utf8::decode(text);
    std::erase_if(typed, [this](char32_t character) { return !accepts(character); });
    replace(caret_, 0, typed);
}

void EditBox::onTextComposed(std::string_view text) {
    composed_ = text;
    lineStale_ = true;
}

bool EditBox::accepts(char32_t character) const {
    const bool digit = character >= U'0' && character <= U'9';
    switch (mode_) {
    case InputMode::Numeric:
        return digit;
    case InputMode::Decimal:
        return digit || isOneOf(U".-", character);
    case InputMode::Phone:
        return digit || isOneOf(U"+-() *#", character);
    case InputMode::Email:
    case InputMode::Url:
        // Only spaces and controls are kept out; the form of the address is not checked.
        return !isControl(character) && character != U' ';
    case InputMode::Any:
    case InputMode::SingleLine:
        break;
    }
    return !isControl(character);
}

// Splits the text around the removed part, and adds the insertion to the head. The caret goes to
// the end of the head as it then is, since joining an accent can make it shorter than the sum of
// its parts.
void EditBox::replace(size_t first, size_t count, std::u32string_view inserted) {
    const std::string tail = utf8::substring(text_, first + count);
    std::string head = utf8::substring(text_, 0, first);
    if (!inserted.empty()) {
        // An accent that is typed on its own joins the letter before it.
        head = utf8::normalize(head + utf8::encode(inserted));
        const size_t limit = maxLength_ < 0 ? longestText : static_cast<size_t>(maxLength_);
        const size_t room = limit - std::min(limit, utf8::length(tail));
        // With a limit of 10, 6 characters before the caret and 3 after, the room is 7, so one of
        // three typed letters stays. Taking at least `first` keeps the text before the caret even
        // when the whole is already over the limit.
        head = utf8::substring(head, 0, std::max(room, first));
    }
    // Compared before `text_` is overwritten.
    const bool changed = head + tail != text_;
    text_ = head + tail;
    moveCaret(utf8::length(head));
    // The delegate is told last, when text and caret agree, and gets a string of its own, which
    // stays intact if it calls `setText`.
    if (auto* listener = delegate(); listener && changed)
        listener->editBoxTextChanged(this, head + tail);
}

void EditBox::moveCaret(size_t index) {
    caret_ = std::min(index, utf8::length(text_));
    lineStale_ = true;
    line_->setCaretOn(focused());
}

} // namespace engine
