/*
 * Turns layout files and templates into node trees. Each parse makes a parser, which walks the XML
 * depth first, lets a builder per tag make and constrain nodes, and then ties itself to the root
 * in `finish`. Builders may parse further files on the way, so parsers nest, and `openFiles` tells
 * the outermost file from the embedded ones. Constraints gather in the parser's manager during the
 * walk and move to the root at the end.
 */
#include "ui/ui_parser.h"

#include "platform/engine/core/log.h"
#include "platform/engine/loop/main_loop.h"
#include "ui/constraints/constraint_manager.h"
#include "ui/prepared_layouts.h"
#include "ui/reader/builders.h"
#include "ui/reader/layout_file.h"
#include "ui/widgets/layout.h"

#include <algorithm>

namespace {

// One above the outermost elements, which thus have depth 0, like the element of a template.
constexpr int documentDepth = -1;

/// The files that are being built, the outermost first.
std::vector<std::string> openFiles;

template <class Builder>
engine::Ptr<UIParserDelegate> makeBuilder(UIParser* parser) {
    return engine::make<Builder>(parser);
}

// Text nodes have an empty name in pugixml, so the empty tag leads to the text builder. A tag that
// is not listed makes no node, but its children are still walked.
const std::map<std::string_view, engine::Ptr<UIParserDelegate> (*)(UIParser*)> builderMakers{
    {"img", makeBuilder<UIParserImgDelegate>},
    {"layout", makeBuilder<UIParserLayoutDelegate>},
    {"label", makeBuilder<UIParserLabelDelegate>},
    {"button", makeBuilder<UIParserButtonDelegate>},
    {"group", makeBuilder<UIParserButtonDelegate>},
    {"listview", makeBuilder<UIParserListViewDelegate>},
    {"pageview", makeBuilder<UIParserPageViewDelegate>},
    {"spine", makeBuilder<UIParserSpineDelegate>},
    {"", makeBuilder<UIParserTextDelegate>},
    {"action", makeBuilder<UIParserActionDelegate>},
    {"touchdelegate", makeBuilder<UIParserTouchDelegateDelegate>},
    {"textfield", makeBuilder<UIParserTextFieldDelegate>},
    {"changetexture", makeBuilder<UIParserChangeTextureDelegate>},
    {"changepreserve", makeBuilder<UIParser_Change_Preserve_Atlas_Delegate>},
};

/// Takes the list by value, because a callback may add to it.
template <class Callbacks, class... Args>
void callEach(Callbacks callbacks, const Args&... args) {
    for (const auto& callback : callbacks)
        callback(args...);
}

/// What a walk of the element tells its callback.
void tell(UIParserCallback& callback, pugi::xml_node element, int depth) {
    // The same limit as in `walk`, so that a prepared view reports the same elements as one that
    // is built.
    if (depth > layout_file::maxDepth)
        return;
    callback.begin_parse_node(element);
    for (const pugi::xml_node& child : element.children())
        tell(callback, child, depth + 1);
    callback.end_parse_node(element);
}

void attach(engine::Node* node, engine::Node* parent) {
    if (auto* widget = dynamic_cast<CustomUIInterface*>(parent))
        widget->attach_node(node);
    else
        parent->addChild(node);
}

} // namespace

// Never destroyed, so that views released while the process exits can still reach it.
UIParser::Managers& UIParser::__totalManagers = *new Managers;

UIParser::UIParser() : templates_(std::make_unique<Templates>()) {}

UIParser::~UIParser() = default;

UIParser* UIParser::create() {
    return engine::createAndInit<UIParser>();
}

bool UIParser::init() {
    ui_parser_custom::ui_parser_manager_update::require();
    return true;
}

engine::Node* UIParser::parse(const std::string& file, UIParser* parent, UIParserCallback* callback) {
    // A file embedded in one that is being built skips this, and so does the lookup of a prepared
    // view when there is a parent. A prepared view needs no walk, so the callback is told of the
    // elements separately.
    if (openFiles.empty()) {
        prepared_layouts::noteFile(file);
        if (engine::Node* prepared = parent ? nullptr : prepared_layouts::take(file)) {
            if (callback)
                tell(*callback, layout_file::load(file), documentDepth);
            return prepared;
        }
    }
    UIParser* parser = prepare(parent, callback, file);
    parser->currentFile_ = file;
    // If A embeds B and B embeds A, the second A is not walked, and `finish` gives it an empty
    // layout. Without this the parsing would not end.
    if (std::ranges::find(openFiles, file) != openFiles.end()) {
        engine::log::warning("Layout {} embeds itself", file);
    } else {
        openFiles.push_back(file);
        parser->walk(layout_file::load(file), nullptr, documentDepth);
        openFiles.pop_back();
    }
    return parser->finish();
}

// The element itself is at depth 0, as there is no document node above it. It is not entered in
// `openFiles`, so with no file open, a style inside it counts as outermost.
engine::Node* UIParser::parse(const pugi::xml_node& element, UIParser* parent, UIParserCallback* callback) {
    UIParser* parser = prepare(parent, callback,
                               fmt::format("{} (template \"{}\")", layout_file::nameOf(element),
                                           element.attribute("clonekey").value()));
    parser->walk(element, nullptr, 0);
    return parser->finish();
}

