// The ways to the web pages: events, free coins, VIP and privacy.

#include "services/pages/web_page_controller.h"
#include "shell/shell_screens.h"
#include "ui/view.h"

void ShellScreens::openPrivacyPolicy(Controller* owner) {
    ui::openPopup(owner, engine::createAndInit<PrivacyPolicyController>());
}

void ShellScreens::openEventPage(Controller* owner) {
    ui::openPopup(owner, engine::createAndInit<EventController>());
}

void ShellScreens::openFreeCoinPage(Controller* owner) {
    ui::openPopup(owner, engine::createAndInit<NhanXuController>());
}

void ShellScreens::openVipPage(Controller* owner) {
    ui::openPopup(owner, engine::createAndInit<VipController>());
}
