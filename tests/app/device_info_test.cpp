/*
 * Tests the calls into the phone's Java side on a desktop. java::define puts a function in the
 * place of a Java method, and nullptr takes it away again. Tests whose answers may be posted call
 * runPosted before they check them.
 */
#include "app/device_info.h"
#include "app/facebook_bridge.h"
#include "platform/device/java_cpp_bridge.h"
#include "platform/device/java_methods.h"
#include "platform/engine/core/scheduler.h"
#include "support/base/log_watch.h"

#include <gmock/gmock.h>

namespace {

namespace java = device::java;

TEST(DeviceInfo, TheNetworkKindPrefersWifi) {
    const auto yes = [](const engine::ValueList&) { return true; };
    java::define(java::isWifi, yes);
    java::define(java::is3G, yes);
    // With both methods true the answer is 0 for wifi. Taking them away one after the other leads
    // to 1 for 3G and 2 for neither.
    EXPECT_EQ(DeviceInfo::getNetwork(), 0);
    java::define(java::isWifi, nullptr);
    EXPECT_EQ(DeviceInfo::getNetwork(), 1);
    java::define(java::is3G, nullptr);
    EXPECT_EQ(DeviceInfo::getNetwork(), 2);
}

TEST(DeviceInfo, OnlySuccessCountsAsAChosenImage) {
    std::vector<bool> answers;
    const auto note = [&](bool stored) { answers.push_back(stored); };
    // pickImage has no function yet, so this call has to answer false by itself.
    DeviceInfo::chooseImage("avatar.png", note);
    java::define(java::pickImage, [](const engine::ValueList& arguments) {
        // The second argument is the number of the waiting callback, which must be handed back for
        // the answer to reach note.
        Java_com_game_lib_JavaCpp_voidCallback(arguments[1].asInt64(), "success");
        return engine::Value();
    });
    DeviceInfo::chooseImage("avatar.png", note);
    engine::scheduler().runPosted();
    EXPECT_THAT(answers, testing::ElementsAre(false, true));
}

TEST(DeviceInfo, ADesktopLogsWhatOnlyAPhoneCanDo) {
    std::string result;
    FacebookBridge::loginFacebook(
        [&](const engine::ValueMap& answer) { result = answer.at("result").asString(); });
    FacebookBridge::log_payment_success(50000, "VTT");
    DeviceInfo::sendSMS("8079", "MK lan");
    DeviceInfo::setDeviceScreenMode(DeviceInfo::KeepScreenOn);
    engine::scheduler().runPosted();

    EXPECT_EQ(result, "error");
    // The payment is logged with the provider first and the amount second, the other way round
    // than it was passed.
    for (const char* call :
         {"paymentSuccessJNI(VTT, 50000)", "sendSMS(8079, MK lan)", "keep_screen_on(true)"})
        EXPECT_TRUE(test::logged(call)) << call;
}

} // namespace
