/*
 * Runs the payment dialog as a set of page nodes of which one is shown at a time. Taps on tabs,
 * cards and form buttons change the chosen card or ask for a page, and `showPage` alone decides
 * from the page, the chosen card and the web setting which node appears. Accepting the form sends
 * the recharge and covers the dialog until the reply or a timeout lifts the cover. Buying a pack
 * is handed to the in-app purchase controller, and its result does not come back here.
 */
#include "services/payment/payment_controller.h"

#include "app/app_configuration.h"
#include "app/navigation.h"
#include "app/user_cache.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/log.h"
#include "platform/engine/scene/node.h"
#include "screens/core/active_button_controller.h"
#include "services/pages/web_page_controller.h"
#include "services/payment/iap_controller.h"
#include "services/payment/product_grid.h"
#include "services/payment/rate_table.h"
#include "services/payment/recharge.h"
#include "services/popup.h"
#include "ui/view.h"
#include "web/view/web_view.h"

namespace config = app_configuration;
namespace pay = services::payment;

namespace {

constexpr const char* cardPictures = "pack/lobby.plist";
/// How long the dialog stays covered for a recharge that the server does not answer.
constexpr float rechargeAnswerSeconds = 20;

/// The rates as the server wrote them, in rows all alike.
constexpr pay::RateRows dialogRateRows{{"item", "item"}, "menh_gia", "quy_doi", true};

/// The tabs of the tab mode, with the pages that they lead to.
constexpr std::pair<const char*, PaymentController::Page> tabPages[] = {
    {"the_cao_button", PaymentController::providersPage},
    {"iap_button", PaymentController::inAppPage},
    {"ti_gia_button", PaymentController::ratesPage}};

/// Every page's node; the web page's placeholder stands for the first page when cards are recharged on the
/// web.
constexpr const char* pageNodes[] = {"card_collection", "card_collection_webview", "card_request",
                                     "iap_collection",  "exchange_table",          "maintain"};

} // namespace

PaymentController* PaymentController::create(bool inAppOnly) {
    return engine::createAndInit<PaymentController>(inAppOnly);
}

bool PaymentController::init(bool inAppOnly) {
    ListeningController::init();
    // No page has the number -1, so the first `showPage` is not taken for a repeat; starting at 0
    // would make it skip the providers page.
    currentPage_ = -1;
    chosenCardType_ = pay::noCard;
    command_handlers.add(cmd::__RECHARGE_CARD__, this, &PaymentController::on_recharge_card);
    setView(ui::load("xml/payment/payment_dialog.xml"));
    ui::onTap(this, "exit", &PaymentController::on_exit);

    ui::setVisible(this, "button_background", !inAppOnly);
    ui::setVisible(this, "button_list", !inAppOnly);
    ui::setVisible(this, "iap_label", inAppOnly);
    if (!inAppOnly) {
        for (const auto& [key, page] : tabPages) {
            engine::Node* button = ui::find(this, key);
            auto* tab = ui::drive<ActiveButtonController>(this, button);
            tabs_.emplace_back(tab);
            // The page is captured with its tab, so the order of `tabPages` matters only for which
            // tab comes first.
            ui::onTap(this, button, "click", [this, tab, page] { on_button_touch(tab, page); });
        }
        // The first tab starts active, which must agree with the page shown at the end of `init`:
        // the providers page in tab mode. This waits until the list is complete.
        for (const auto& tab : tabs_)
            tab->on_active(tab.get() == tabs_.front().get());
    }

    // Made even where it is not shown, as the dialog always has.
    if (config::__USE_PAYMENT_WEBVIEW__)
        services::addWebViewSoon(ui::find(this, "card_collection_webview"),
                                 [this](web::WebView& view) { loadCardRechargePage(view); });

    engine::Node* cards = ui::find(this, "card_collection");
    // Each offered type must have a provider record, since its touch name is read directly.
    for (const pay::CardType type : pay::offeredCards)
        ui::onTap(this, cards, pay::cardProvider(type)->dialogTouch, [this, type] { on_card_choice(type); });
    engine::Node* form = ui::find(this, "card_request");
    ui::onTap(this, form, "no", &PaymentController::on_card_denine);
    ui::onTap(this, form, "yes", &PaymentController::on_card_accept);

    engine::Node* products = ui::find(this, "iap_collection");
    pay::fillProductGrid(this, ui::find(products, "container"), {products, "col", "item"},
                         [this](const std::string& id) { on_buy_product(id); });
    fillRates();

    // Comes after the page nodes have been set up. The web view does not exist yet, as it is made
    // by a delayed action, so `showPage` has to work without one.
    showPage(inAppOnly ? inAppPage : providersPage);
    services::fadeInLate(getView());
    return true;
}

void PaymentController::onRemove() {
    tabs_.clear();
    ListeningController::onRemove();
}

void PaymentController::fillRates() {
    engine::Node* table = ui::find(this, "exchange_table");
    ui::setVisible(table, "loading", false);
    ui::setVisible(table, "list_view", true);
    pay::fillRateTable(table, ui::find(table, "container"), dialogRateRows);
}

