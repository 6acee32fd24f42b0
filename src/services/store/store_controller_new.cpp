/*
 * Runs the store's three tabs and the choice of a card provider. init fills the rates and
 * products, applies the server's switches and picks the first tab; onLinked then asks which
 * providers are on offer. The answer shows the matching buttons and chooses the first one listed.
 * The choice is held in chosenCardType_, which chooseProvider sets and on_nap_the reads to decide
 * which input fields to send.
 */
#include "services/store/store_controller_new.h"

#include "app/app_configuration.h"
#include "net/requests.h"
#include "platform/engine/scene/node.h"
#include "services/payment/iap_controller.h"
#include "services/payment/product_grid.h"
#include "services/payment/rate_table.h"
#include "services/payment/recharge.h"
#include "services/popup.h"
#include "ui/view.h"

namespace key = extparamskey;
namespace pay = services::payment;

namespace {

constexpr std::uint8_t chosenOpacity = 255;
constexpr std::uint8_t otherOpacity = 150;

// Gives null for a type without a provider and for a provider whose button name is empty, so
// callers have one test for both.
const char* buttonOf(int type) {
    const pay::CardProvider* provider = pay::cardProvider(type);
    return provider && *provider->storeButton ? provider->storeButton : nullptr;
}

} // namespace

StoreController_New* StoreController_New::create() {
    return engine::createAndInit<StoreController_New>();
}

bool StoreController_New::init() {
    setView(ui::load("xml/new_ui/store.xml"));
    services::popIn(this);
    command_handlers.add(cmd::__GET_RECHARGE_INFO__, this, &StoreController_New::on_get_recharge_info);

    ui::onTap(this, "touch_close", &StoreController_New::on_exit);
    ui::onTap(this, "touch_the_cao", &StoreController_New::on_the_cao);
    ui::onTap(this, "touch_iap", &StoreController_New::on_iap);
    ui::onTap(this, "touch_ti_gia", &StoreController_New::on_ti_gia);
    ui::onTap(this, "touch_viettel", &StoreController_New::on_viettel);
    ui::onTap(this, "touch_vina", &StoreController_New::on_vina);
    ui::onTap(this, "touch_mobi", &StoreController_New::on_mobi);
    ui::onTap(this, "touch_hope", &StoreController_New::on_hope);
    ui::onTap(this, "touch_gift_code", &StoreController_New::on_gift_code);
    ui::onTap(this, "touch_nap_the", &StoreController_New::on_nap_the);
    // Added in the order of the enum Tab, whose values are what tabs_.choose gets later. A new tab
    // needs the same place in both.
    tabs_.add(this, "button_the_cao", "content_the_cao");
    tabs_.add(this, "button_iap", "content_iap");
    tabs_.add(this, "button_ti_gia", "content_ti_gia");

    pay::fillRateTable(this, ui::find(this, "ti_gia_layout"));
    // The grid calls back with a product's id, which goes straight to on_buy_product.
    pay::fillProductGrid(this, ui::find(this, "iap_container"), {this, "iap_col", "iap_item"},
                         [this](const std::string& id) { on_buy_product(id); });

    // Only the value 1 opens the card and rates tabs; their buttons and contents are hidden or
    // shown together.
    const bool recharge = app_configuration::__OPEN_RECHARGE__ == 1;
    for (const char* node : {"button_the_cao", "content_the_cao", "button_ti_gia", "content_ti_gia"})
        ui::setVisible(this, node, recharge);
    ui::setVisible(this, "content_iap", app_configuration::__OPEN_IAP__ == 1);
    // Cards come before in-app purchases when both are open. With both closed no tab is chosen,
    // and chosenCardType_ stays 0.
    if (recharge) {
        on_the_cao();
        // A starting choice, so that a provider is set before the server's list arrives; that list
        // may replace it.
        on_viettel();
    } else if (app_configuration::__OPEN_IAP__ == 1) {
        on_iap();
    }
    return true;
}

void StoreController_New::onLinked() {
    ListeningController::onLinked();
    // Asked on joining the tree, after init has added the handler for the answer.
    net::sendToZone(this, cmd::__LOBBY__, cmd::__GET_RECHARGE_INFO__);
}

void StoreController_New::on_exit() {
    ui::close(this);
}

void StoreController_New::on_the_cao() {
    tabs_.choose(cardTab);
}

void StoreController_New::on_iap() {
    tabs_.choose(inAppTab);
}

void StoreController_New::on_ti_gia() {
    tabs_.choose(ratesTab);
}

void StoreController_New::on_viettel() {
    chooseProvider(pay::viettel);
}

void StoreController_New::on_vina() {
    chooseProvider(pay::vinaphone);
}

void StoreController_New::on_mobi() {
    chooseProvider(pay::mobifone);
}

void StoreController_New::on_hope() {
    chooseProvider(pay::hopePay);
}

void StoreController_New::on_gift_code() {
    chooseProvider(pay::giftCode);
}

// The single place where the choice changes, so the buttons, the input box and chosenCardType_
// stay in step. It accepts any type, but only an offered one has a button to highlight.
void StoreController_New::chooseProvider(int type) {
    // Each type in offeredCards must have a store button, because the result of buttonOf is used
    // here unchecked.
    for (const pay::CardType each : pay::offeredCards)
        ui::find(this, buttonOf(each))->setOpacity(each == type ? chosenOpacity : otherOpacity);
    // A gift code has one field and a card has two, so exactly one of the boxes shows.
    const bool gift = type == pay::giftCode;
    ui::setVisible(this, "normal_card_box", !gift);
    ui::setVisible(this, "gift_code_box", gift);
    chosenCardType_ = type;
}

void StoreController_New::on_get_recharge_info(const connection_object& reply) {
    // All buttons are hidden first, so a provider missing from this reply disappears even if an
    // earlier one had listed it.
    for (const pay::CardType each : pay::offeredCards)
        ui::setVisible(this, buttonOf(each), false);
    const std::vector<connection_object> listed = reply.getObjects(key::__INFO__);
    for (const connection_object& entry : listed) {
        // An entry without a type reads as 0, and one whose type has no button is passed over, so
        // an unknown provider does no harm to the rest.
        if (const char* button = buttonOf(entry.intOr(key::__CARD_TYPE__, 0)))
            ui::setVisible(this, button, true);
    }
    // With nothing listed, or recharging switched off, the provider chosen earlier stays.
    if (listed.empty() || app_configuration::__OPEN_RECHARGE__ == 0)
        return;
    // The first entry wins over the provider chosen so far, including one that the player touched
    // before the reply came. If it has no button, the choice stays as it was; the second entry is
    // not tried.
    const int first = listed.front().intOr(key::__CARD_TYPE__, 0);
    if (buttonOf(first))
        chooseProvider(first);
}

void StoreController_New::on_nap_the() {
    // Stored outside the controller before the request goes out, so the choice outlasts this
    // popup.
    app_configuration::__NAP_CARD_CHOICE__ = chosenCardType_;
    if (chosenCardType_ == pay::giftCode) {
        const std::string code = ui::text(this, "ma_giftcode");
        // A gift code has no serial number, so the one text fills both arguments. For a card, the
        // code goes first and the serial second.
        pay::askRecharge(this, code, code, chosenCardType_);
    } else {
        pay::askRecharge(this, ui::text(this, "ma_the"), ui::text(this, "seri_code"), chosenCardType_);
    }
}

void StoreController_New::on_buy_product(const std::string& productId) {
    IAPController::getInstance()->buy(productId);
}
