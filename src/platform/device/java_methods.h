/*
 * Identifies each Java method by class, name and signature. The desktop table registers its
 * answers under these constants, and java.cpp joins the three texts into its lookup key. Two
 * constants with equal texts would therefore share one implementation.
 */
#pragma once

#include "platform/device/java.h"

/// Every method of the Java side that the client calls.
namespace device::java {

// Class names use slashes between packages, as JNI writes them.
constexpr std::string_view deviceInfoClass = "com/game/lib/DeviceInfoBridge";
constexpr std::string_view facebookClass = "com/game/lib/FacebookBridge";
constexpr std::string_view attributionClass = "com/game/lib/AFBridge";
constexpr std::string_view analyticsClass = "com/game/lib/GoogleAnalyticsBridge";
constexpr std::string_view promotionClass = "com/klune/crosspromotion/CrossPromotion";

// In JNI notation the parentheses hold the parameter types and the result type follows: here no
// parameters and a String result.
constexpr std::string_view givesText = "()Ljava/lang/String;";
// Two String parameters, and V for no result.
constexpr std::string_view takesTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";

constexpr Method getPackageName{deviceInfoClass, "getPackageNameJNI", givesText};
// Z stands for a boolean.
constexpr Method isWifi{deviceInfoClass, "isWifi", "()Z"};
constexpr Method is3G{deviceInfoClass, "is3G", "()Z"};
constexpr Method getDeviceId{deviceInfoClass, "getDeviceId", givesText};
constexpr Method getDeviceName{deviceInfoClass, "getDeviceName", givesText};
constexpr Method sendSms{deviceInfoClass, "sendSMS", takesTwoTexts};
constexpr Method keepScreenOn{deviceInfoClass, "keep_screen_on", "(Z)V"};
// J is a 64-bit integer, the callback id under which the outcome is reported. The desktop's
// `pickImage` reads the text at index 0 and the id at index 1, so this order must hold.
constexpr Method pickImage{deviceInfoClass, "pickImage", "(Ljava/lang/String;J)V"};

// The only argument is the callback id, and the result arrives later as a map.
constexpr Method facebookLogin{facebookClass, "loginJNI", "(J)V"};
constexpr Method facebookLogout{facebookClass, "logoutJNI", "()V"};
constexpr Method facebookRegistered{facebookClass, "registeredJNI", "()V"};
constexpr Method facebookPaymentSuccess{facebookClass, "paymentSuccessJNI", takesTwoTexts};

constexpr Method trackingEvent{attributionClass, "trackingEventJNI", takesTwoTexts};
constexpr Method sendScreenName{analyticsClass, "sendScreenNameJNI", "(Ljava/lang/String;)V"};

constexpr Method promotionPlatform{promotionClass, "getPlatformJNI", givesText};
constexpr Method promotionCountry{promotionClass, "getCountryJNI", givesText};
constexpr Method promotionDeviceId{promotionClass, "getDeviceIDJNI", givesText};
constexpr Method promotionOs{promotionClass, "getOSJNI", givesText};
constexpr Method promotionDeviceName{promotionClass, "getDeviceNameJNI", givesText};

} // namespace device::java
