/*
 * Builds engine actions from XML and starts them at once or on a touch. `constraintWithParent`
 * collects the action descriptions inside an element, registers each built action under a name in
 * the shared `ParserAction` registry, and picks the trigger by the parent element's tag.
 * `UIParserActionData::inside` and `parse` call each other, so nested actions are built before the
 * one that contains them. Triggers keep the name and look the action up when they fire, so it must
 * be registered first.
 */
#include "ui/reader/declared_actions.h"

#include "platform/engine/actions/actions.h"
#include "ui/reader/attributes.h"
#include "ui/reader/builders.h"
#include "ui/reader/layout_file.h"
#include "ui/widgets/layout.h"

#include <fmt/format.h>

#include <sstream>

namespace act = engine::act;
using engine::Action;
using engine::TouchPhase;

namespace {

constexpr float moveByEaseRate = 1.5f;

/// What an action is made from.
struct Recipe : ui::Attributes {
    std::vector<Action> children;

    float time() const { return number("time"); }
    float x() const { return number("x"); }
    float y() const { return number("y"); }
};

Action UIParserActionShow(const Recipe&) {
    return act::show();
}

Action UIParserActionHide(const Recipe&) {
    return act::hide();
}

Action UIParserActionFadeIn(const Recipe& r) {
    return act::fadeIn(r.time());
}

Action UIParserActionFadeOut(const Recipe& r) {
    return act::fadeOut(r.time());
}

Action UIParserActionFadeTo(const Recipe& r) {
    // The cast keeps the low eight bits: 255 stays 255, 256 becomes 0.
    return act::fadeTo(r.time(), static_cast<std::uint8_t>(r.integer("to")));
}

Action UIParserActionMoveTo(const Recipe& r) {
    return act::moveTo(r.time(), {r.x(), r.y()});
}

Action UIParserActionMoveBy(const Recipe& r) {
    return act::easeInOut(act::moveBy(r.time(), {r.x(), r.y()}), moveByEaseRate);
}

Action UIParserActionScaleTo(const Recipe& r) {
    const Action scale = act::scaleTo(r.time(), r.x(), r.y());
    return r.text("ease") == "backout" ? act::easeBackOut(scale) : scale;
}

Action UIParserActionScaleBy(const Recipe& r) {
    return act::scaleBy(r.time(), r.x(), r.y());
}

Action UIParserActionRotateTo(const Recipe& r) {
    return act::rotateTo(r.time(), r.number("r"));
}

Action UIParserActionRotateBy(const Recipe& r) {
    return act::rotateBy(r.time(), r.number("r"));
}

Action UIParserActionTintTo(const Recipe& r) {
    return act::tintTo(r.time(), r.color("color"));
}

Action UIParserActionDelayTime(const Recipe& r) {
    return act::delay(r.time());
}

Action UIParserActionSequence(const Recipe& r) {
    return act::sequence(r.children);
}

Action UIParserActionSpawn(const Recipe& r) {
    return act::together(r.children);
}

Action UIParserActionRepeatForever(const Recipe& r) {
    // `back` needs a non-empty list, so without children the result is an empty action. Of several
    // children the last is repeated and the others are ignored; a run of steps needs a "sequence"
    // around it.
    return r.children.empty() ? Action() : act::forever(r.children.back());
}

// Serves as the list of action tags too: `inside` collects an element when its name is here, so
// the `at` in `parse` finds a maker for whatever `inside` returned.
const std::unordered_map<std::string_view, Action (*)(const Recipe&)> makers = {
    {"show", UIParserActionShow},         {"hide", UIParserActionHide},
    {"fadein", UIParserActionFadeIn},     {"fadeout", UIParserActionFadeOut},
    {"fadeto", UIParserActionFadeTo},     {"moveto", UIParserActionMoveTo},
    {"moveby", UIParserActionMoveBy},     {"scaleto", UIParserActionScaleTo},
    {"scaleby", UIParserActionScaleBy},   {"rotateto", UIParserActionRotateTo},
    {"rotateby", UIParserActionRotateBy}, {"tintto", UIParserActionTintTo},
    {"delay", UIParserActionDelayTime},   {"sequence", UIParserActionSequence},
    {"spawn", UIParserActionSpawn},       {"repeatforever", UIParserActionRepeatForever},
};

std::optional<TouchPhase> phaseOf(std::string_view trigger) {
    return ui::meaningOf<TouchPhase>(trigger, {{"touchbegan", TouchPhase::Began},
                                               {"touchmove", TouchPhase::Moved},
                                               {"touchend", TouchPhase::Ended},
                                               {"touchcancel", TouchPhase::Cancelled}});
}

// The target is looked up when the trigger fires, not when the action is built; if the path leads
// nowhere, nothing runs.
void run(engine::Node* trigger, std::string_view id, const std::string& name) {
    if (engine::Node* node = ui_parser_utils::followPath(trigger, id))
        node->runAction(ParserAction::getInstance()->getAction(name));
}

} // namespace

