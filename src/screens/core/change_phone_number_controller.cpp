/*
 * Sends the trimmed phone number to the lobby and closes at once, without waiting for the answer.
 * Only an empty field is turned away here; any other text goes to the server as it is. The return
 * key takes the same path as the button.
 */
#include "screens/core/change_phone_number_controller.h"

#include "net/requests.h"
#include "screens/core/form.h"
#include "ui/view.h"

bool ChangePhoneNumberController::init() {
    setView(ui::load("xml/change_phone_number_dialog.xml"));
    ui::onTap(this, "ok", &ChangePhoneNumberController::on_ok);
    ui::onTap(this, "no", &ChangePhoneNumberController::on_no);
    ui::onReturn(this, "input", [this] { on_ok(); });
    command_handlers.add(cmd::__REGISTER_PHONE__, [this](const connection_object&) { removeSelf(true); });
    return true;
}

void ChangePhoneNumberController::on_ok() {
    const std::string phone = form::field(this, "input");
    if (phone.empty())
        return form::tell("config/changephone.plist", "ERROR_SIZE");
    net::sendToZone(this, cmd::__LOBBY__, cmd::__REGISTER_PHONE__, {{extparamskey::__PHONE__, phone}});
    removeSelf(true);
}

void ChangePhoneNumberController::on_no() {
    removeSelf(true);
}
