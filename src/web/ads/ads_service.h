#pragma once

#include "web/requests.h"

#include <string>

class JsonReader;

namespace crosspromotion {

namespace command {
constexpr const char* ADS_REQUEST = "/ads/request";
constexpr const char* ADS_IMPRESSION = "/ads/impression";
constexpr const char* ADS_CLICK = "/ads/click";
} // namespace command

/// One advertisement, as the service describes it.
struct CPRequest {
    static CPRequest from(const JsonReader& answer);

    std::string requestId;
    std::string advertiserAppId;
    std::string mediaType;
    std::string pictureUrl;
    std::string link;
    std::string title;
};

/// Who is asking for advertisements.
struct appinfo {
    /// Asks the device. Main thread only.
    static appinfo of(const std::string& appId);

    std::string __publish_app_id__;
    std::string __platform__;
    std::string __country__;
    std::string __os__;
    std::string __device_id__;
    std::string __device_name__;
};

/// Where the advertising service is, and how its signed forms are written.
struct AdsService {
    /// Queues a command, which may be about an advertisement. For any thread.
    void send(const char* command, const CPRequest* about, ResponseCallback callback = {}) const;

    std::string __host__;
    std::string __link_config__;
    std::string __secret_key__;
    appinfo app;
};

} // namespace crosspromotion
