// The ways to the player services: settings, help, the rate popup and the login bonuses.

#include "services/help/help_controller.h"
#include "services/rate/rate_controller.h"
#include "services/settings/setting_controller.h"
#include "services/settings/setting_table_controller.h"
#include "shell/shell_screens.h"
#include "ui/view.h"

void ShellScreens::openSettingsMenu(Controller* owner) {
    ui::openPopup(owner, engine::createAndInit<SettingTableController>());
}

void ShellScreens::openSettings(Controller* owner) {
    ui::openPopup(owner, engine::createAndInit<SettingController>());
}

void ShellScreens::openHelp(Controller* owner) {
    ui::openPopup(owner, engine::createAndInit<HelpController>());
}

void ShellScreens::openRatingRequest(Controller* owner) {
    if (RateController::canShow())
        ui::attach(owner, engine::createAndInit<RateController>());
}
