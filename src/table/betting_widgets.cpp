/*
 * Drives the small widgets of a betting table by changing named nodes in their views and keeping
 * the state that callers read back. A touch passes through `dragPoint`, which picks its scene
 * position by phase, then `percentAt`, which turns away touches far from the track, then
 * `setPercent`, which moves the bar and knob. `RaiseBoard` ties such a slider to two limits:
 * `init` has to come first, `open` sets the limits, and `update` turns the slider's percent into
 * an amount.
 */
#include "table/betting_widgets.h"

#include "app/app_utils.h"
#include "app/atlas_cache.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/log.h"
#include "platform/engine/widgets/slider.h"
#include "table/bet_range.h"
#include "table/betting_model.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float unitsPerByte = 13;
constexpr float plateMargin = 40;
constexpr float plateHeight = 30;
constexpr int fullPercent = 100;
constexpr int halfWay = 50;
constexpr float raiseBoardSeconds = 0.2f;
/// How far beyond its ends, and to either side, a slider takes a touch.
constexpr float sliderReach = 40;
constexpr float sliderBand = 150;

} // namespace

ButtonControllController* ButtonControllController::create() {
    return engine::createAndInit<ButtonControllController>();
}

bool ButtonControllController::init() {
    isChecked = false;
    return GameRoomController::init();
}

void ButtonControllController::setChecked(bool checked) {
    isChecked = checked;
    ui::setVisible(this, "checkon", checked);
    ui::setVisible(this, "checkoff", !checked);
}

void ButtonControllController::setCheckBox(bool box) {
    if (!box)
        return;
    ui::setVisible(this, "checkon", true);
    ui::setVisible(this, "checkoff", true);
}

void ButtonControllController::setText(const std::string& text) {
    ui::setText(this, "text", text);
}

void ButtonControllController::setTouchEnable(bool enabled) {
    if (auto* widget = dynamic_cast<engine::Widget*>(getView()))
        widget->setTouchEnabled(enabled);
}

bool CoinController::init() {
    value = 0;
    return GameRoomController::init();
}

void CoinController::setValue(int chip) {
    // Stored before the picture is looked up, so `getValue` reports the new chip even when the
    // image has no frame for it.
    value = chip;
    auto* image = ui::find<CustomUIImageView>(this, "coinImage");
    const std::string frame = fmt::format("frame_{}", chip);
    if (!ui::hasAttribute(image, "frame_atlas_custom") || !ui::hasAttribute(image, frame))
        return engine::log::warning("error change coin value");
    image->setSpriteFrame(
        atlas_cache::getSpriteFrame(ui::attribute(image, "frame_atlas_custom"), ui::attribute(image, frame)));
}

LabelController* LabelController::create() {
    return engine::createAndInit<LabelController>();
}

bool LabelController::init() {
    text.clear();
    return GameRoomController::init();
}

void LabelController::setText(const std::string& words) {
    text = words;
    auto* label = ui::find<CustomRichText>(this, "label");
    label->setString(0, words);
    label->updateText(true);
    // Five bytes of text give a plate of 13 * 5 + 40 = 105 units. An accented letter that takes
    // two bytes in UTF-8 adds 26, not 13.
    if (getView())
        getView()->setContentSize(
            {unitsPerByte * static_cast<float>(words.size()) + plateMargin, plateHeight});
}

SliderController* SliderController::create() {
    return engine::createAndInit<SliderController>();
}

bool SliderController::init() {
    percent = 0;
    return GameRoomController::init();
}

void SliderController::initView() {
    engine::Node* view = getView();
    bgSlider = view->childNamed("bgSlider");
    progress = view->childNamed("progress");
    knob = view->childNamed("knob");
    // All three parts or none: clearing them together lets `setPercent` test `progress` alone
    // before it uses the other two.
    if (!bgSlider || !progress || !knob) {
        bgSlider = progress = knob = nullptr;
        return engine::log::warning("A slider lacks one of its three parts");
    }
    // The track fills the view, because touches are measured against the view's width while the
    // bar is sized from the track's.
    bgSlider->setContentSize(view->contentSize());
    bgSlider->setPosition(view->contentSize().center());
}

void SliderController::setPercent(int wanted) {
    percent = static_cast<float>(std::clamp(wanted, 0, fullPercent));
    // Without its parts the slider still remembers the percent; it only has nothing to draw.
    if (!progress)
        return;
    // On a track 300 wide, 50 percent makes the bar 150 wide. Anchored at its left edge and placed
    // at 0, it grows to the right, and the knob sits on its right end.
    progress->setContentSize({bgSlider->width() * percent / fullPercent, progress->height()});
    progress->setAnchor({0, 0.5f});
    progress->setPositionX(0);
    knob->setPositionX(progress->position().x + progress->width());
}

