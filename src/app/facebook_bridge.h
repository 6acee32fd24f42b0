#pragma once

#include "platform/engine/files/value.h"

#include <functional>
#include <string>

/// Login with Facebook, and the two events that are reported to it.
class FacebookBridge {
public:
    /// The answer's "result" is "success", "error", or anything else when the player cancelled. A success
    /// also holds "name", "avatar" and "id".
    static void loginFacebook(std::function<void(const engine::ValueMap& answer)> callback);
    static void logoutFacebook();
    static void log_register_success();
    static void log_payment_success(int amount, const std::string& provider);
};
