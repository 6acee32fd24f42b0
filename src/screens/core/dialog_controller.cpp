/*
 * Collects announcements as tabs in a dialog that starts hidden and without buttons. The first one
 * makes it appear; each later one adds a button and leaves the player on the tab being read. A
 * tab's index in `tabs_` is what its button passes to `on_button_touch`, so entries are only ever
 * appended.
 */
#include "screens/core/dialog_controller.h"

#include "net/cmd.h"
#include "net/extparamskey.h"
#include "platform/engine/actions/actions.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <utility>

namespace act = engine::act;

namespace {

constexpr float fadeSeconds = 0.25f;
constexpr std::uint8_t dimmed = 150;

// Touch is switched along with visibility, so that a hidden dialog takes no taps of its own.
void present(engine::Node* view, bool shown) {
    view->setVisible(shown);
    if (auto* widget = dynamic_cast<engine::Widget*>(view))
        widget->setTouchEnabled(shown);
}

} // namespace

DialogController* DialogController::create() {
    return engine::createAndInit<DialogController>();
}

bool DialogController::init() {
    setView(ui::load("xml/dialog.xml"));
    ui::onTap(this, "exit", &DialogController::on_exit);
    ui::find(this, "buttonlist")->removeAllChildren();
    present(getView(), false);
    command_handlers.add(cmd::__DIALOG__, this, &DialogController::on_dialog);
    return true;
}

void DialogController::on_exit() {
    removeSelf(true);
}

void DialogController::on_dialog(const connection_object& announcement) {
    if (tabs_.empty())
        appear();

    engine::Node* button = ui::buildCopy(this, "button");
    ui::setText(button, "label", announcement.textOr(extparamskey::__TITLE__, ""));
    // The size before the push is the new tab's index: 0 for the first, 2 for the third.
    ui::onTap(this, button, "onclick", [this, tab = tabs_.size()] { on_button_touch(tab); });
    tabs_.push_back({button, announcement.textOr(extparamskey::__CONTENT__, "")});
    ui::find(this, "buttonlist")->addChild(button);

    // Selects the current tab again, which gives the new button its up or down look.
    on_button_touch(current_);
    ui::refresh();
}

void DialogController::appear() {
    present(getView(), true);
    getView()->runAction(act::fadeTo(fadeSeconds, dimmed));
    engine::Node* board = ui::find(this, "main_content");
    board->setOpacity(0);
    board->runAction(act::fadeIn(fadeSeconds));
    ui::setVisible(this, "content", true);
}

void DialogController::on_button_touch(size_t tab) {
    // Scrolls to the top only on a real change of tab, so a new announcement does not disturb
    // someone reading.
    if (std::exchange(current_, tab) != tab)
        ui::find<CustomUIListView>(this, "content_list")->jumpToTop();
    ui::setText(this, "content", tabs_[tab].content);
    for (const Tab& each : tabs_) {
        const char* look = each.button == tabs_[tab].button ? "down_opacity" : "up_opacity";
        const std::uint8_t opacity = static_cast<int>(ui::number(each.button, look));
        each.button->setOpacity(opacity);
        ui::find(each.button, "label")->setOpacity(opacity);
    }
}
