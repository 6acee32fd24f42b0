/*
 * Shows one short message at a time: text and container fade in, stay and fade out, and a timer on
 * the view hides the whole. A new message restarts all three animations. After the text is laid
 * out, the toast is moved to the spot a screen has named, or to its usual top margin if that spot
 * is gone, hidden or covered. Spot and covers are held weakly, so their owners need not sign off.
 */
#include "screens/core/toast_controller.h"

#include "app/app_function.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/render/bounds.h"
#include "platform/engine/widgets/layout.h"
#include "screens/core/layers.h"
#include "ui/view.h"

namespace act = engine::act;

namespace {

constexpr float fadeSeconds = 0.25f;
// Must be at least the two fades together, 0.25 + 0.25 = 0.5 s, or the view would be hidden before
// the fade-out ends.
constexpr float secondsForFades = 0.6f;

// Takes a copy, because the trimming changes the string in place.
bool isBlank(std::string text) {
    app_function::trim(text);
    return text.empty();
}

void fadeInAndOut(engine::Node* node, std::uint8_t opacity, float seconds) {
    node->stopAllActions();
    node->setOpacity(0);
    node->runAction(
        act::sequence({act::fadeTo(fadeSeconds, opacity), act::delay(seconds), act::fadeOut(fadeSeconds)}));
}

engine::LayoutParameter* containerParameter(Controller* toast) {
    return ui::find<engine::Widget>(toast, "container")->layoutParameter();
}

} // namespace

ToastController* ToastController::getInstance() {
    static auto* const instance = engine::Ptr(create(true)).detach();
    return instance;
}

ToastController* ToastController::create(bool initialise) {
    return initialise ? engine::createAndInit<ToastController>() : engine::create<ToastController>();
}

bool ToastController::init() {
    setView(ui::load("xml/toast.xml"));
    getView()->setLocalZ(layer::notice);
    // Kept from the layout file as the fallback, since `standInPlace` overwrites the margin
    // itself.
    topMargin_ = containerParameter(this)->margin.top;
    return true;
}

void ToastController::standAt(engine::Node* place) {
    place_ = place;
}

void ToastController::keepClearOf(engine::Node* cover) {
    // Covers that no longer exist are dropped here, so the list does not grow with each board that
    // has come and gone.
    std::erase_if(covers_, [](const engine::Weak<engine::Node>& each) { return !each; });
    covers_.emplace_back(cover);
}

// Moves the container's rectangle to the height in question before testing it: 60 high at a centre
// of 400, it spans 370 to 430. Covers that are hidden or gone do not count.
bool ToastController::covered(const engine::Node* container, float centre) const {
    engine::Rect there = container->boundsInScene();
    there.y = centre - there.height / 2;
    return std::ranges::any_of(covers_, [&there](const engine::Weak<engine::Node>& cover) {
        return cover && cover->visibleInScene() && engine::shareArea(cover->boundsInScene(), there);
    });
}

void ToastController::toast(const std::string& text, float seconds) {
    engine::Node* view = getView();
    if (!view || isBlank(text))
        return;
    ui::setText(this, "content", text);

    engine::Node* container = ui::find(this, "container");
    fadeInAndOut(container, static_cast<int>(ui::number(container, "target_opacity")), seconds);
    fadeInAndOut(ui::find(this, "content"), engine::opaque, seconds);
    view->stopAllActions();
    view->setVisible(true);
    // With the usual 2 s the fades end at 2.5 s and the view is hidden at 2.6 s.
    view->runAction(act::sequence({act::delay(seconds + secondsForFades), act::hide()}));
    ui::refresh();
    // Comes after the refresh, because the position depends on the container's height, and that on
    // the new text.
    standInPlace(view, container);
}

void ToastController::withdraw(const std::string& text) {
    engine::Node* view = getView();
    // Comparing the texts keeps a caller from taking away a newer message that has replaced its
    // own.
    if (!view || !view->visible() || ui::text(this, "content") != text)
        return;
    for (const char* part : {"container", "content"})
        ui::find(this, part)->stopAllActions();
    view->stopAllActions();
    view->setVisible(false);
}

void ToastController::standInPlace(engine::Node* view, engine::Node* container) {
    float margin = topMargin_;
    if (const engine::Node* place = place_.get(); place && place->visibleInScene()) {
        // The margin counts from the top while heights count from the bottom. In a view 720 high,
        // a centre of 500 and a container 60 high give 720 - 500 - 30 = 190. The result is never
        // less than the usual margin.
        const engine::Vec2 spot = place->toScene({});
        const float centre = view->fromScene(spot).y;
        if (!covered(container, spot.y))
            margin = std::max(topMargin_, view->height() - centre - container->height() / 2);
    }
    engine::LayoutParameter* parameter = containerParameter(this);
    // Toasts that stay where the last one stood skip the second layout pass.
    if (parameter->margin.top == margin)
        return;
    parameter->margin.top = margin;
    if (auto* layout = dynamic_cast<engine::Layout*>(view))
        layout->requestLayout();
    ui::refresh();
}
