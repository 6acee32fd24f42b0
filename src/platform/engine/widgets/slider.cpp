/*
 * Draws a bar, its filled part and a knob, and turns touches into a whole percent. The texture
 * loaders build the three parts on first use, and `fitParts` alone places them, from the content
 * size and `percent_`. Touches that begin or move go through `follow`, which sets the percent and
 * tells the listener only if it changed. A percent set before any picture is loaded is kept and
 * shows once the parts exist.
 */
#include "platform/engine/widgets/slider.h"

#include "platform/engine/render/sprite.h"
#include "platform/engine/render/texture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

void load(Sprite& sprite, std::string_view path) {
    sprite.setFrame(SpriteFrame::load(path));
}

} // namespace

Slider::Slider() = default;
Slider::~Slider() = default;

void Slider::initRenderer() {
    // The loaders all call this, so a repeat must not replace parts that already hold a picture.
    if (bar_)
        return;
    bar_ = make<Sprite>();
    progress_ = make<Sprite>();
    knob_ = make<Sprite>();
    // The bar and its progress stretch along their length and keep their ends.
    bar_->setNinePatch(true);
    progress_->setNinePatch(true);
    // Anchored at the middle of its left edge, the progress picture grows to the right from x = 0
    // as its width changes.
    progress_->setAnchor({0, 0.5f});
    addPart(bar_, -3);
    addPart(progress_, -2);
    addPart(knob_, -1);
    setTouchEnabled(true);
}

void Slider::loadBarTexture(std::string_view path) {
    initRenderer();
    load(*bar_, path);
    refreshSize();
    fitParts();
}

void Slider::loadProgressBarTexture(std::string_view path) {
    initRenderer();
    load(*progress_, path);
    // The picture's own height sets the thickness of the progress part, so a new picture needs a
    // new fit.
    fitParts();
}

void Slider::loadKnobTexture(std::string_view path) {
    initRenderer();
    const Size knob = knob_->frame() ? knob_->contentSize() : Size{};
    load(*knob_, path);
    if (knob_->contentSize() != knob)
        fitParts();
}

Size Slider::naturalSize() const {
    return bar_ && bar_->frame() ? bar_->frame()->size() : customSize();
}

void Slider::onSizeChanged() {
    fitParts();
}

void Slider::setPercent(int percent) {
    percent = std::clamp(percent, 0, fullPercent);
    if (percent == percent_)
        return;
    percent_ = percent;
    fitParts();
}

void Slider::fitParts() {
    if (!bar_)
        return;
    const Size size = contentSize();
    const float middle = size.height / 2;
    bar_->setContentSize(size);
    bar_->setPosition(size.center());
    // At 25 percent of a width of 200, the progress ends and the knob is centred at x = 50.
    const float reached = size.width * static_cast<float>(percent_) / fullPercent;
    const float thickness = progress_->frame() ? progress_->frame()->size().height : size.height;
    progress_->setContentSize({reached, thickness});
    progress_->setPosition({0, middle});
    progress_->setVisible(reached > 0);
    knob_->setPosition({reached, middle});
}

int Slider::percentAlong(const Node& bar, Vec2 scenePoint, float shortBy) {
    const float length = bar.width() - shortBy;
    // A bar with no length left would divide by zero below.
    if (length <= 0)
        return 0;
    const float along = bar.fromScene(scenePoint).x;
    // Rounds down: on a length of 200, x = 51 gives 25, and 100 is reached only at the far end.
    // Points before or past the bar are clamped.
    return std::clamp(static_cast<int>(std::floor(along * fullPercent / length)), 0, fullPercent);
}

// `Widget::onTouchBegan` asks this override too, so a touch begins and is released over the same
// area.
bool Slider::takesTouchAt(Vec2 point) const {
    if (!touchEnabled() || !visibleInScene())
        return false;
    const Size knob = knob_ && knob_->frame() ? knob_->contentSize() : Size{};
    const Size size = contentSize();
    const float high = std::max(size.height, knob.height);
    // A bar of 200 by 10 with a knob of 30 by 30 takes x from -15 to 215 and y from -10 to 20.
    const Rect band{-knob.width / 2, (size.height - high) / 2, size.width + knob.width, high};
    if (!band.contains(fromScene(point)))
        return false;
    for (const Widget* widget = this; widget; widget = widget->parentWidget()) {
        if (!widget->enabled())
            return false;
    }
    return true;
}

bool Slider::onTouchBegan(const Touch& touch) {
    if (!Widget::onTouchBegan(touch))
        return false;
    // The percent moves first, so a press that changes it tells `PercentChanged` before
    // `KnobPressed`.
    follow(touch.position);
    tell(EventType::KnobPressed);
    return true;
}

void Slider::onTouchMoved(const Touch& touch) {
    Widget::onTouchMoved(touch);
    follow(touch.position);
}

void Slider::onTouchEnded(const Touch& touch) {
    Widget::onTouchEnded(touch);
    tell(takesTouchAt(touch.position) ? EventType::Released : EventType::Cancelled);
}

void Slider::onTouchCancelled(const Touch& touch) {
    Widget::onTouchCancelled(touch);
    tell(EventType::Cancelled);
}

void Slider::follow(Vec2 scenePoint) {
    // Compared afterwards, because `setPercent` clamps and may change nothing. A finger that moves
    // within one percent stays silent.
    const int before = percent_;
    setPercent(percentAlong(*this, scenePoint));
    if (percent_ != before)
        tell(EventType::PercentChanged);
}

void Slider::tell(EventType event) {
    keepForFrame();
    // A copy, because the listener may replace itself.
    if (const Listener listener = listener_)
        listener(this, event);
}

} // namespace engine
