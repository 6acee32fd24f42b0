// The tags that make pictures, containers and input lines, and those that change a picture.
#include "ui/reader/builders.h"

#include "app/atlas_cache.h"
#include "platform/engine/core/log.h"
#include "platform/engine/core/random.h"
#include "platform/engine/render/sprite.h"
#include "ui/constraints/constraints.h"
#include "ui/reader/attributes.h"
#include "ui/widgets.h"

using engine::Direction;
using engine::Node;
using ui::Attributes;

namespace {

// The longest wait before a spine's animation starts when no `delay` is written. The real wait is
// a random share of it: a draw of 0.4 gives 0.06.
constexpr float defaultSpineDelay = 0.15f;
constexpr std::string_view spineWaitJob = "wait_effect";

constexpr engine::Size fieldSize{1000, 100};
constexpr std::string_view fieldBackground = "data/primitive/border_stroke_100x100.png";
// Read as x, y, width and height, like the caps below: the part from 20 to 40 on both axes
// stretches, and the border around it keeps its thickness.
constexpr engine::Rect fieldCaps{20, 20, 20, 20};

/// A frame of an atlas, as two attributes name it.
struct FrameName {
    // The prefix goes before both names, so "clip_" reads `clip_atlas` and `clip_frame`, and one
    // element can name both a picture and a clipping shape.
    explicit FrameName(const Attributes& attributes, const std::string& prefix = {})
        : atlas(attributes.text(prefix + "atlas")), frame(attributes.text(prefix + "frame")) {}

    // An atlas without a frame, or a frame without an atlas, counts as no name, and the callers
    // then turn to a plain file or leave the picture alone.
    explicit operator bool() const { return !atlas.empty() && !frame.empty(); }
    engine::SpriteFrame* load() const { return atlas_cache::getSpriteFrame(atlas, frame); }

    std::string atlas;
    std::string frame;
};

/// Despite their names, the four attributes are the x, y, width and height of the part that stretches.
void applyCaps(CustomUIImageView& view, const Attributes& attributes, const std::string& prefix = {}) {
    // Presence decides, not the value: caps written as zeros still switch the nine-patch on, and a
    // single attribute is enough. With none of the four the view stays as it was.
    bool given = false;
    const auto read = [&](const char* name) {
        given = given || attributes.has(prefix + name);
        return attributes.number(prefix + name);
    };
    const engine::Rect caps{read("cap_left"), read("cap_top"), read("cap_right"), read("cap_bottom")};
    if (given) {
        view.setNinePatch(true);
        view.setCaps(caps);
    }
}

void applyOpaqueInset(CustomUIImageView& view, const Attributes& attributes) {
    view.sprite()->setOpaqueInset({attributes.number("opaque_inset_x"), attributes.number("opaque_inset_y")});
}

void applyBlend(CustomUIImageView& view, const Attributes& attributes) {
    using enum engine::Blend;
    if (const auto blend =
            attributes.word<engine::Blend>("blend", {{"alpha_premultiplied", Premultiplied},
                                                     {"alpha_non_premultiplied", NonPremultiplied},
                                                     {"additive", Additive},
                                                     {"disable", Disabled}}))
        view.setBlendFunc(*blend);
}

// A frame wins over a file. With neither, the early return comes before `requireBackground`, so
// caps, inset and blend written without a picture have no effect.
void applyBackground(CustomUILayout& layout, const Attributes& attributes) {
    if (const FrameName name(attributes); name)
        layout.setCustomBackground(name.load());
    else if (attributes.has("background"))
        layout.setCustomBackground(attributes.text("background"));
    else
        return;
    applyCaps(*layout.requireBackground(), attributes);
    applyOpaqueInset(*layout.requireBackground(), attributes);
    applyBlend(*layout.requireBackground(), attributes);
}

// The shape is an image view of its own, set up from the `clip_` attributes and handed to the
// layout. A complete frame name wins over a file; with neither, the layout gets no clipping.
void applyClippingShape(CustomUILayout& layout, const Attributes& attributes) {
    const FrameName name(attributes, "clip_");
    const std::string file = attributes.text("clip_src");
    if (!name && file.empty())
        return;
    CustomUIImageView* shape = CustomUIImageView::create();
    shape->setSpriteFrame(name ? name.load() : engine::SpriteFrame::load(file));
    shape->setAnchor({attributes.number("clip_anchor_x", 0.5f), attributes.number("clip_anchor_y", 0.5f)});
    shape->setScale(attributes.number("clip_scale_x", 1), attributes.number("clip_scale_y", 1));
    shape->ignoreContentAdaptWithSize(false);
    applyCaps(*shape, attributes, "clip_");
    // The width decides for both: at 0 the shape's size is left alone, whatever `clip_height`
    // says.
    if (attributes.number("clip_width") != 0)
        shape->setContentSize({attributes.number("clip_width"), attributes.number("clip_height")});
    layout.setSpriteClipping(shape);
    layout.setAlphaThreshold(attributes.number("clip_alpha"));
}

// No `type` gives the default, while a `type` that `word` cannot match gives an empty result. The
// callers then set no direction, which is not the same as asking for the default.
std::optional<Direction> directionOf(const Attributes& attributes, Direction byDefault) {
    if (!attributes.has("type"))
        return byDefault;
    return attributes.word<Direction>(
        "type", {{"vertical", Direction::Vertical}, {"horizontal", Direction::Horizontal}});
}

void applyInputKind(CustomUIEditBox& box, const Attributes& attributes) {
    using engine::InputFlag;
    using engine::InputMode;
    if (const auto mode = attributes.word<InputMode>("inputmode", {{"any", InputMode::Any},
                                                                   {"email", InputMode::Email},
                                                                   {"numeric", InputMode::Numeric},
                                                                   {"phone", InputMode::Phone},
                                                                   {"url", InputMode::Url},
                                                                   {"decimal", InputMode::Decimal},
                                                                   {"singleline", InputMode::SingleLine}}))
        box.setInputMode(*mode);
    if (const auto flag = attributes.word<InputFlag>(
            "inputflag", {{"password", InputFlag::Password}, {"sentence", InputFlag::Sentence}}))
        box.setInputFlag(*flag);
}

} // namespace

