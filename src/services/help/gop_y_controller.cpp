/*
 * Hands its whole view to sendFeedback as the form, so the layout must hold the edit boxes "title"
 * and "content" as well as the two buttons.
 */
#include "services/help/gop_y_controller.h"

#include "services/help/feedback.h"
#include "services/popup.h"
#include "ui/view.h"

bool GopYController::init() {
    setView(ui::load("xml/new_ui/gop_y.xml"));
    ui::onTap(this, "touch_close", &GopYController::on_exit);
    ui::onTap(this, "ok", &GopYController::on_comment);
    services::fadeInLate(getView());
    return true;
}

void GopYController::on_exit() {
    ui::close(this);
}

void GopYController::on_comment() {
    services::sendFeedback(this, getView());
}
