/*
 * Builds the table that java.cpp loads to answer Java calls on a desktop. A query ignores its
 * arguments and wraps what its getter returns. A command logs the call, performs its action if it
 * has one, and returns an empty value. An action with a result to report sends it through the
 * callback bridge, under the id found among its arguments.
 */
#include "platform/device/desktop_services.h"

#include "platform/device/host.h"
#include "platform/device/java_cpp_bridge.h"
#include "platform/device/java_methods.h"
#include "platform/device/pictures.h"
#include "platform/engine/core/log.h"
#include "platform/engine/system/desktop.h"

namespace device {
namespace {

using engine::Value;
using engine::ValueList;
using Service = std::pair<java::Method, java::Implementation>;

// Read at each call rather than when the table is built, so a name set later still takes effect.
// Until then it is empty.
std::string packageName;

void logCall(const java::Method& method, const ValueList& arguments) {
    std::string listed;
    // The first argument is recognised by its address and gets no separator, so the arguments a
    // and b of a method m are logged as "m(a, b)".
    for (const auto& argument : arguments)
        listed += (&argument == arguments.data() ? "" : ", ") + argument.asString();
    engine::log::debug("{}({})", method.name, listed);
}

template <class Getter>
Service query(const java::Method& method, Getter getter) {
    return {method, [getter](const ValueList&) { return Value(getter()); }};
}

Service command(const java::Method& method, void (*perform)(const ValueList&) = nullptr) {
    return {method, [method, perform](const ValueList& arguments) {
                logCall(method, arguments);
                if (perform)
                    perform(arguments);
                return Value();
            }};
}

void keepScreenOn(const ValueList& arguments) {
    engine::keepScreenOn(arguments.at(0).asBool());
}

void pickImage(const ValueList& arguments) {
    // The id is copied out here because the chooser may answer after `arguments` is gone.
    const std::int64_t id = arguments.at(1).asInt64();
    const pictures::Chooser& chooser = pictures::chooser();
    // Without a chooser the failure is reported at once, so that the callback waiting under this
    // id is still answered and released.
    if (!chooser)
        return Java_com_game_lib_JavaCpp_voidCallback(id, "failed");
    chooser(arguments.at(0).asString(),
            [id](bool stored) { Java_com_game_lib_JavaCpp_voidCallback(id, stored ? "success" : "failed"); });
}

void declineFacebookLogin(const ValueList& arguments) {
    // The keys and values are parallel lists, so the waiting callback receives a map with the
    // single entry result = error.
    Java_com_game_lib_JavaCpp_voidMapCallback(arguments.at(0).asInt64(), {"result"}, {"error"});
}

} // namespace

std::vector<Service> desktopServices() {
    return {
        query(java::getPackageName, [] { return packageName; }),
        query(java::isWifi, [] { return host::network() == host::Network::Local; }),
        query(java::is3G, [] { return host::network() == host::Network::Mobile; }),
        query(java::getDeviceId, host::deviceId),
        query(java::getDeviceName, host::name),
        command(java::sendSms),
        command(java::keepScreenOn, keepScreenOn),
        command(java::pickImage, pickImage),
        command(java::facebookLogin, declineFacebookLogin),
        command(java::facebookLogout),
        command(java::facebookRegistered),
        command(java::facebookPaymentSuccess),
        command(java::trackingEvent),
        command(java::sendScreenName),
        query(java::promotionPlatform, [] { return "Android"; }),
        query(java::promotionCountry, host::country),
        query(java::promotionDeviceId, host::deviceId),
        query(java::promotionOs, host::operatingSystem),
        query(java::promotionDeviceName, host::name),
    };
}

void setPackageName(std::string name) {
    packageName = std::move(name);
}

} // namespace device