// Does not enter an action element, whose own children are found by its `parse`; other elements
// are looked through. If a sequence holds a wrapper with a delay, and then a show, its children
// are the delay and the show. The depth carries on through `parse`: counting from 0, the sequence
// gets 1, the delay 3 and the show 2. Elements past the limit are left out.
std::vector<UIParserActionData> UIParserActionData::inside(const pugi::xml_node& element, int depth) {
    std::vector<UIParserActionData> found;
    if (depth > layout_file::maxDepth)
        return found;
    for (const pugi::xml_node& child : element.children()) {
        if (makers.contains(child.name())) {
            found.push_back({child, depth + 1});
        } else {
            const auto deeper = inside(child, depth + 1);
            found.insert(found.end(), deeper.begin(), deeper.end());
        }
    }
    return found;
}

Action UIParserActionData::parse() const {
    Recipe recipe{ui::Attributes(element_)};
    for (const UIParserActionData& child : inside(element_, depth_))
        recipe.children.push_back(child.parse());
    return makers.at(element_.name())(recipe);
}

std::string UIParserActionData::source() const {
    std::ostringstream out;
    element_.print(out, "", pugi::format_raw);
    return out.str();
}

ParserAction* ParserAction::getInstance() {
    static auto* instance = new ParserAction;
    return instance;
}

Action ParserAction::getAction(const std::string& name) const {
    const auto found = actions_.find(name);
    return found == actions_.end() ? Action() : found->second;
}

void UIParserActionDelegate::constraintWithParent(const pugi::xml_node& element,
                                                  const pugi::xml_node& parentElement,
                                                  engine::Node* parentNode, engine::Node*) {
    const std::string id = ui::Attributes(element).text("id");
    const std::string_view trigger = parentElement.name();
    const std::string& file = parser().getCurrentFile();
    ParserAction& registry = *ParserAction::getInstance();

    for (const UIParserActionData& description : UIParserActionData::inside(element)) {
        // A template has no file to be named after. Named by what they do, its actions are shared by its
        // copies and never mistaken for another template's.
        const std::string name = file.empty() ? "_" + description.source()
                                              : fmt::format("{}_{}", file, parser().nextActionNumber());
        // The first description under a name stays, so a second template copy with identical
        // markup reuses the action without building it again.
        if (!registry.hasAction(name))
            registry.setAction(name, description.parse());

        auto* layout = dynamic_cast<CustomUILayout*>(parentNode);
        // The lambda copies `id` and `name` because both locals are gone when a touch arrives.
        // With a touch trigger on a node that is no `CustomUILayout`, the action is registered but
        // attached to nothing.
        if (const auto phase = phaseOf(trigger); phase && layout)
            layout->addTouchAction(*phase, [id, name](engine::Node* touched) { run(touched, id, name); });
        else if (trigger == "runaction")
            run(parentNode, id, name);
    }
}
