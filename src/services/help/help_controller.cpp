/*
 * Puts three pages in one view, where the tabs switch them, RulesPage runs the first and
 * sendFeedback takes the last.
 */
#include "services/help/help_controller.h"

#include "app/app_info.h"
#include "services/help/feedback.h"
#include "ui/view.h"

bool HelpController::init() {
    setView(ui::load("xml/help/help.xml"));
    ui::onTap(this, "exit", &HelpController::on_exit);
    ui::onTap(this, "gop_y", &HelpController::on_comment);
    // The order of adding gives the numbers that showPage takes, with the rules at 0.
    tabs_.add(this, ui::find(this, "luat_button"), "luat");
    tabs_.add(this, ui::find(this, "dieu_khoan_button"), "dieu_khoan");
    tabs_.add(this, ui::find(this, "gop_y_button"), "gop_y");
    ui::setText(ui::find(this, "dieu_khoan"), "content", app_info::__REGULATION__);
    rules_.setUp(this, ui::find(this, "luat"));
    showPage(0);
    services::fadeInLate(getView());
    return true;
}

void HelpController::update(float) {
    rules_.update();
}

void HelpController::on_exit() {
    ui::close(this);
}

void HelpController::showPage(int page) {
    tabs_.choose(page);
}

void HelpController::on_comment() {
    // Searched from its own page, because the other two pages hold a "content" too.
    services::sendFeedback(this, ui::find(this, "gop_y"));
}