void UIParserDelegate::warnOfMissingTarget(std::string_view path) const {
    engine::log::warning("Layout {} has no fitting target \"{}\"", parser_->describe(), path);
}

// A frame wins over `src`. With neither, the view is returned without a picture, which a later
// `changetexture` element can still give it.
Node* UIParserImgDelegate::createNode(const pugi::xml_node& element) {
    const Attributes attributes(element);
    CustomUIImageView* view = CustomUIImageView::create();
    view->setClipCircle(attributes.flag("clip_circle"));
    view->setPreserve(attributes.text("preserve_atlas"), attributes.text("preserve_frame"));
    if (const FrameName name(attributes); name)
        view->setSpriteFrame(name.load());
    else if (const std::string file = attributes.text("src"); !file.empty())
        view->setImage(file, true, false);
    view->ignoreContentAdaptWithSize(false);
    applyCaps(*view, attributes);
    applyBlend(*view, attributes);
    view->sprite()->setRound(attributes.flag("round"));
    view->sprite()->setHole(attributes.number("hole", 0));
    view->sprite()->setOpaque(attributes.flag("opaque"));
    applyOpaqueInset(*view, attributes);
    return view;
}

Node* UIParserLayoutDelegate::createNode(const pugi::xml_node& element) {
    using enum engine::LayoutType;
    const Attributes attributes(element);
    CustomUILayout* layout = CustomUILayout::create();
    layout->setAnchor(engine::centerAnchor);
    if (const auto type = attributes.word<engine::LayoutType>("type", {{"vertical", Vertical},
                                                                       {"horizontal", Horizontal},
                                                                       {"relative", Relative},
                                                                       {"absolute", Absolute}}))
        layout->setLayoutType(*type);
    applyBackground(*layout, attributes);
    applyClippingShape(*layout, attributes);
    return layout;
}

// The style is a file with a parser of its own, and its root becomes the node of this element, so
// child elements are attached inside it. Without `style` there is no node, and the children go to
// the nearest node above.
Node* UIParserButtonDelegate::createNode(const pugi::xml_node& element) {
    const Attributes attributes(element);
    return attributes.has("style") ? UIParser::parse(attributes.text("style")) : nullptr;
}

Node* UIParserListViewDelegate::createNode(const pugi::xml_node& element) {
    const Attributes attributes(element);
    CustomUIListView* list = CustomUIListView::create();
    list->setAnchor(engine::centerAnchor);
    list->setBounces(attributes.flag("bounce", true));
    // The resize constraint follows the direction: height for a vertical list, width for a
    // horizontal one. An empty result sets neither direction nor constraint.
    if (const auto direction = directionOf(attributes, Direction::Vertical)) {
        list->setDirection(*direction);
        if (direction == Direction::Vertical)
            constrain<UIConstraint_Resize_ListView_Height>(list);
        else
            constrain<UIConstraint_Resize_ListView_Width>(list);
    }
    return list;
}