void PaymentController::loadCardRechargePage(web::WebView& view) {
    const std::string& key = config::__PAYMENT_CLIENT_KEY__;
    // Without a key no address is built; the web view stays in place and empty.
    if (key.empty()) {
        engine::log::info("The card-recharge page is not loaded: no payment key is set");
        return;
    }
    view.loadURL(
        pay::cardRechargeAddress(config::__URL_CARD_RECHARGE__, game_model::__user_cache__->account, key));
}

// The view is looked up as the placeholder's first child instead of being stored, so no pointer
// can go stale. Nothing else may be put on the placeholder before it, or the cast gives null and
// the page counts as not made.
web::WebView* PaymentController::webView() const {
    engine::Node* placeholder = ui::find(this, "card_collection_webview");
    return placeholder->children().empty()
               ? nullptr
               : dynamic_cast<web::WebView*>(placeholder->children().front().get());
}

void PaymentController::showPage(int page) {
    if (page == currentPage_)
        return;
    currentPage_ = page;

    // The form is filled whenever a card is chosen, whichever page was asked for, because the
    // providers page may turn into the form below.
    if (chosenCardType_ != pay::noCard) {
        // Another card, which the dialog does not offer, has no picture and no name.
        const pay::CardProvider* card = pay::cardProvider(chosenCardType_);
        engine::Node* form = ui::find(this, "card_request");
        if (card && *card->formPicture)
            services::showFrame(ui::find(form, "image"), cardPictures, card->formPicture);
        ui::setText(form, "label", card ? card->formName : "");
    }

    // Everything is hidden first and one node shown afterwards, so no page needs to know which one
    // it replaces. A node missing from `pageNodes` would stay visible under the next page.
    for (const char* node : pageNodes)
        ui::setVisible(this, node, false);
    if (web::WebView* view = webView())
        view->setVisible(false);

    const char* shown = nullptr;
    switch (page) {
    case providersPage:
        if (config::__USE_PAYMENT_WEBVIEW__) {
            shown = "card_collection_webview";
            if (web::WebView* view = webView())
                view->setVisible(true);
        } else if (chosenCardType_ != pay::noCard) {
            // A chosen card brings the player back to its form: after leaving for the rates (3),
            // the card tab asks for page 0 and ends on page 1. Recording 1 matters, since
            // declining the form asks for page 0 and would be ignored as a repeat if 0 were still
            // recorded.
            currentPage_ = cardFormPage;
            shown = "card_request";
        } else {
            shown = "card_collection";
        }
        break;
    case cardFormPage:
        shown = "card_request";
        break;
    case inAppPage:
        shown = "iap_collection";
        break;
    case ratesPage:
        shown = "exchange_table";
        break;
    case maintenancePage:
        shown = "maintain";
        break;
    // An unknown number leaves every page hidden, though it is recorded as the current page.
    default:
        break;
    }
    if (shown)
        ui::setVisible(this, shown, true);
    // Skipped while the view has no parent, as can be the case when `init` shows the first page.
    if (getView()->parent())
        ui::refresh();
}

void PaymentController::on_button_touch(ActiveButtonController* tab, int page) {
    // One pass switches the touched tab on and the others off, so exactly one stays active.
    for (const auto& each : tabs_)
        each->on_active(each.get() == tab);
    showPage(page);
}

void PaymentController::on_card_choice(int cardType) {
    if (cardType == chosenCardType_)
        return;
    // Set before the page changes, because `showPage` reads it to fill in the picture and label.
    chosenCardType_ = cardType;
    showPage(cardFormPage);
}

void PaymentController::on_card_denine() {
    // The choice is cleared first; otherwise the providers page would lead straight back to the
    // form. It also lets the same card be picked again.
    chosenCardType_ = pay::noCard;
    showPage(providersPage);
}

void PaymentController::on_card_accept() {
    engine::Node* form = ui::find(this, "card_request");
    // When nothing was asked, the form stays open and uncovered, and the last card asked for is
    // left unchanged.
    if (!pay::askRecharge(this, ui::text(form, "code"), ui::text(form, "seri"), chosenCardType_))
        return;
    // The root names the card that it reports by the last one asked for.
    config::__NAP_CARD_CHOICE__ = chosenCardType_;
    // Covered while the answer is awaited; an answer that never comes must not keep the player in.
    engine::Node* cover = ui::find(this, "touch_prevent");
    cover->setVisible(true);
    // A countdown left from an earlier request would hide the new cover too soon: started 15
    // seconds before, it would leave only 5 of the 20.
    cover->stopAllActions();
    cover->runAction(engine::act::sequence({engine::act::delay(rechargeAnswerSeconds), engine::act::hide()}));
}

void PaymentController::on_buy_product(const std::string& productId) {
    IAPController::getInstance()->buy(productId);
}

void PaymentController::on_exit() {
    ui::close(this);
}

void PaymentController::on_recharge_card(const connection_object& reply) {
    engine::Node* cover = ui::find(this, "touch_prevent");
    // The countdown is stopped along with the cover, so that it cannot run on into a later
    // request.
    cover->stopAllActions();
    cover->setVisible(false);
    // The root reports a credited card; the dialog only tells it, once more.
    pay::tellRechargeResult(getRoot(), pay::Teller::paymentDialog, pay::takeRechargeResult(reply));
    // Closing comes last, since the steps above still use the dialog's nodes and its root. With
    // the native form the dialog stays open for another card.
    if (config::__USE_PAYMENT_WEBVIEW__)
        ui::close(this);
}
