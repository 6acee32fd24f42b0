// Labels, and the texts that fill them.
#include "ui/reader/builders.h"

#include "app/app_string.h"
#include "app/atlas_cache.h"
#include "platform/engine/text/label.h"
#include "ui/reader/attributes.h"
#include "ui/widgets/rich_text.h"

#include <algorithm>

using ui::Attributes;

namespace {

constexpr int defaultFontSize = 30;

bool isText(const pugi::xml_node& node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

/// Whether a label is given no text at all, directly or inside a child element.
bool isBlankLabel(const pugi::xml_node& element) {
    // The search covers the whole subtree. By default pugixml makes no text node from whitespace
    // alone, so a label with nothing but spaces inside is blank too.
    return std::string_view(element.name()) == "label" && !element.find_node(isText);
}

bool makesNode(const pugi::xml_node& element) {
    return std::string_view(element.name()) == "label" || has_attribute("style", element);
}

// Either attribute is enough to send the lookup to the string table, and the written text is then
// ignored.
std::string textOf(const Attributes& holder, std::string_view written) {
    const std::string table = holder.text("plist");
    const std::string key = holder.text("key");
    return table.empty() && key.empty() ? std::string(written) : app_string::text(table, key);
}

// Has to run before a text in that font is added, so that the picture is in place when the label
// uses it.
void placeBitmapFont(const Attributes& holder) {
    const std::string atlas = holder.text("font_atlas");
    const std::string frame = holder.text("font_frame");
    if (atlas.empty() || frame.empty())
        return;
    if (engine::SpriteFrame* picture = atlas_cache::getSpriteFrame(atlas, frame))
        engine::Label::placeBitmapFont(holder.text("font", engine::defaultFont), picture);
}

void appendText(CustomRichText& label, const pugi::xml_node& holderElement, std::string_view written) {
    const Attributes holder(holderElement);
    // The label's own opacity is on its node, where an action can fade it.
    const int opacity = makesNode(holderElement) ? engine::opaque : holder.integer("opacity", engine::opaque);
    // Opacity has to lie between 0 and 255, since the cast keeps the low eight bits.
    auto* element = CustomRichElementText::create(
        0, holder.color("color"), static_cast<std::uint8_t>(opacity), textOf(holder, written),
        holder.text("font", engine::defaultFont), static_cast<float>(holder.integer("size", defaultFontSize)),
        holder.integer("max_characters", CustomRichElementText::noLimit));
    element->setGlyphScale(holder.number("scale_factor", 1));
    label.pushBackElement(element);
}

} // namespace

// Looks at direct children, so a label whose text lies solely inside child elements gives false.
bool ui::holdsOwnText(const pugi::xml_node& labelElement) {
    return labelElement.find_child(isText) || isBlankLabel(labelElement);
}

engine::Node* UIParserLabelDelegate::createNode(const pugi::xml_node& element) {
    const Attributes attributes(element);
    CustomRichText* label = CustomRichText::create();
    label->ignoreContentAdaptWithSize(false);
    label->setNoWrap(attributes.text("type") == "nowrap");
    label->setOutsideText(attributes.flag("outside_text"));
    if (attributes.has("max_width"))
        label->setMaxWidth(attributes.number("max_width"));
    // No text node will follow for a blank label, so it gets its one empty element here, with the
    // font, size and colour that a later text needs.
    if (isBlankLabel(element)) {
        placeBitmapFont(attributes);
        appendText(*label, element, "");
    }
    return label;
}

// The text node has no attributes, so they come from the element around it. An inline element
// without a builder makes no node: its text still reaches the label, in that element's own colour
// and size. Under another kind of node, `target` names the label to change, and without it the
// text is dropped.
void UIParserTextDelegate::constraintWithParent(const pugi::xml_node& element,
                                                const pugi::xml_node& parentElement, engine::Node* parentNode,
                                                engine::Node*) {
    const Attributes holder(parentElement);
    placeBitmapFont(holder);
    if (auto* label = dynamic_cast<CustomRichText*>(parentNode))
        return appendText(*label, parentElement, element.value());
    const std::string path = holder.text("target");
    if (auto* target = path.empty() ? nullptr : findTarget<CustomRichText>(parentNode, path))
        target->setString(holder.integer("index"), textOf(holder, element.value()));
}
