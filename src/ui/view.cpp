/*
 * Finds what a controller names in its view, and opens and closes controllers together with their
 * views. Nodes, templates and touch delegates are resolved by `askParsers`, which goes through the
 * parsers attached to the view's root, while custom attributes are read from the node itself.
 * Opening puts the view into the tree before the refresh; closing takes the view out before its
 * controller leaves.
 */
#include "ui/view.h"

#include "app/app_function.h"
#include "platform/engine/core/log.h"
#include "ui/dismantle.h"
#include "ui/ui_parser.h"
#include "ui/widgets.h"

#include <pugixml.hpp>

namespace ui {
namespace {

/// The first answer of the view's parsers. It has more than one when its root is an embedded style.
template <class Ask>
auto askParsers(View view, Ask ask) -> std::invoke_result_t<Ask, UIParser&> {
    // A null node fails this cast too, so a view without a node answers null. Attached objects
    // that are not parsers are passed over, and a parser that answers null lets the next one be
    // asked.
    if (const auto* data = dynamic_cast<CustomUIData*>(view.node)) {
        for (engine::Object* attached : data->getCustomUIData()) {
            auto* parser = dynamic_cast<UIParser*>(attached);
            if (const auto answer = parser ? ask(*parser) : nullptr)
                return answer;
        }
    }
    return nullptr;
}

/// The layout that the node is the root or a member of.
std::string layoutOf(engine::Node* node) {
    for (engine::Node* above = node; above; above = above->parent()) {
        if (const UIParser* parser = ui_parser_utils::getParserOfView(above))
            return parser->describe();
    }
    return "(none)";
}

void warnOfMissing(View view, std::string_view what, std::string_view key) {
    engine::log::warning("Layout {} has no {} \"{}\"", layoutOf(view.node), what, key);
}

UIParser* parserWithTemplate(View view, const std::string& key) {
    // Gives the parser and not the template, since `build` also needs it as the source of shared
    // delegates.
    return askParsers(
        view, [&](UIParser& parser) { return parser.getHashXmlNodes().contains(key) ? &parser : nullptr; });
}

engine::Node* build(View view, const std::string& key, bool sharesDelegates) {
    UIParser* parser = parserWithTemplate(view, key);
    if (parser)
        return UIParser::parse(parser->getHashXmlNodes().at(key), sharesDelegates ? parser : nullptr);
    warnOfMissing(view, "template", key);
    return CustomUILayout::create();
}

CustomRichText* labelOf(engine::Node* node) {
    auto* label = dynamic_cast<CustomRichText*>(node);
    return label ? label : findOptional<CustomRichText>(node, "text");
}

/// The edit box under the key, with the parser that hears of it; nulls when there is none.
std::pair<engine::EditBox*, UIParser*> editBoxOf(View view, std::string_view key) {
    // The last slash splits the key: "a/b/c" looks for "c" inside "a/b". If that style is missing,
    // `find` warns and its spare has no parser, so the box is warned of as well.
    if (const size_t slash = key.rfind('/'); slash != key.npos)
        return editBoxOf(find(view, key.substr(0, slash)), key.substr(slash + 1));
    // A node of another kind under the key gives null here, so the search goes on to the next
    // parser.
    const auto boxIn = [&](UIParser& parser) {
        return dynamic_cast<engine::EditBox*>(parser.getHasNodes().at(key));
    };
    if (UIParser* parser = askParsers(view, [&](UIParser& each) { return boxIn(each) ? &each : nullptr; }))
        return {boxIn(*parser), parser};
    warnOfMissing(view, "edit box", key);
    return {};
}

// Lists a controller before its sub-controllers, all the way down, and keeps them alive while the
// list lasts.
void holdSubtree(Controller* controller, std::vector<engine::Ptr<Controller>>& held) {
    held.emplace_back(controller);
    for (const auto& child : controller->getSubControllers())
        holdSubtree(child, held);
}

} // namespace

engine::Node* load(const std::string& file, UIParserCallback* callback) {
    return UIParser::parse(file, nullptr, callback);
}

engine::Node* buildRow(View view, std::string_view templateKey) {
    return build(view, std::string(templateKey), true);
}

engine::Node* buildCopy(View view, std::string_view templateKey) {
    return build(view, std::string(templateKey), false);
}

bool hasDelegate(View view, std::string_view delegate) {
    return askParsers(view, [&](UIParser& parser) { return parser.getTouchDelegates().at(delegate); }) !=
           nullptr;
}

void refresh(int passes) {
    UIParser::refreshAllViewConstraint(passes);
}

engine::Node* detail::lookUp(View view, std::string_view key) {
    // Splits at the first slash, so "a/b/c" finds "a", then "b/c" inside it. A missing "a" becomes
    // a view without a node, for which the rest of the key gives null.
    if (const size_t slash = key.find('/'); slash != key.npos)
        return lookUp(lookUp(view, key.substr(0, slash)), key.substr(slash + 1));
    return askParsers(view, [&](UIParser& parser) { return parser.getHasNodes().at(key); });
}

void detail::warnOfMissingNode(View view, std::string_view key) {
    // Looks again without the type, to tell a node of the wrong class from none at all.
    warnOfMissing(view, lookUp(view, key) ? "node of the expected kind under" : "node", key);
}

void setVisible(View view, std::string_view key, bool visible) {
    find(view, key)->setVisible(visible);
}

void setText(View view, std::string_view key, std::string_view text) {
    engine::Node* node = findOptional(view, key);
    if (CustomRichText* label = labelOf(node))
        label->setString(0, text);
    else if (auto* box = dynamic_cast<CustomUIEditBox*>(node))
        box->setString(text);
    else
        warnOfMissing(view, "label", key);
}

void setFittedText(View view, std::string_view key, std::string_view text) {
    auto* label = find<CustomRichText>(view, key);
    label->setString(0, text);
    const float room = number(label, "fit_width");
    // A width of 200 with room for 150 gives 0.75. Text that fits sets 1, which undoes the scale
    // left by a longer one.
    label->setScale(label->width() > room ? room / label->width() : 1);
}

std::string text(View view, std::string_view key) {
    engine::Node* node = findOptional(view, key);
    if (const CustomRichText* label = labelOf(node))
        return label->getString();
    if (const auto* box = dynamic_cast<CustomUIEditBox*>(node))
        return box->getString();
    warnOfMissing(view, "label", key);
    return {};
}

bool hasAttribute(View node, std::string_view name) {
    const auto* data = dynamic_cast<CustomUIData*>(node.node);
    // `attribute` dereferences the same cast unchecked, and may do so only because this gave true.
    return data && data->hasCustomAttribute(name);
}

std::string attribute(View node, std::string_view name) {
    if (!hasAttribute(node, name))
        warnOfMissing(node, "attribute", name);
    // After the warning the empty fallback is returned, which `number` reads as 0.
    return attribute(node, name, "");
}

std::string attribute(View node, std::string_view name, std::string_view fallback) {
    return hasAttribute(node, name) ? *dynamic_cast<CustomUIData*>(node.node)->getCustomAttribute(name)
                                    : std::string(fallback);
}

float number(View node, std::string_view name) {
    return ui_parser_utils::toNumber(attribute(node, name));
}

float number(View node, std::string_view name, float fallback) {
    return hasAttribute(node, name) ? number(node, name) : fallback;
}

void detail::bindTouch(const engine::Object* owner, View view, std::string_view name, TouchHandler handler) {
    if (auto* delegate =
            askParsers(view, [&](UIParser& parser) { return parser.getTouchDelegates().at(name); }))
        delegate->setCallback(engine::whileAlive(owner, std::move(handler)));
    else
        warnOfMissing(view, "touch delegate", name);
}

void onReturn(Controller* owner, std::string_view key, std::function<void()> handler) {
    const auto [box, parser] = editBoxOf(owner, key);
    if (!box)
        return;
    // The parser's list serves every edit box of its tree, so the handler has to compare the
    // sender. `box` is only compared, never dereferenced. Adding does not replace: a second
    // binding runs as well.
    parser->getEditBoxDelegates().push_back(
        engine::whileAlive(owner, [box = box, handler](engine::EditBox* sender) {
            if (sender == box)
                handler();
        }));
}

void onTextChanged(Controller* owner, std::string_view key, std::function<void(const std::string&)> handler) {
    const auto [box, parser] = editBoxOf(owner, key);
    if (!box)
        return;
    parser->getEditBoxTextChangedDelegates().push_back(
        engine::whileAlive(owner, [box = box, handler](engine::EditBox* sender, const std::string& text) {
            if (sender == box)
                handler(text);
        }));
}

void attach(Controller* parent, Controller* child, engine::Node* container) {
    if (!parent || !child)
        return;
    parent->addSubController(child);
    if (engine::Node* host = container ? container : parent->getView())
        host->addChild(child->getView());
}

void openPopup(Controller* host, Controller* popup) {
    // The view has to be in the running scene before `refresh`, which lays out that scene.
    attach(host, popup);
    refresh();
}

void closeView(Controller* controller) {
    engine::Node* view = controller ? controller->getView() : nullptr;
    if (!view)
        return;
    // The handler that closes the view may still use its nodes.
    view->keepForFrame();
    app_function::destroyTree(view);
    view->removeFromParent();
    // The qualified call runs the base version even where a subclass overrides `setView`.
    controller->Controller::setView(nullptr);
}

void close(Controller* controller) {
    closeView(controller);
    if (controller)
        controller->removeSelf(true);
}

void closeScreen(Controller* screen) {
    engine::Node* view = screen ? screen->getView() : nullptr;
    if (!view) {
        close(screen);
        return;
    }
    std::vector<engine::Ptr<Controller>> controllers;
    // Collected while the sub-controllers are still attached. These references keep the
    // controllers, and `trees` the view, from being freed by the removals below.
    holdSubtree(screen, controllers);
    std::vector<engine::Ptr<engine::Node>> trees{view};
    view->removeFromParent();
    screen->Controller::setView(nullptr);
    screen->removeSelf(true);
    dismantleLater(std::move(trees), std::move(controllers));
}

void swapScreen(Controller* current, Controller* next) {
    if (!current || !next)
        return;
    // The parent is read while `current` is still in the tree, and the new screen is in place
    // before the old one leaves.
    openPopup(current->getParent(), next);
    closeScreen(current);
}

} // namespace ui
