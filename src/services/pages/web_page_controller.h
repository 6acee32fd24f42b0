#pragma once

#include "services/popup.h"

#include <functional>
#include <string>

namespace web {
class WebView;
}

namespace services {

/// A moment after a popup has begun to open, puts a web view of the size of `placeholder` on it, centred and
/// fitting its pages to its width, and hands it to `load`. The view goes with the placeholder; a popup that
/// has closed by then makes none.
void addWebViewSoon(engine::Node* placeholder, std::function<void(web::WebView& view)> load);

} // namespace services

/// A popup that shows one web page. It pops in, and a moment later puts a web view on its node "webview",
/// of that node's size, and loads the address as it is then; the page leaves with the popup. It talks to no
/// server. The events, free-coin, VIP and privacy pages differ only by their layout and address.
class WebPageController : public services::Popup {
public:
    using Address = std::function<std::string()>;

    WebPageController(std::string layout, Address address);

    bool init() override;

    void on_exit();

private:
    std::string layout_;
    Address address_;
};

/// The events page, at the address of the latest "user_info".
class EventController : public WebPageController {
public:
    EventController();
};

/// The free-coin page, at the payment address of the latest "user_info"; a log out empties it.
class NhanXuController : public WebPageController {
public:
    NhanXuController();
};

/// The VIP policy, at the address of the latest "user_info".
class VipController : public WebPageController {
public:
    VipController();
};

/// The privacy policy, at the address that the configuration names.
class PrivacyPolicyController : public WebPageController {
public:
    PrivacyPolicyController();
};
