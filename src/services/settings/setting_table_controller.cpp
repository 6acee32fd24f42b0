/*
 * Shows the settings menu and sends each touch on its way. Most entries build a popup and pass it
 * to open, which lays it over this menu; the privacy page goes through navigation. Logging out and
 * quitting are posted to the main thread, so they run after the touch handler has returned.
 * Logging out also needs the screen beneath the menu, which screenUnder finds by climbing the
 * parents.
 */
#include "services/settings/setting_table_controller.h"

#include "app/app_configuration.h"
#include "app/navigation.h"
#include "net/connection_controller.h"
#include "platform/engine/core/scheduler.h"
#include "platform/engine/loop/main_loop.h"
#include "services/help/dieu_khoan_su_dung_controller.h"
#include "services/help/gop_y_controller.h"
#include "services/help/luat_choi_controller.h"
#include "services/settings/setting_controller.h"
#include "ui/view.h"

namespace {

/// The controller just below the root, above `controller`: the screen that it lies on.
Controller* screenUnder(Controller* controller) {
    // Climbs as long as there is a grandparent, and so stops one step below the root. For root,
    // lobby, menu it goes from the menu to the lobby and ends there. A controller directly under
    // the root is returned itself; one without a parent gives null.
    Controller* screen = controller;
    while (screen->getParent() && screen->getParent()->getParent())
        screen = screen->getParent();
    return screen->getParent() ? screen : nullptr;
}

} // namespace

bool SettingTableController::init() {
    setView(ui::load("xml/new_ui/setting_table.xml"));
    services::popIn(this);
    using Self = SettingTableController;
    ui::onTap(this, "touch_close", &Self::on_close);
    ui::onTap(this, "touch_caidat", &Self::on_caidat);
    ui::onTap(this, "touch_luatchoi", &Self::on_luatchoi);
    ui::onTap(this, "touch_dieukhoan", &Self::on_dieukhoan);
    ui::onTap(this, "touch_gopy", &Self::on_gopy);
    ui::onTap(this, "touch_privacy", &Self::on_privacy);
    ui::onTap(this, "touch_dangxuat", &Self::on_dangxuat);
    ui::onTap(this, "touch_thoatgame", &Self::on_thoatgame);
    return true;
}

void SettingTableController::on_close() {
    ui::close(this);
}

void SettingTableController::on_caidat() {
    open(engine::createAndInit<SettingController>());
}

void SettingTableController::on_luatchoi() {
    open(engine::createAndInit<LuatChoiController>());
}

void SettingTableController::on_dieukhoan() {
    open(engine::createAndInit<DieuKhoanSuDungController>());
}

void SettingTableController::on_gopy() {
    open(engine::createAndInit<GopYController>());
}

void SettingTableController::on_privacy() {
    navigation::openPrivacyPolicy(this);
}

// The menu is the parent here, not the screen, so it stays open underneath.
void SettingTableController::open(Controller* popup) {
    ui::openPopup(this, popup);
}

void SettingTableController::on_dangxuat() {
    // logOut replaces the screen that holds this menu, which must not happen while the menu's own
    // touch handler is running. If the menu is destroyed before the posted call runs, the call is
    // dropped.
    engine::postToMainThread(engine::whileAlive(this, [this] { logOut(); }));
}

void SettingTableController::logOut() {
    // A second touch in the same frame finds the menu gone with its screen.
    Controller* screen = screenUnder(this);
    // Checked before disconnecting, so a menu that no longer has a parent leaves the connection
    // and the link alone.
    if (!screen)
        return;
    ConnectionController::getInstance()->disconnect();
    // The payment link belongs to the login that ends here, so it is emptied before another
    // account can be chosen.
    app_configuration::__GAME_LINK_CONTROL_PAYMENT__.clear();
    // Gets the screen and not the menu, as the whole screen is to be replaced.
    navigation::showAccountChooser(screen);
}

void SettingTableController::on_thoatgame() {
    // Captures nothing and is not tied to the menu, so the quit goes ahead even if the menu closes
    // first.
    engine::postToMainThread([] { engine::mainLoop().quit(); });
}
