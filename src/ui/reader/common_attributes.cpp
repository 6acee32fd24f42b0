// The attributes that every tag understands.
#include "ui/reader/builders.h"

#include "ui/constraints/constraints.h"
#include "ui/reader/attributes.h"
#include "ui/widgets/layout.h"
#include "ui/widgets/rich_text.h"

#include <cstring>

using engine::Node;
using engine::RelativeAlign;
using engine::Widget;
using ui::Axis;

namespace {

/// One attribute, on its way to a node.
struct Setting {
    // References and a view into the XML, built anew for one handler call. A handler that keeps
    // the value beyond that call has to copy it, as `setName` does.
    UIParserDelegate& builder;
    std::string_view value;
    Node& node;
    const pugi::xml_node& element;

    bool flag() const { return ui::isTrue(value); }
    float number() const { return ui_parser_utils::toNumber(value); }
    int integer() const { return ui_parser_utils::toInteger(value); }
    UIParser& parser() const { return builder.parser(); }

    template <class T>
    T* as() const {
        return dynamic_cast<T*>(&node);
    }
    // Null for a node that is no widget, and for a widget whose parameter is absent or of another
    // kind. `T` may also be `CustomLayoutParamaterPadding`, which is no layout parameter itself:
    // the dynamic cast reaches it sideways through the `PaddedParameter` object.
    template <class T>
    T* parameter() const {
        return as<Widget>() ? dynamic_cast<T*>(as<Widget>()->layoutParameter()) : nullptr;
    }
};

std::vector<std::string> piecesOf(std::string_view text, char delimiter) {
    std::vector<std::string> pieces;
    ui_parser_utils::split(text, delimiter, pieces);
    return pieces;
}

// Size

/// The latest node that said "fill_parent", and for which dimensions.
engine::Weak<Node> _current_parse;
bool _current_parse_fill_width = false;
bool _current_parse_fill_height = false;

// Sends a single constraint once the same node has asked for both dimensions; one alone only sets
// its flag. With width and then height both "fill_parent", the first call sets the width flag and
// the second completes the pair. Another node starts again from two cleared flags.
void fillParent(const Setting& s, Axis axis) {
    if (_current_parse.get() != &s.node) {
        _current_parse = &s.node;
        _current_parse_fill_width = _current_parse_fill_height = false;
    }
    (axis == Axis::Width ? _current_parse_fill_width : _current_parse_fill_height) = true;
    if (_current_parse_fill_width && _current_parse_fill_height) {
        s.builder.constrain<UIConstraint_Resize_Fill_Parent_Width_Height>(&s.node);
        _current_parse = {};
    }
}

// The words go out as constraints ("fill_parent" by way of `fillParent`), while a plain number is
// applied at once. Any other text leaves the size as it was.
template <Axis axis>
void setLength(const Setting& s) {
    if (s.value == "match_parent") {
        s.builder.constrain<ui::MatchParent<axis>>(&s.node);
    } else if (s.value == "wrap_content") {
        s.builder.constrain<ui::WrapContent<axis>>(&s.node);
    } else if (s.value == "fill_parent") {
        fillParent(s, axis);
    } else if (ui_parser_utils::isNumber(s.value)) {
        // Starts from the current size so that the other dimension survives: width="120" on a 50
        // by 30 node gives 120 by 30.
        engine::Size size = s.node.contentSize();
        (axis == Axis::Width ? size.width : size.height) = s.number();
        s.node.setContentSize(size);
    }
}

void setWeightSum(const Setting& s) {
    if (auto* layout = s.as<CustomUILayout>()) {
        layout->setWeightSum(s.number());
        s.builder.constrain<UIConstraint_Weight_Sum>(layout);
    }
}

void setWeight(const Setting& s) {
    if (auto* data = s.as<CustomUIData>())
        data->setWeight(s.number());
}

void setResolution(const Setting& s) {
    if (s.value == "showall")
        s.builder.constrain<UIConstraint_Resize_ShowAll>(&s.node);
}

// Place

/// Gives a widget a padded parameter if it has none. True when there is then a number to add to it.
bool prepareSpacing(const Setting& s) {
    // `addMargin` and `addPadding` use the parameter without a null check, so it has to be in
    // place whenever this returns true. It is set even if the value turns out not to be a number,
    // and a parameter without padding is replaced, not extended.
    if (s.as<Widget>() && !s.parameter<CustomLayoutParamaterPadding>())
        s.as<Widget>()->setLayoutParameter(CustomRelativeLayoutParameter::create());
    return s.as<Widget>() && ui_parser_utils::isNumber(s.value);
}

// Adds to the margin already there instead of overwriting it: margin_left="5" on a left margin of
// 10 gives 15.
template <float engine::Margin::*side>
void addMargin(const Setting& s) {
    if (prepareSpacing(s))
        s.parameter<engine::LayoutParameter>()->margin.*side += s.number();
}

template <float UIPadding::*side>
void addPadding(const Setting& s) {
    if (prepareSpacing(s))
        s.parameter<CustomLayoutParamaterPadding>()->padding.*side += s.number();
}

// "center" means the axis across the parent's direction: `CenterHorizontal` in a vertical layout,
// `CenterVertical` in a layout of another type. Without a layout as parent it matches no word
// below and yields nothing, so `setAlign` keeps the old gravity.
std::optional<engine::Gravity> gravityOf(const Setting& s) {
    using enum engine::Gravity;
    const auto* parent = dynamic_cast<engine::Layout*>(s.node.parent());
    if (s.value == "center" && parent)
        return parent->layoutType() == engine::LayoutType::Vertical ? CenterHorizontal : CenterVertical;
    return ui::meaningOf<engine::Gravity>(
        s.value, {{"left", Left}, {"right", Right}, {"top", Top}, {"bottom", Bottom}});
}

const ui::Words<RelativeAlign> alignWords = {
    {"center", RelativeAlign::Center},
    {"top_left", RelativeAlign::TopLeft},
    {"top_center_horizontal", RelativeAlign::TopCenter},
    {"top_right", RelativeAlign::TopRight},
    {"left_center_vertical", RelativeAlign::LeftCenter},
    {"right_center_vertical", RelativeAlign::RightCenter},
    {"left_bottom", RelativeAlign::BottomLeft},
    {"bottom_center_horizontal", RelativeAlign::BottomCenter},
    {"right_bottom", RelativeAlign::BottomRight},
    {"location_above_left", RelativeAlign::AboveLeft},
    {"location_above_center", RelativeAlign::AboveCenter},
    {"location_above_right", RelativeAlign::AboveRight},
    {"location_left_of_top", RelativeAlign::LeftOfTop},
    {"location_left_of_center", RelativeAlign::LeftOfCenter},
    {"location_left_of_bottom", RelativeAlign::LeftOfBottom},
    {"location_right_of_top", RelativeAlign::RightOfTop},
    {"location_right_of_center", RelativeAlign::RightOfCenter},
    {"location_right_of_bottom", RelativeAlign::RightOfBottom},
    {"location_below_left", RelativeAlign::BelowLeft},
    {"location_below_center", RelativeAlign::BelowCenter},
    {"location_below_right", RelativeAlign::BelowRight},
};

// Which vocabulary applies depends on the parameter the node has at this moment: gravity words for
// a linear one, `alignWords` for a relative one. An unknown word keeps the present value, so
// "top_left" on a linear parameter changes nothing.
void setAlign(const Setting& s) {
    if (auto* linear = s.parameter<engine::LinearLayoutParameter>())
        linear->gravity = gravityOf(s).value_or(linear->gravity);
    else if (auto* relative = s.parameter<engine::RelativeLayoutParameter>())
        relative->align = ui::meaningOf(s.value, alignWords).value_or(relative->align);
}

void setName(const Setting& s) {
    s.node.setName(std::string(s.value));
    if (auto* relative = s.parameter<engine::RelativeLayoutParameter>())
        relative->name = s.value;
}

void setRelativeTo(const Setting& s) {
    if (auto* relative = s.parameter<engine::RelativeLayoutParameter>())
        relative->relativeTo = s.value;
}

void setRotation3D(const Setting& s) {
    // "30:45:60:5" loses its fourth piece and "30" gains two empty ones, so the three indexes
    // below are in range.
    std::vector<std::string> angles = piecesOf(s.value, ':');
    angles.resize(3);
    using ui_parser_utils::toNumber;
    s.node.setRotation3D({toNumber(angles[0]), toNumber(angles[1]), toNumber(angles[2])});
}

// Look and touch

void setColor(const Setting& s) {
    if (!s.as<CustomRichText>() || !ui::holdsOwnText(s.element))
        s.node.setColor(ui_parser_utils::convertColor(s.value));
}

/// Passes the attribute as a flag to a node of the right kind.
template <class T, auto setter>
void setFlag(const Setting& s) {
    if (T* node = s.as<T>())
        (node->*setter)(s.flag());
}

void setRender3D(const Setting& s) {
    // Only a true flag is passed on; false leaves the layout as it is.
    if (s.flag())
        setFlag<CustomUILayout, &CustomUILayout::setRenderAs3D>(s);
}

/// The parse's own delegate, or else its parent's.
CustomUITouchDelegate* findDelegate(UIParser& parser, std::string_view name) {
    // The search goes one parser up and no further. The result can be null, which `bindTouch`
    // checks.
    CustomUITouchDelegate* own = parser.getTouchDelegates().at(name);
    return own || !parser.getParentParser() ? own : parser.getParentParser()->getTouchDelegates().at(name);
}

void setTouchDelegate(const Setting& s) {
    auto* layout = s.as<CustomUILayout>();
    if (!layout)
        return;
    // An outermost parse has no parent to look in, so it creates a delegate under this name first.
    // A nested parse creates none here and relies on one registered with itself or its parent.
    if (!s.parser().getParentParser())
        s.parser().getTouchDelegates().insert(s.value, CustomUITouchDelegate::create(s.value));
    layout->setOnTouchDelegate(findDelegate(s.parser(), s.value));
}

void bindTouch(const Setting& s) {
    const auto* embedded = dynamic_cast<CustomUITouchDelegateComponent*>(
        s.node.component(CustomUITouchDelegateComponent::readerName));
    if (!embedded)
        return;
    // For "ok=confirm;close" the first pair makes the component's `ok` forward to the `confirm`
    // that `findDelegate` returns; the second has one name and is skipped. A pair is also skipped
    // if either delegate is not found.
    for (const std::string& pair : piecesOf(s.value, ';')) {
        const std::vector<std::string> names = piecesOf(pair, '=');
        if (names.size() < 2)
            continue;
        CustomUITouchDelegate* inner = embedded->delegates.at(names[0]);
        CustomUITouchDelegate* outer = findDelegate(s.parser(), names[1]);
        if (inner && outer)
            inner->setForward(outer);
    }
}

// Also decides what becomes a custom attribute, since `processCommonConstraint` stores just the
// names missing here. The empty handler for "controller" thus keeps that attribute from being
// stored on the node. Keys are views of string literals, which last for the whole program.
const std::unordered_map<std::string_view, void (*)(const Setting&)> _delegates = {
    {"width", setLength<Axis::Width>},
    {"height", setLength<Axis::Height>},
    {"weight_sum", setWeightSum},
    {"weight", setWeight},
    {"resolution", setResolution},

    {"margin_left", addMargin<&engine::Margin::left>},
    {"margin_right", addMargin<&engine::Margin::right>},
    {"margin_top", addMargin<&engine::Margin::top>},
    {"margin_bottom", addMargin<&engine::Margin::bottom>},
    {"padding_left", addPadding<&UIPadding::left>},
    {"padding_right", addPadding<&UIPadding::right>},
    {"padding_top", addPadding<&UIPadding::top>},
    {"padding_bottom", addPadding<&UIPadding::bottom>},
    {"align", setAlign},
    {"name", setName},
    {"relative_to", setRelativeTo},
    {"x", [](const Setting& s) { s.node.setPositionX(s.number()); }},
    {"y", [](const Setting& s) { s.node.setPositionY(s.number()); }},
    {"z", [](const Setting& s) { s.node.setDepth(s.number()); }},
    {"anchor-x",
     [](const Setting& s) {
         s.node.setAnchor({s.number(), s.node.anchor().y});
     }},
    {"anchor-y",
     [](const Setting& s) {
         s.node.setAnchor({s.node.anchor().x, s.number()});
     }},
    {"globalZ", [](const Setting& s) { s.node.setGlobalZ(s.number()); }},
    {"local_z", [](const Setting& s) { s.node.setLocalZ(s.integer()); }},

    {"scale", [](const Setting& s) { s.node.setScale(s.number()); }},
    {"scale_x", [](const Setting& s) { s.node.setScaleX(s.number()); }},
    {"scale_y", [](const Setting& s) { s.node.setScaleY(s.number()); }},
    {"rotate", [](const Setting& s) { s.node.setRotation(s.number()); }},
    {"rotation_3d", setRotation3D},
    {"render3D", setRender3D},
    {"flip_x", setFlag<Widget, &Widget::setFlippedX>},
    {"flip_y", setFlag<Widget, &Widget::setFlippedY>},

    {"visible", setFlag<Node, &Node::setVisible>},
    {"color", setColor},
    {"opacity", [](const Setting& s) { s.node.setOpacity(static_cast<std::uint8_t>(s.integer())); }},
    {"cascade_opacity", setFlag<Node, &Node::setCascadeOpacity>},
    {"cascade_color", setFlag<Node, &Node::setCascadeColor>},
    {"clip", setFlag<engine::Layout, &engine::Layout::setClipping>},

    {"touch", setFlag<Widget, &Widget::setTouchEnabled>},
    {"swallow", setFlag<CustomUILayout, &CustomUILayout::setNeedSwallow>},
    {"touchdelegate", setTouchDelegate},
    {"bindtouch", bindTouch},

    {"hashkey", [](const Setting& s) { s.parser().getHasNodes().insert(s.value, &s.node); }},
    {"clonekey", [](const Setting& s) { s.parser().getHashXmlNodes().emplace(s.value, s.element); }},
    {"controller", [](const Setting&) {}},
};

} // namespace

// Handlers run in the order in which the attributes are written, and some depend on it: "align"
// works on the layout parameter that an earlier margin or padding may just have created.
void UIParserDelegate::processCommonConstraint(const pugi::xml_node& element, Node* node) {
    if (!node)
        return;
    auto* data = dynamic_cast<CustomUIData*>(node);
    if (data) {
        // The first pass measures all attributes, handled ones included, so the reservation is an
        // upper bound. For name="ok" tag="7" it is 2 attributes and 10 bytes, though only `tag` is
        // kept. Terminating zeros are not counted.
        size_t count = 0, bytes = 0;
        for (const pugi::xml_attribute& attribute : element.attributes()) {
            ++count;
            bytes += std::strlen(attribute.name()) + std::strlen(attribute.value());
        }
        data->reserveCustomAttributes(count, bytes);
    }
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        // A name missing from the table is dropped if the node has no `CustomUIData`.
        if (const auto handler = _delegates.find(attribute.name()); handler != _delegates.end())
            handler->second({*this, attribute.value(), *node, element});
        else if (data)
            data->setCustomAttribute(attribute.name(), attribute.value());
    }
}
