/*
 * Opens and closes a bar of buttons with short fades, and handles its taps. bind must come first,
 * since the other methods find the bar through host_. The bar's running actions serve as the lock:
 * while there are some, toggling, logging out and quitting are ignored.
 */
#include "lobby/home/back_panel.h"

#include "app/navigation.h"
#include "net/connection_controller.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/scheduler.h"
#include "platform/engine/loop/main_loop.h"
#include "ui/transitions.h"
#include "ui/view.h"

namespace act = engine::act;

namespace {

constexpr float fadeSeconds = 0.15f;

} // namespace

void BackPanel::bind(Controller* host) {
    host_ = host;
    engine::Node* panel = ui::find(host, "back_panel");
    // The handlers capture `this`, so the panel has to live as long as the host can still pass
    // taps on.
    ui::onTap(host, panel, "close_touch", [this] { on_close(); });
    ui::onTap(host, panel, "log_out_touch", [this] { on_log_out(); });
    ui::onTap(host, panel, "exit_touch", [this] { on_exit(); });
}

void BackPanel::toggle() {
    // Skipping the tap keeps back_panel_open in step with the fade in progress.
    if (isFading())
        return;
    back_panel_open = !back_panel_open;
    if (back_panel_open)
        ui::reveal(buttonBar(), act::fadeIn(fadeSeconds));
    else
        ui::conceal(buttonBar(), act::fadeOut(fadeSeconds));
}

engine::Node* BackPanel::buttonBar() const {
    return ui::find(host_, "back_panel/button_bar");
}

bool BackPanel::isFading() const {
    return buttonBar()->runningActionCount() > 0;
}

void BackPanel::on_close() {
    if (back_panel_open)
        toggle();
}

void BackPanel::on_log_out() {
    if (isFading())
        return;
    ConnectionController::getInstance()->disconnect();
    navigation::showAccountChooser(host_);
}

void BackPanel::on_exit() {
    // Quitting is posted to the main thread rather than run inside the tap handler.
    if (!isFading())
        engine::postToMainThread([] { engine::mainLoop().quit(); });
}
