/*
 * Builds captions, pictures and signed amounts and shows them on a layer above a table. The `show`
 * methods end in `place`, which files the effect under a group node for its tag, positions it and
 * starts its action. Clearing by tag then works on that one group, and clearing without a tag on
 * the whole layer.
 */
#include "table/common_effect_controller.h"

#include "app/app_function.h"
#include "platform/engine/text/label.h"
#include "ui/adapter.h"
#include "ui/transitions.h"
#include "ui/widgets.h"

#include <fmt/core.h>

namespace {

constexpr int layerZ = 100000;
constexpr float captionSize = 24;
constexpr float captionPadding = 20;
constexpr std::uint8_t plainBoxOpacity = 170;

engine::Layout* makeCaption(const std::string& text, const char* font, engine::Color textColor,
                            engine::Color boxColor, float width) {
    auto* label = engine::create<engine::Label>(
        text, engine::TextStyle{.font = font, .size = captionSize, .outsideText = true});
    label->setColor(textColor);
    engine::Size area = label->contentSize();
    // A width of 0 leaves no room and so means no wrapping; so does any width up to the padding of
    // 20.
    if (const float room = width - captionPadding; room > 0 && area.width > room) {
        label->setWrapWidth(room);
        // The height is estimated from how often the text overruns the room, and the label's own
        // height is used if larger. A text of 500 by 30 in a width of 220 has 200 of room, so the
        // estimate is 30 * (2.5 + 0.8) = 99.
        area = {room, std::max(label->height(), area.height * (area.width / room + 0.8f))};
    }

    auto* box = engine::create<engine::Layout>();
    engine::ImageView* background = box->backgroundImage();
    background->loadTexture("graphics/images/border_white_32x32.png");
    background->setNinePatch(true);
    background->setCaps({6, 6, 20, 20});
    background->setColor(boxColor);
    box->setAnchor(engine::centerAnchor);
    // The padding is shared by both sides, so the centred text has 10 units around it.
    box->setContentSize({area.width + captionPadding, area.height + captionPadding});
    label->setPosition(box->contentSize().center());
    box->addChild(label);
    return box;
}

} // namespace

bool CommonEffectController::init() {
    setView(engine::create<engine::Layout>());
    // Places the layer above siblings with a lower z.
    getView()->setLocalZ(layerZ);
    return true;
}

void CommonEffectController::place(engine::Node* effect, engine::Vec2 position, Align align, int tag,
                                   const engine::Action& action) {
    // The first effect with a tag creates its group; later ones join it, so effects that must be
    // cleared separately need different tags.
    engine::Node* group = getView()->childTagged(tag);
    if (!group) {
        group = engine::create<engine::Layout>();
        group->setTag(tag);
        getView()->addChild(group);
    }
    Alignment::setPosition(effect, position.x, position.y, align);
    effect->runAction(action);
    group->addChild(effect);
}

engine::Node* CommonEffectController::showTextImage(const std::string& atlas, const std::string& frame,
                                                    engine::Vec2 position, Align align, int tag,
                                                    const engine::Action& action) {
    engine::Node* picture = Adapter::getCustomImageView(atlas, frame);
    // Lets the picture be found by its frame's name later.
    picture->setName(frame);
    place(picture, position, align, tag, action);
    return picture;
}

engine::Node* CommonEffectController::showText(const std::string& text, engine::Vec2 position, Align align,
                                               int tag, float width) {
    auto* box = makeCaption(text, "fontgame/SF-UI-Display-Medium.otf", engine::white, engine::black, width);
    // Only the background is made translucent; the label is a child of the box, not of the
    // background, and keeps its full strength.
    box->backgroundImage()->setOpacity(plainBoxOpacity);
    place(box, position, align, tag, {});
    return box;
}

engine::Node* CommonEffectController::showText(const std::string& text, engine::Vec2 position, Align align,
                                               engine::Color boxColor, engine::Color textColor, int tag,
                                               float width, float seconds) {
    auto* box = makeCaption(text, "fontgame/SF-UI-Text-Medium.otf", textColor, boxColor, width);
    // With 0 or fewer seconds the action is empty, and the caption stays until its tag or the
    // layer is cleared.
    place(box, position, align, tag, seconds > 0 ? ui::removeAfter(seconds) : engine::Action{});
    return box;
}

TextNumber* CommonEffectController::showNumber(int tag, engine::Vec2 position, Align align,
                                               TextNumber::NumberType type, const std::string& text,
                                               const engine::Action& action) {
    TextNumber* number = TextNumber::create();
    number->setNumberType(type);
    number->setText(text);
    place(number, position, align, tag, action);
    return number;
}

TextNumber* CommonEffectController::showNumber(std::int64_t amount, engine::Vec2 position, Align align,
                                               int tag, const engine::Action& action) {
    // Puts a space after the sign: 1500 becomes "+ 1500" and -20 becomes "- 20". Zero is handled
    // apart because the format would give it a plus; it takes the dark digits, like a loss.
    std::string text = amount == 0 ? "0" : fmt::format("{:+}", amount).insert(1, " ");
    const auto type = amount > 0 ? TextNumber::NumberType::Yellow : TextNumber::NumberType::Dark;
    return showNumber(tag, position, align, type, text, action);
}

void CommonEffectController::clearAllEffect() {
    app_function::destroyTree(getView());
}

void CommonEffectController::clearAllEffect(int tag) {
    app_function::destroyTree(getView()->childTagged(tag));
}
