/*
 * Shows the instructions with the number, message and fee it was created with, then fills in the
 * account and sends the SMS. An empty account keeps the dialog open; otherwise it closes right
 * after the send call, whatever comes of the message.
 */
#include "screens/core/change_pass_sms_controller.h"

#include "app/app_string.h"
#include "app/app_utils.h"
#include "app/device_info.h"
#include "screens/core/form.h"
#include "ui/view.h"

namespace {

constexpr const char* texts = "config/change_pass_sms.plist";

} // namespace

ChangePassSMSController* ChangePassSMSController::create(const std::string& number, const std::string& syntax,
                                                         const std::string& fee) {
    return engine::createAndInit<ChangePassSMSController>(number, syntax, fee);
}

bool ChangePassSMSController::init(const std::string& number, const std::string& syntax,
                                   const std::string& fee) {
    // Kept because `on_ok` needs them long after this call has returned.
    number_ = number;
    syntax_ = syntax;
    setView(ui::load("xml/change_pass_sms_dialog.xml"));
    ui::onTap(this, "ok", &ChangePassSMSController::on_ok);
    ui::onTap(this, "no", &ChangePassSMSController::on_no);

    const auto text = [](const char* key) { return app_string::text(texts, key); };
    ui::setText(this, "message",
                text("NHAP") + syntax + text("SEND") + number + text("PRICE") + fee + text("PRICE_2"));
    return true;
}

void ChangePassSMSController::on_ok() {
    const std::string account = form::field(this, "input");
    if (account.empty())
        return form::tell(texts, "EMPTY");
    // Works on a copy, so the stored syntax keeps its placeholder. With "PW <name>" and the
    // account "lan", the message becomes "PW lan".
    std::string message = syntax_;
    app_utils::replace_string(message, "<name>", account);
    DeviceInfo::sendSMS(number_, message);
    removeSelf(true);
}

void ChangePassSMSController::on_no() {
    removeSelf(true);
}
