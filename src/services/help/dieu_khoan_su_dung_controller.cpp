/*
 * Fills the popup with the app's regulation text once, at init, so a text that changes later does
 * not reach a popup already open.
 */
#include "services/help/dieu_khoan_su_dung_controller.h"

#include "app/app_info.h"
#include "services/popup.h"
#include "ui/view.h"

bool DieuKhoanSuDungController::init() {
    setView(ui::load("xml/new_ui/dieukhoan.xml"));
    ui::onTap(this, "touch_close", &DieuKhoanSuDungController::on_exit);
    ui::setText(this, "content", app_info::__REGULATION__);
    services::fadeInLate(getView());
    return true;
}

void DieuKhoanSuDungController::on_exit() {
    ui::close(this);
}
