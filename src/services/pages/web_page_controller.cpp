/*
 * Shows a single web page in a popup, with one base class doing the work and four small ones
 * supplying a layout and an address. Opening loads the layout, starts the pop-in and queues an
 * action on the placeholder node; when that action runs, it makes the web view, attaches it and
 * only then asks for the address.
 */
#include "services/pages/web_page_controller.h"

#include "app/app_configuration.h"
#include "platform/engine/actions/actions.h"
#include "ui/view.h"
#include "web/view/web_view.h"

namespace act = engine::act;

namespace {

constexpr char pagesLayout[] = "xml/new_ui/event.xml";
constexpr char privacyLayout[] = "xml/privacy.xml";
/// The web view comes once the popup has nearly popped in.
constexpr float pageDelay = 0.25f;

} // namespace

void services::addWebViewSoon(engine::Node* placeholder, std::function<void(web::WebView& view)> load) {
    // An action of the placeholder, so that a popup closed before it runs makes no web view.
    placeholder->runAction(act::sequence({act::delay(pageDelay), act::call([placeholder, load] {
                                              auto* view = engine::create<web::WebView>();
                                              view->setAnchor(engine::centerAnchor);
                                              view->setNormalizedPosition(engine::centerAnchor);
                                              // The size is read when the action runs, so a change
                                              // of the placeholder's size during the delay is
                                              // taken into account.
                                              view->setContentSize(placeholder->contentSize());
                                              view->setScalesPageToFit(true);
                                              placeholder->addChild(view);
                                              // The view already has its size and parent when
                                              // `load` receives it.
                                              load(*view);
                                          })}));
}

WebPageController::WebPageController(std::string layout, Address address)
    : layout_(std::move(layout)), address_(std::move(address)) {}

bool WebPageController::init() {
    Controller::init();
    setView(ui::load(layout_));
    ui::onTap(this, "exit", &WebPageController::on_exit);
    services::popIn(this);
    // The address is a function, called here at load time. A link that changes between the popup's
    // construction and this moment is therefore loaded in its new form.
    services::addWebViewSoon(ui::find(this, "webview"),
                             [this](web::WebView& view) { view.loadURL(address_()); });
    return true;
}

void WebPageController::on_exit() {
    ui::close(this);
}

// The lambda reads the configuration on each call instead of copying the link now; the other pages
// do the same.
EventController::EventController()
    : WebPageController(pagesLayout, [] { return app_configuration::__GAME_LINK_EVENT__; }) {}

NhanXuController::NhanXuController()
    : WebPageController(pagesLayout, [] { return app_configuration::__GAME_LINK_CONTROL_PAYMENT__; }) {}

VipController::VipController()
    : WebPageController(pagesLayout, [] { return app_configuration::__GAME_LINK_VIP__; }) {}

PrivacyPolicyController::PrivacyPolicyController()
    : WebPageController(privacyLayout, [] { return app_configuration::__PRIVACY_POLICY_LINK__; }) {}