void UIParser::refreshAllViewConstraint(int passes) {
    auto* updater = ui_parser_custom::_instance_manager_update;
    if (!updater || !engine::mainLoop().scene())
        return;
    // Constraints can change sizes that the next layout has to take up, and that layout can move
    // what the constraints depend on, hence several passes. The update gets a time step of 0, so
    // no time passes.
    for (int pass = 0; pass < passes; ++pass) {
        engine::mainLoop().layOutScene();
        updater->update(0);
    }
}

UIParser::Templates& UIParser::getHashXmlNodes() {
    return *templates_;
}

// Objects that are not constraints are ignored.
void UIParser::listen(Observer*, engine::Object* data) {
    auto* constraint = dynamic_cast<UIConstraint*>(data);
    if (constraint && constraints_)
        constraints_->pushConstraint(constraint);
}

void UIParser::editBoxEditingDidBegin(engine::EditBox* box) {
    callEach(beginCallbacks_, box);
}

void UIParser::editBoxEditingDidEnd(engine::EditBox* box) {
    callEach(endCallbacks_, box);
}

void UIParser::editBoxReturn(engine::EditBox* box) {
    callEach(returnCallbacks_, box);
}

void UIParser::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    // A copy: `text` may be the box's own, which a callback may change.
    callEach(textCallbacks_, box, std::string(text));
}

UIParser* UIParser::prepare(UIParser* parent, UIParserCallback* callback, std::string description) {
    UIParser* parser = create();
    parser->parent_ = parent;
    parser->callback_ = callback;
    parser->description_ = std::move(description);
    // Made before the walk, so that `listen` has a place for constraints while the elements are
    // built.
    parser->constraints_ = UIConstraintManager::create(UIConstraintManager::readerName);
    return parser;
}

void UIParser::walk(pugi::xml_node element, engine::Node* parentNode, int depth) {
    if (depth > layout_file::maxDepth) {
        engine::log::warning("Layout {} is nested too deeply", description_);
        return;
    }
    if (callback_)
        callback_->begin_parse_node(element);
    engine::Node* node = start_parse_node(element, parentNode, depth);
    // Children of an element without a node go to the nearest node above, so such an element is
    // transparent to the tree.
    for (const pugi::xml_node& child : element.children())
        walk(child, node ? node : parentNode, depth + 1);
    if (callback_)
        callback_->end_parse_node(element);
}

// Made when their tag first occurs: every row and style has a parser of its own, and needs few of them.
UIParserDelegate* UIParser::builderFor(std::string_view tag) {
    const auto maker = builderMakers.find(tag);
    if (maker == builderMakers.end())
        return nullptr;
    auto& builder = builders_[maker->first];
    if (!builder)
        builder = maker->second(this);
    return builder;
}

engine::Node* UIParser::start_parse_node(const pugi::xml_node& element, engine::Node* parentNode, int depth) {
    UIParserDelegate* builder = builderFor(element.name());
    if (!builder)
        return nullptr;

    // Below an outermost element that made no node, the first node stands in as the root.
    if (!parentNode && depth > 0)
        parentNode = root_;

    // The order matters: the node is made, then attached, then constrained, so that constraints
    // find it in its place under the parent.
    engine::Node* node = builder->createNode(element);
    if (parentNode) {
        if (node)
            attach(node, parentNode);
        builder->constraintWithParent(element, element.parent(), parentNode, node);
    } else if (node) {
        root_ = node;
    }
    builder->processCommonConstraint(element, node);
    return node;
}

engine::Node* UIParser::finish() {
    // A layout that made no node, as when its file is missing, still gives an empty one, so
    // callers get a node in either case.
    engine::Node* root = root_ ? root_.get() : CustomUILayout::create();
    // From here on the root owns the parser, which must not hold it in turn.
    root->keepForFrame();
    root_ = nullptr;
    nodes_.stopHolding(root);
    builders_.clear();
    callback_ = nullptr;

    // A root made by a style went through its own `finish` and has a manager already. The
    // constraints gathered here move into that one, and it is not added, scheduled or listed a
    // second time. A fresh root gets the manager and the touch delegates as components.
    if (auto* ofStyle =
            dynamic_cast<UIConstraintManager*>(root->component(UIConstraintManager::readerName))) {
        ofStyle->takeConstraintsOf(*constraints_.get());
        constraints_ = ofStyle;
    } else {
        auto* component = CustomUITouchDelegateComponent::create(CustomUITouchDelegateComponent::readerName);
        component->delegates = touchDelegates_;
        root->addComponent(constraints_.get());
        root->addComponent(component);
        root->scheduleUpdate();
        __totalManagers.emplace_back(constraints_.get());
    }
    // A root that is a style has the style's parser already, and that one stays the view's.
    if (auto* data = dynamic_cast<CustomUIData*>(root))
        data->addCustomUIData(this);
    return root;
}