int SliderController::percentAt(engine::Vec2 touch, float reach, float across, float shortBy) const {
    const engine::Node* view = getView();
    // A track no longer than `shortBy` has no length left to measure along, so no touch counts.
    if (!view || view->width() <= shortBy)
        return -1;
    const engine::Vec2 local = view->fromScene(touch);
    const float middle = view->height() / 2;
    // With a view 300 wide and a reach of 40, x from -40 to 340 is accepted, so a finger that
    // slides past an end still drags. Across the track the distance is taken from the middle line,
    // not from the edges.
    if (local.x < -reach || local.x > view->width() + reach || std::abs(local.y - middle) > across)
        return -1;
    return engine::Slider::percentAlong(*view, touch, shortBy);
}

int wireAmount(std::int64_t money) {
    // 3,000,000,000 becomes 2,147,483,647 and -5 becomes 0, where a bare cast could change the
    // sign or the amount.
    return static_cast<int>(std::clamp<std::int64_t>(money, 0, std::numeric_limits<int>::max()));
}

void SliderController::follow(const engine::Widget* sender, engine::TouchPhase phase, float shortBy) {
    const auto point = dragPoint(sender, phase);
    if (!point)
        return;
    // The -1 of a distant touch has to be dropped here: `setPercent` would clamp it to 0 and throw
    // the knob to the start.
    if (const int at = percentAt(*point, sliderReach, sliderBand, shortBy); at >= 0)
        setPercent(at);
}

std::optional<engine::Vec2> dragPoint(const engine::Widget* sender, engine::TouchPhase phase) {
    if (phase == engine::TouchPhase::Began)
        return sender->touchBeganPosition();
    if (phase == engine::TouchPhase::Moved)
        return sender->touchMovePosition();
    return std::nullopt;
}

void RaiseBoard::init(Controller* host) {
    host_ = host;
    board_ = ui::find(host, "raiseBoard");
    slider_ = ui::drive<SliderController>(host, ui::find(host, "sliderRaise"));
    // Looks up the slider's parts; until then `setPercent` moves nothing on screen.
    slider_->initView();
    board_->setScale(1, 0);
}

void RaiseBoard::open(std::int64_t least, std::int64_t most) {
    least_ = least;
    most_ = most;
    // Ends a fold that is still running, which would otherwise pull the height back towards 0
    // while this opens it.
    board_->stopAllActions();
    ui::setText(host_, "maxRaise", app_utils::checkDisplayMoney(most));
    ui::setText(host_, "minRaise", app_utils::checkDisplayMoney(least));
    slider_->setPercent(halfWay);
    // Set at once rather than left to `update`, which waits for the board to be wholly open.
    // Limits of 1000 and 5000 give 3000.
    amount_ = bet_range::midway(least, most);
    ui::setText(host_, "currentRaise", app_utils::checkDisplayMoney(amount_));
    board_->runAction(engine::act::scaleTo(raiseBoardSeconds, 1, 1));
}

void RaiseBoard::fold() {
    board_->stopAllActions();
    board_->runAction(engine::act::scaleTo(raiseBoardSeconds, 1, 0));
}

void RaiseBoard::update() {
    // While the board unfolds, folds or lies folded, its height is not 1 and the amount stays as
    // it was, so it can still be read after `fold`. Once open, 25 percent between 1000 and 5000
    // gives 2000.
    if (board_->scaleY() != 1)
        return;
    amount_ = bet_range::between(least_, most_, slider_->getPercent());
    ui::setText(host_, "currentRaise", app_utils::checkDisplayMoney(amount_));
}

void RaiseBoard::drag(const engine::Widget* sender, engine::TouchPhase phase) {
    slider_->follow(sender, phase);
}

PlayerPokerController* PlayerPokerController::create() {
    return engine::createAndInit<PlayerPokerController>();
}

bool PlayerPokerController::init() {
    playState = game_model::__VIEWING__;
    turnDuration = 0;
    actionTextTime = 0;
    action = game_model::__DEFAULT__;
    return PlayerController::init();
}

void PlayerPokerController::update(float dt) {
    PlayerController::update(dt);
    // An action lasts only while its time is positive, so `setAction` needs
    // `setTimeRenderAfterAction` before the next update, or the code falls back to the default
    // here. The text written over the name is not touched.
    if (actionTextTime <= 0) {
        action = game_model::__DEFAULT__;
        actionTextTime = 0;
    }
}

void PlayerPokerController::setAction(int code, const std::string& text) {
    action = code;
    if (code != game_model::__DEFAULT__)
        setName(text);
}

void PlayerPokerController::setDuration(float seconds) {
    turnDuration = seconds;
    // A positive length is only stored; starting the ring is left to the caller.
    if (seconds <= 0)
        stopPlayTimeAnimation();
}
