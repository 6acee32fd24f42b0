/*
 * Turns plain numbers into the look of the Xèng machine's lamps, bet buttons, counters and dots.
 * Pictures change by naming an attribute of the layout, such as "frame_3", which showFrame()
 * passes on with the atlas attribute, so the frames themselves are chosen in the layout. Lighting
 * and dimming work through opacity and timed actions on the view. The widgets remember only their
 * own number, symbol or colour; stakes and rules play no part here.
 */
#include "games/slots/xeng_widgets.h"

#include "platform/engine/actions/actions.h"
#include "platform/engine/core/log.h"
#include "table/attribute_frames.h"
#include "ui/view.h"
#include "ui/widgets/rich_text.h"

#include <fmt/core.h>

namespace act = engine::act;

namespace {
constexpr float lightSeconds = 0.1f;
constexpr int shownFactor = 3;
constexpr int buttons = 8;
constexpr std::uint8_t dimmedView = 150;
constexpr std::uint8_t dimmedBackground = 190;
constexpr float dotSeconds = 0.5f;
constexpr char atlasAttribute[] = "atlas_custom";
/// A symbol without units is plain red, one with units plain green.
constexpr engine::Color noUnits{255, 0, 0};
constexpr engine::Color someUnits{0, 255, 0};

void showFrame(engine::Node* view, std::string_view key, const std::string& frameAttribute) {
    showAttributeFrame(view, key, frameAttribute, atlasAttribute);
}

void showFrame(engine::Node* view, std::string_view key, int face) {
    showFrame(view, key, fmt::format("frame_{}", face));
}
} // namespace

// A lamp

XengItemController* XengItemController::create() {
    return engine::createAndInit<XengItemController>();
}

void XengItemController::setID(int id) {
    // Stored before the view is checked, so getID() answers correctly even when there is nothing
    // to draw on yet.
    id_ = id;
    if (!getView()) {
        engine::log::info("view null");
        return;
    }
    ui::find(this, "xengItem")->setVisible(true);
    showFrame(getView(), "xengItem", id);
}

void XengItemController::setNumber(int number) {
    number_ = number;
    // Factors below 3 are remembered but not shown; 3 gives "x3".
    if (number < shownFactor) {
        ui::setVisible(this, "label", false);
        return;
    }
    ui::setText(this, "label", fmt::format("x{}", number));
    ui::setVisible(this, "label", true);
}

void XengItemController::setMark(float duration, bool keep) {
    engine::Node* normal = ui::find(this, "normal");
    engine::Node* mark = ui::find(this, "mark");
    // The plain and the lit picture cross-fade in 0.1 s; clearMark() does the reverse.
    normal->runAction(act::fadeOut(lightSeconds));
    mark->setVisible(true);
    mark->runAction(act::fadeIn(lightSeconds));
    // Without `keep`, the lamp's own view times the call that puts the light out.
    if (!keep)
        getView()->runAction(act::sequence({act::delay(duration), act::call([this] { clearMark(); })}));
}

void XengItemController::clearMark() {
    ui::find(this, "normal")->runAction(act::fadeIn(lightSeconds));
    ui::find(this, "mark")->runAction(act::fadeOut(lightSeconds));
}

void XengItemController::setResult(int id) {
    // Large variants have odd ids: 4 becomes 5, while 5 stays 5. getID() returns this odd id
    // afterwards.
    setID(id % 2 == 1 ? id : id + 1);
    ui::setVisible(this, "normal", false);
    ui::setVisible(this, "mark", false);
}

// A bet button

void ItemXengButton::setNumber(int number) {
    number_ = number;
    ui::setVisible(this, "background", true);
    // Draws the released face, which depends on number_ and so must come after it is set.
    touchUp();
}

void ItemXengButton::touchDown() {
    // Frames are counted the other way round from the buttons: button 1 shows frame_8b and button
    // 8 shows frame_1b. The letter b is the pressed face, a the released one.
    showFrame(getView(), "background", fmt::format("frame_{}b", buttons + 1 - number_));
}

void ItemXengButton::touchUp() {
    showFrame(getView(), "background", fmt::format("frame_{}a", buttons + 1 - number_));
}

void ItemXengButton::setDisable() {
    // Cascading passes the view's dimming on to its children; the background gets an opacity of
    // its own as well.
    getView()->setCascadeOpacity(true);
    getView()->setOpacity(dimmedView);
    ui::find(this, "background")->setOpacity(dimmedBackground);
}

void ItemXengButton::setEnable() {
    getView()->setOpacity(255);
    ui::find(this, "background")->setOpacity(255);
}

// A bet counter

void InfoBetController::setBet(int units) {
    units_ = units;
    // At least two digits, so 7 reads "07" and 12 reads "12".
    ui::setText(this, "label", fmt::format("{:02d}", units));
    auto* label = ui::find<CustomRichText>(this, "label");
    label->setTextColor(0, units < 1 ? noUnits : someUnits);
}

// The dot

void DotEffect::setColor(int colour) {
    // The second modulo brings negative input into range: -1 leaves -1, plus 3 is 2, so colour 2.
    // An input of 4 gives 1.
    colour_ = ((colour % colours) + colours) % colours;
    ui::setVisible(this, "image", true);
    showFrame(getView(), "image", colour_);
    // The delay comes first, so the colour just set stays for half a second before the cycle moves
    // on.
    getView()->runAction(
        act::forever(act::sequence({act::delay(dotSeconds), act::call([this] { changeColor(); })})));
}

void DotEffect::changeColor() {
    colour_ = (colour_ + 1) % colours;
    showFrame(getView(), "image", colour_);
}
