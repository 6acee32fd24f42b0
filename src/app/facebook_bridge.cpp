/*
 * Passes the Facebook calls to the Java side through java::call. The login callback is stored in
 * JavaCppBridge first, and what put() returns travels as the argument; an amount of 500 travels as
 * the text "500".
 */
#include "app/facebook_bridge.h"

#include "platform/device/java_cpp_bridge.h"
#include "platform/device/java_methods.h"

namespace java = device::java;

void FacebookBridge::loginFacebook(std::function<void(const engine::ValueMap&)> callback) {
    java::call(java::facebookLogin, {JavaCppBridge::put(std::move(callback))});
}

void FacebookBridge::logoutFacebook() {
    java::call(java::facebookLogout);
}

void FacebookBridge::log_register_success() {
    java::call(java::facebookRegistered);
}

void FacebookBridge::log_payment_success(int amount, const std::string& provider) {
    java::call(java::facebookPaymentSuccess, {provider, std::to_string(amount)});
}
