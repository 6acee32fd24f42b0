#include "web/ads/ads_service.h"

#include "app/json_reader.h"
#include "platform/device/java_methods.h"
#include "platform/engine/core/scheduler.h"
#include "platform/engine/loop/main_loop.h"
#include "platform/engine/loop/window.h"
#include "web/ads/extparamskey.h"
#include "web/md5.h"

#include <fmt/core.h>

namespace crosspromotion {
namespace {

namespace key = extparamskey;

/// The service takes the values as they are, unescaped.
std::string form(std::initializer_list<std::pair<const char*, std::string>> fields) {
    std::string body;
    for (const auto& [name, value] : fields)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", name, value);
    return body;
}

std::string resolution() {
    const auto* window = engine::mainLoop().window();
    const auto size = window ? window->pixelSize() : engine::Size{};
    return fmt::format("{}x{}", static_cast<int>(size.width), static_cast<int>(size.height));
}

std::string signedForm(const appinfo& app, const std::string& secret) {
    return form({{key::__PUBLISH_APP_ID__, app.__publish_app_id__},
                 {key::__PLATFORM__, app.__platform__},
                 {key::__COUNTRY__, app.__country__},
                 {key::__OS__, app.__os__},
                 {key::__DEVICES_ID__, app.__device_id__},
                 {key::__DEVICES_NAME__, app.__device_name__},
                 {key::__RESOLUTION__, resolution()},
                 {key::__SIGN__, md5(app.__publish_app_id__ + secret)}});
}

std::string subjectForm(const CPRequest& about) {
    return form({{key::__ADVERTISE_APP_ID__, about.advertiserAppId}, {key::__REQUEST_ID__, about.requestId}});
}

} // namespace

CPRequest CPRequest::from(const JsonReader& answer) {
    CPRequest advertisement;
    answer.read(key::__REQUEST_ID__, advertisement.requestId);
    answer.read(key::__ADVERTISE_APP_ID__, advertisement.advertiserAppId);
    answer.read(key::__MEDIA_TYPE__, advertisement.mediaType);
    answer.read(key::__TITLE__, advertisement.title);
    answer.read(key::__URL__, advertisement.link);
    answer.read(key::__URL_IMG__, advertisement.pictureUrl);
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
    const auto subject = about ? '&' + subjectForm(*about) : "";
    // The form names the window's size, which only the main thread may ask for.
    engine::postToMainThread([*this, command, subject, callback = std::move(callback)] {
        post(__host__ + command, signedForm(app, __secret_key__) + subject, callback, false);
    });
}

} // namespace crosspromotion
