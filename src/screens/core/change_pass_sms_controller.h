#pragma once

#include "app/controller.h"
#include "ui/closing_view.h"

#include <string>

/// Explains how to get a new password by SMS, and sends that SMS.
class ChangePassSMSController : public ClosingView<Controller> {
public:
    /// `syntax` is the message, with "<name>" in place of the account.
    static ChangePassSMSController* create(const std::string& number, const std::string& syntax,
                                           const std::string& fee);

    using Controller::init;
    virtual bool init(const std::string& number, const std::string& syntax, const std::string& fee);

private:
    void on_ok();
    void on_no();

    std::string number_;
    std::string syntax_;
};
