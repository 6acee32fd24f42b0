// The ways to the mail: the popup of the lobby, the room lists and the slot chooser, the older screen of the
// coin-and-chip list, and the count of unread letters on the mail buttons.

#include "services/mail/mail_button_controller.h"
#include "services/mail/mail_controller.h"
#include "services/mail/mail_controller_new.h"
#include "shell/shell_screens.h"
#include "ui/view.h"

void ShellScreens::openMail(Controller* owner) {
    ui::openPopup(owner, MailController_New::create(true));
}

void ShellScreens::openClassicMail(Controller* owner, bool mayRecharge) {
    ui::openPopup(owner, MailController::create(mayRecharge));
}

void ShellScreens::addMailButton(Controller* owner, engine::Node* view) {
    // The button is part of the owner's view already.
    ui::drive<MailButtonController>(owner, view);
}
