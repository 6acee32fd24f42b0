// The ways to the player services: settings, help, the rate popup, the login bonuses, the store, the older
// payment dialog, in-app purchase and the prize exchange.

#include "app/app_configuration.h"
#include "platform/device/purchase_kit.h"
#include "platform/engine/scene/node.h"
#include "services/bonus/bonus_week_controller.h"
#include "services/bonus/lucky_wheel_controller.h"
#include "services/exchange/doi_thuong_controller_new.h"
#include "services/help/help_controller.h"
#include "services/payment/iap_controller.h"
#include "services/payment/payment_controller.h"
#include "services/payment/purchase_sheet.h"
#include "services/rate/rate_controller.h"
#include "services/settings/setting_controller.h"
#include "services/settings/setting_table_controller.h"
#include "services/store/store_controller_new.h"
#include "shell/shell_screens.h"
#include "ui/view.h"

namespace {

/// Over the screen, and under every dialog.
constexpr int bonusZ = 2;

// `popup` may be null when its create function made none; then nothing opens. Otherwise the depth
// is set before the view is shown.
void openBonus(Controller* root, Controller* popup) {
    if (!popup)
        return;
    popup->getView()->setLocalZ(bonusZ);
    ui::openPopup(root, popup);
}

} // namespace

void ShellScreens::openSettingsMenu(Controller* owner) {
    ui::openPopup(owner, engine::createAndInit<SettingTableController>());
}

void ShellScreens::openSettings(Controller* owner) {
    ui::openPopup(owner, engine::createAndInit<SettingController>());
}

void ShellScreens::openHelp(Controller* owner) {
    ui::openPopup(owner, engine::createAndInit<HelpController>());
}

// When the controller says that it may not be shown, the request is dropped silently. While it is
// open, RootViewController::openPendingBonus holds the login bonuses back.
void ShellScreens::openRatingRequest(Controller* owner) {
    if (RateController::canShow())
        ui::attach(owner, engine::createAndInit<RateController>());
}

void ShellScreens::openStore(Controller* owner) {
    ui::openPopup(owner, StoreController_New::create());
}

void ShellScreens::openPrizeExchange(Controller* owner) {
    ui::openPopup(owner, engine::createAndInit<DoiThuongController_New>());
}

void ShellScreens::openPaymentDialog(Controller* owner) {
    ui::openPopup(owner, PaymentController::create(true));
}

// The purchase controller is a single instance that hangs on the root, so it stays while screens
// are swapped. The kit gets its key and its sheet in the same step, before any screen can start a
// purchase through this setup.
void ShellScreens::addPurchaseController(Controller* root) {
    root->addSubController(IAPController::getInstance());
    device::PurchaseKit& kit = device::PurchaseKit::instance();
    kit.setSigningKey(app_configuration::__PURCHASE_KEY__);
    // The kit is a single instance too and keeps this callback, which holds a bare pointer to
    // `root`; whileAlive ties the callback to the root's life.
    kit.setSheet(engine::whileAlive(root, [root](const std::string& id, PurchaseSheet::Answer answer) {
        PurchaseSheet::open(root, id, std::move(answer));
    }));
}

// `root` must be the controller that isBonusOpen is later asked about, since that search covers
// only what lies below it.
void ShellScreens::openLuckyWheel(Controller* root, const connection_object& dailyBonus) {
    openBonus(root, LuckyWheelController::create(dailyBonus));
}

void ShellScreens::openWeeklyBonus(Controller* root, const connection_object& weeklyBonus) {
    openBonus(root, BonusWeekController::create(weeklyBonus));
}

// Searches all levels below the root. Either bonus counts, so one that is open keeps the other
// waiting.
bool ShellScreens::isBonusOpen(const Controller* root) {
    return root->findDescendant<LuckyWheelController>() || root->findDescendant<BonusWeekController>();
}
