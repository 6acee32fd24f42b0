// How a label breaks its elements into lines, and places them.
#include "ui/widgets/rich_text.h"

#include "platform/engine/render/sprite.h"
#include "platform/engine/text/utf8.h"
#include "ui/widgets/rich_text_label.h"

#include <algorithm>

namespace utf8 = engine::utf8;

namespace {

constexpr int partZ = 1;

template <class T>
T* painted(T* node, const CustomRichElement& element) {
    node->setColor(element.getColor());
    node->setOpacity(element.getOpacity());
    return node;
}

engine::Label* makeLabel(const CustomRichElement& element, std::string_view text, engine::TextStyle style) {
    return painted(engine::create<CustomUIRichTextLabel>(text, std::move(style)), element);
}

std::string limitedText(const CustomRichElementText& element) {
    const long limit = element.getMaxCharacters();
    if (limit < 0 || utf8::length(element.getText()) <= static_cast<size_t>(limit))
        return element.getText();
    return utf8::substring(element.getText(), 0, static_cast<size_t>(limit)) + "...";
}

bool isSpace(char32_t c) {
    return c == U' ' || (c >= U'\t' && c <= U'\r') || (c >= U'\u2000' && c <= U'\u200A') || c == U'\u3000';
}

/// How many characters fit into `room`. It never measures much more than a line, however long the text.
size_t fittingCount(std::u32string_view text, const engine::TextStyle& style, float room) {
    const auto fits = [&](size_t count) {
        return engine::Label::measure(utf8::encode(text.substr(0, count)), style).width <= room;
    };
    constexpr size_t firstTry = 32;
    size_t fitting = 0;
    size_t tried = std::min(firstTry, text.size());
    while (fitting < tried && fits(tried)) {
        fitting = tried;
        tried = std::min(tried * 2, text.size());
    }
    while (fitting + 1 < tried) {
        const size_t middle = (fitting + tried) / 2;
        (fits(middle) ? fitting : tried) = middle;
    }
    return fitting;
}

} // namespace

size_t find_break_line(std::string_view text) {
    const size_t backslash = text.find('\\');
    return backslash != text.npos && text.substr(backslash + 1).starts_with('n') ? backslash + 1 : text.npos;
}

void CustomRichText::formatText() {
    if (!formatDirty_)
        return;
    formatDirty_ = false;
    lastWidth_ = givenWidth_;
    lastRevisions_ = revisions();

    removeAllParts();
    addNewLine();
    for (const CustomRichElement* element : elements_) {
        if (ignoresCustomSize())
            handleOneLineElement(*element);
        else
            handleElement(*element);
    }
    formarRenderers();
}

float CustomRichText::lineWidth() const {
    return maxWidth_ > 0 ? maxWidth_ : givenWidth_;
}

engine::TextStyle CustomRichText::styleOf(const CustomRichElementText& element) const {
    return {.font = element.getFont(),
            .size = element.getFontSize(),
            .glyphScale = element.getGlyphScale(),
            .outsideText = outsideText_};
}

void CustomRichText::handleElement(const CustomRichElement& element) {
    if (const auto* text = dynamic_cast<const CustomRichElementText*>(&element))
        handleTextRenderer(*text, limitedText(*text));
    else if (const auto* image = dynamic_cast<const CustomRichElementImage*>(&element))
        handleImageRenderer(*image);
    else if (const auto* custom = dynamic_cast<const CustomRichElementCustomNode*>(&element))
        handleCustomRenderer(custom->getNode());
}

void CustomRichText::handleOneLineElement(const CustomRichElement& element) {
    if (const auto* text = dynamic_cast<const CustomRichElementText*>(&element))
        pushToContainer(makeLabel(element, text->getText(), styleOf(*text)));
    else if (const auto* image = dynamic_cast<const CustomRichElementImage*>(&element))
        pushToContainer(painted(engine::create<engine::Sprite>(image->getPath()), element));
    else if (const auto* custom = dynamic_cast<const CustomRichElementCustomNode*>(&element))
        pushToContainer(painted(custom->getNode(), element));
}

