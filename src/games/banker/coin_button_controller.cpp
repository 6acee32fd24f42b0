/*
 * Moves the button's chip image and label container between their lowered and raised marks by
 * changing layout margins a little each frame. up() and down() flip the state and hand the marks
 * read from the view's attributes to glide(), whose scheduled job steps both margins until they
 * rest. A call that wouldn't change the state does nothing.
 */
#include "games/banker/coin_button_controller.h"

#include "app/app_utils.h"
#include "platform/engine/core/frames.h"
#include "platform/engine/widgets/layout.h"
#include "ui/view.h"

#include <algorithm>

namespace {

constexpr char moving[] = "move";

/// One step of a margin toward its mark, never past it. True while it moves.
bool approach(float& margin, float mark, float step) {
    // Exact comparison works because min and max return the mark itself on the last step. That
    // step still gives true, so its layout is requested as well.
    if (margin == mark)
        return false;
    margin = margin < mark ? std::min(mark, margin + step) : std::max(mark, margin - step);
    return true;
}

} // namespace

bool CoinButtonController::init() {
    up_ = false;
    return GameRoomController::init();
}

void CoinButtonController::setMoney(std::int64_t money) {
    ui::setText(this, "label", app_utils::checkDisplayMoney(money));
}

void CoinButtonController::up() {
    if (!getView() || up_)
        return;
    up_ = true;
    glide(marks(true));
}

void CoinButtonController::down() {
    if (!getView() || !up_)
        return;
    up_ = false;
    glide(marks(false));
}

CoinButtonController::Marks CoinButtonController::marks(bool up) const {
    return up ? Marks{ui::number(this, "image_up_margin"), ui::number(this, "container_up_margin")}
              : Marks{ui::number(this, "image_down_margin"), ui::number(this, "container_down_margin")};
}

void CoinButtonController::glide(const Marks& marks) {
    auto* image = ui::find<engine::Widget>(this, "image");
    auto* container = ui::find<engine::Widget>(this, "label_container");
    engine::Node* view = getView();
    // Replaces a glide still under way; the new one starts from the current margins.
    view->unschedule(moving);
    // Captures by value, since the Marks passed in is a temporary that is gone before the first
    // frame.
    view->schedule(moving, [=](float dt) {
        bool moved = false;
        for (auto [widget, mark] : {std::pair{image, marks.image}, std::pair{container, marks.container}}) {
            engine::LayoutParameter* parameter = widget->layoutParameter();
            if (!parameter)
                continue;
            float& margin = widget == image ? parameter->margin.top : parameter->margin.bottom;
            moved |= approach(margin, mark, speed * dt);
        }
        if (!moved)
            return view->unschedule(moving);
        engine::wantFrame();
        if (auto* layout = dynamic_cast<engine::Layout*>(view))
            layout->requestLayout();
    });
}
