#include "web/ads/ads_service.h"

#include "app/json_reader.h"
#include "platform/device/java_methods.h"
#include "platform/engine/core/scheduler.h"
#include "platform/engine/loop/main_loop.h"
#include "platform/engine/loop/window.h"
#include "web/md5.h"

#include <fmt/core.h>

namespace crosspromotion {
namespace {

std::string resolution() {
    const auto* window = engine::mainLoop().window();
    const auto size = window ? window->pixelSize() : engine::Size{};
    return fmt::format("{}x{}", static_cast<int>(size.width), static_cast<int>(size.height));
}

std::string signedForm(const appinfo& app, const std::string& secret) {
    return fmt::format("publish_app_id={}&platform={}&country={}&os={}&devices_id={}&devices_name={}"
                       "&resolution={}&sign={}",
                       app.__publish_app_id__, app.__platform__, app.__country__, app.__os__,
                       app.__device_id__, app.__device_name__, resolution(),
                       md5(app.__publish_app_id__ + secret));
}

} // namespace

CPRequest CPRequest::from(const JsonReader& answer) {
    CPRequest advertisement;
    answer.read("request_id", advertisement.requestId);
    answer.read("advertise_app_id", advertisement.advertiserAppId);
    answer.read("media_type", advertisement.mediaType);
    answer.read("title", advertisement.title);
    answer.read("url", advertisement.link);
    answer.read("url_img", advertisement.pictureUrl);
    return advertisement;
}

appinfo appinfo::of(const std::string& appId) {
    namespace java = device::java;
    return {.__publish_app_id__ = appId,
            .__platform__ = java::call(java::promotionPlatform).asString(),
            .__country__ = java::call(java::promotionCountry).asString(),
            .__os__ = java::call(java::promotionOs).asString(),
            .__device_id__ = java::call(java::promotionDeviceId).asString(),
            .__device_name__ = java::call(java::promotionDeviceName).asString()};
}

void AdsService::send(const char* command, const CPRequest* about, ResponseCallback callback) const {
    const auto subject =
        about ? fmt::format("&advertise_app_id={}&request_id={}", about->advertiserAppId, about->requestId)
              : "";
    // The form names the window's size, which only the main thread may ask for.
    engine::postToMainThread([*this, command, subject, callback = std::move(callback)] {
        post(__host__ + command, signedForm(app, __secret_key__) + subject, callback, false);
    });
}

} // namespace crosspromotion