void CustomRichText::handleTextRenderer(const CustomRichElementText& element, std::string_view text) {
    // What a player wrote must not make a one-line label grow over its neighbours.
    if (noWrap_ && outsideText_ && !text.empty()) {
        std::string line(text);
        std::ranges::replace(line, '\n', ' ');
        return do_handleTextRenderer(element, line);
    }
    while (!text.empty()) {
        const size_t escape = find_break_line(text);
        if (escape == text.npos)
            return do_handleTextRenderer(element, text);
        do_handleTextRenderer(element, text.substr(0, escape - 1));
        addNewLine();
        text.remove_prefix(escape + 1);
    }
}

void CustomRichText::do_handleTextRenderer(const CustomRichElementText& element, std::string_view text) {
    if (!noWrap_ && elements_.size() > 1)
        return flowText(element, text);
    engine::Label* label = makeLabel(element, text, styleOf(element));
    if (!noWrap_ && label->width() > lineWidth())
        label->setWrapWidth(lineWidth());
    pushToContainer(label);
}

void CustomRichText::flowText(const CustomRichElementText& element, std::string_view text) {
    const engine::TextStyle style = styleOf(element);
    const std::u32string characters = utf8::decode(text);
    std::u32string_view rest = characters;
    const auto take = [&](size_t count) {
        engine::Label* label = makeLabel(element, utf8::encode(rest.substr(0, count)), style);
        leftSpace_ -= label->width();
        pushToContainer(label);
        rest.remove_prefix(count);
    };

    do {
        const size_t fitting = lineWidth() > 0 ? fittingCount(rest, style, leftSpace_) : 0;
        if (fitting == rest.size())
            return take(fitting);

        size_t wholeWords = fitting;
        while (wholeWords > 0 && !isSpace(rest[wholeWords - 1]))
            --wholeWords;

        if (lineWidth() > 0 && isSpace(rest[fitting])) {
            take(fitting);
            rest.remove_prefix(1);
        } else if (wholeWords > 0) {
            take(wholeWords);
        } else if (lines_.back().empty()) {
            // A word longer than a line is broken; any other is carried to the next line.
            take(std::max<size_t>(fitting, 1));
        }
        addNewLine();
    } while (!rest.empty());
}

void CustomRichText::handleImageRenderer(const CustomRichElementImage& element) {
    handleCustomRenderer(engine::create<engine::Sprite>(element.getPath()));
}

void CustomRichText::handleCustomRenderer(engine::Node* node) {
    if (node->width() > leftSpace_)
        addNewLine();
    leftSpace_ -= node->width();
    pushToContainer(node);
}

void CustomRichText::pushToContainer(engine::Node* node) {
    if (!lines_.empty())
        lines_.back().emplace_back(node);
}

void CustomRichText::addNewLine() {
    leftSpace_ = lineWidth();
    lines_.emplace_back();
}

void CustomRichText::formarRenderers() {
    const auto heightOf = [](const Line& line) {
        float tallest = 0;
        for (const engine::Node* node : line)
            tallest = std::max(tallest, node->height());
        return tallest;
    };
    textSize_ = {};
    for (const Line& line : lines_)
        textSize_.height += heightOf(line);

    engine::Vec2 pen{0, textSize_.height};
    for (const Line& line : std::exchange(lines_, {})) {
        pen = {0, pen.y - heightOf(line) - (ignoresCustomSize() ? 0 : verticalSpace_)};
        for (engine::Node* node : line) {
            node->setAnchor({0, 0});
            node->setPosition(pen);
            addPart(node, partZ);
            pen.x += node->width();
        }
        textSize_.width = std::max(textSize_.width, pen.x);
    }
    setCustomSize(textSize_);
    refreshSize();
}
