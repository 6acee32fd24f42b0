#include "games/slots/xeng_widgets.h"

#include "platform/engine/actions/actions.h"
#include "platform/engine/core/log.h"
#include "table/attribute_frames.h"
#include "ui/view.h"

#include <fmt/core.h>

namespace act = engine::act;

namespace {
constexpr float lightSeconds = 0.1f;
constexpr int shownFactor = 3;
constexpr int buttons = 8;
constexpr std::uint8_t dimmedView = 150;
constexpr std::uint8_t dimmedBackground = 190;
constexpr float dotSeconds = 0.5f;
constexpr engine::Color few{255, 154, 143};
constexpr engine::Color some{127, 227, 171};
} // namespace

// A lamp

XengItemController* XengItemController::create() {
    return engine::createAndInit<XengItemController>();
}

void XengItemController::setID(int id) {
    id_ = id;
    if (!getView()) {
        engine::log::info("view null");
        return;
    }
    ui::find(this, "xengItem")->setVisible(true);
    showAttributeFrame(getView(), "xengItem", id);
}

void XengItemController::setNumber(int number) {
    number_ = number;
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
    normal->runAction(act::fadeOut(lightSeconds));
    mark->setVisible(true);
    mark->runAction(act::fadeIn(lightSeconds));
    if (!keep)
        getView()->runAction(act::sequence({act::delay(duration), act::call([this] { clearMark(); })}));
}

void XengItemController::clearMark() {
    ui::find(this, "normal")->runAction(act::fadeIn(lightSeconds));
    ui::find(this, "mark")->runAction(act::fadeOut(lightSeconds));
}

void XengItemController::setResult(int id) {
    setID(id % 2 == 1 ? id : id + 1);
    ui::setVisible(this, "normal", false);
    ui::setVisible(this, "mark", false);
}

// A bet button

void ItemXengButton::setNumber(int number) {
    number_ = number;
    ui::setVisible(this, "background", true);
    touchUp();
}

void ItemXengButton::touchDown() {
    showAttributeFrame(getView(), "background", fmt::format("frame_{}b", buttons + 1 - number_));
}

void ItemXengButton::touchUp() {
    showAttributeFrame(getView(), "background", fmt::format("frame_{}a", buttons + 1 - number_));
}

void ItemXengButton::setDisable() {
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
    ui::setText(this, "label", fmt::format("{:02d}", units));
    ui::find(this, "label")->setColor(units < 1 ? few : some);
}

// The dot

void DotEffect::setColor(int colour) {
    colour_ = ((colour % colours) + colours) % colours;
    ui::setVisible(this, "image", true);
    showAttributeFrame(getView(), "image", colour_);
    getView()->runAction(
        act::forever(act::sequence({act::delay(dotSeconds), act::call([this] { changeColor(); })})));
}

void DotEffect::changeColor() {
    colour_ = (colour_ + 1) % colours;
    showAttributeFrame(getView(), "image", colour_);
}