Node* UIParserPageViewDelegate::createNode(const pugi::xml_node& element) {
    const Attributes attributes(element);
    CustomUIPageView* pages = CustomUIPageView::create();
    pages->setAnchor(engine::centerAnchor);
    if (const auto direction = directionOf(attributes, Direction::Horizontal))
        pages->setDirection(*direction);
    // Tested for presence, so that the widget keeps its own threshold when none is written.
    if (attributes.has("threshold"))
        pages->setScrollThreshold(attributes.number("threshold"));
    return pages;
}

Node* UIParserSpineDelegate::createNode(const pugi::xml_node& element) {
    const Attributes attributes(element);
    CustomUISpine* spine = CustomUISpine::create();
    spine->ignoreContentAdaptWithSize(false);
    const std::string json = attributes.text("json");
    const std::string atlas = attributes.text("atlas");
    if (!json.empty() && !atlas.empty())
        spine->setSpine(json, atlas, attributes.number("spine-scale", 1));

    const std::string animation = attributes.text("anim");
    if (animation.empty())
        return spine;
    // Each starts at its own moment, so that a row of them does not move in step.
    const float wait = engine::random::real(0, 1) * attributes.number("delay", defaultSpineDelay);
    // `animation` and `loop` are copied because `attributes` is gone when the job runs. The spine
    // is held as a bare pointer, so the job must not outlive it. With a `delay` of 2 and a draw of
    // 0.25 the start comes after 0.5.
    spine->scheduleOnce(spineWaitJob, wait, [spine, animation, loop = attributes.flag("loop", true)] {
        spine->setVisible(true);
        spine->run_anim(animation, loop);
    });
    return spine;
}

Node* UIParserTextFieldDelegate::createNode(const pugi::xml_node& element) {
    const Attributes attributes(element);
    auto* background = engine::create<engine::Sprite>(fieldBackground);
    background->setPatchCenter(fieldCaps);
    CustomUIEditBox* box = CustomUIEditBox::create(fieldSize, background);
    box->setReturnKey(engine::ReturnKey::Search);
    // The parser hears the box's events and passes them to its registered callbacks, so it must
    // live as long as the box. `UIParser::finish` hands the parser to the root.
    box->setDelegate(&parser());
    box->setPlaceholder(attributes.text("placeholder"));
    if (attributes.has("fontsize"))
        box->setFontSize(static_cast<float>(attributes.integer("fontsize")));
    if (attributes.has("fontcolor"))
        box->setFontColor(attributes.color("fontcolor"));
    if (attributes.has("placeholdercolor"))
        box->setPlaceholderColor(attributes.color("placeholdercolor"));
    applyInputKind(*box, attributes);
    return box;
}

// Makes no node, just an entry in the parser's registry. Of two elements with one name the first
// keeps it.
Node* UIParserTouchDelegateDelegate::createNode(const pugi::xml_node& element) {
    const std::string name = Attributes(element).text("name");
    parser().getTouchDelegates().insert(name, CustomUITouchDelegate::create(name));
    return nullptr;
}

// Changes a view that is already built. Elements are handled in document order, so the target has
// to stand earlier in the file.
void UIParserChangeTextureDelegate::constraintWithParent(const pugi::xml_node& element, const pugi::xml_node&,
                                                         Node* parentNode, Node*) {
    const Attributes attributes(element);
    auto* view = attributes.has("target")
                     ? findTarget<CustomUIImageView>(parentNode, attributes.text("target"))
                     : nullptr;
    if (!view)
        return;
    // Taken before the picture changes, as a new one may bring its own size; `keep_size` then puts
    // this one back.
    const engine::Size size = view->contentSize();
    // Here the file wins over the frame, the other way round from `img`.
    if (const std::string file = attributes.text("src"); !file.empty())
        view->loadTexture(file);
    else if (const FrameName name(attributes); name)
        view->setSpriteFrame(name.load());
    if (attributes.flag("keep_size"))
        view->setContentSize(size);
}

// Replaces what `img` reads from `preserve_atlas` and `preserve_frame`, but takes it from plain
// `atlas` and `frame`.
void UIParser_Change_Preserve_Atlas_Delegate::constraintWithParent(const pugi::xml_node& element,
                                                                   const pugi::xml_node&, Node* parentNode,
                                                                   Node*) {
    const Attributes attributes(element);
    if (!attributes.has("target"))
        return;
    if (auto* view = findTarget<CustomUIImageView>(parentNode, attributes.text("target")))
        view->setPreserve(attributes.text("atlas"), attributes.text("frame"));
}
