/*
 * Shows recharges and exchanges as two lists that are filled together from a single transaction
 * log reply. Setup registers the reply's handler, and the request goes out later, once the
 * controller is linked. Switching tabs merely changes what is visible, so it needs no further
 * request.
 */
#include "services/profile/trade_history_controller.h"

#include "net/requests.h"
#include "platform/engine/scene/node.h"
#include "services/popup.h"
#include "services/profile/profile_rows.h"
#include "ui/view.h"

namespace {

// The names used by this layout's row template, in place of TransactionRow's defaults.
constexpr services::profile::TransactionRow row{
    .templateKey = "content_item", .detail = "detail", .type = "type", .time = "time"};

// Exactly one of the two images is visible afterwards.
void showLook(engine::Node* button, bool chosen) {
    ui::setVisible(button, "image1", chosen);
    ui::setVisible(button, "image2", !chosen);
}

} // namespace

TradeHistoryController* TradeHistoryController::create() {
    return engine::createAndInit<TradeHistoryController>();
}

bool TradeHistoryController::init() {
    setView(ui::load("xml/trade_history.xml"));
    services::popIn(this);
    ui::onTap(this, "exit", &TradeHistoryController::on_exit);
    ui::onTap(this, "touch_purchase", &TradeHistoryController::on_purchase);
    ui::onTap(this, "touch_gift", &TradeHistoryController::on_gift);
    command_handlers.add(cmd::__GET_TRANSACTION_LOG__, this, &TradeHistoryController::on_get_transaction_log);
    // Both lists start empty and stay so until the reply comes.
    ui::find(this, "purchase_layout")->removeAllChildren();
    ui::find(this, "gift_layout")->removeAllChildren();
    showTab(purchaseTab);
    return true;
}

void TradeHistoryController::onLinked() {
    ListeningController::onLinked();
    net::sendToZone(this, cmd::__LOBBY__, cmd::__GET_TRANSACTION_LOG__);
}

void TradeHistoryController::on_exit() {
    ui::close(this);
}

void TradeHistoryController::on_purchase() {
    showTab(purchaseTab);
}

void TradeHistoryController::on_gift() {
    showTab(giftTab);
}

// Fills both lists whichever tab is open. Each call empties its own container first, so a repeated
// reply replaces the rows instead of adding to them.
void TradeHistoryController::on_get_transaction_log(const connection_object& reply) {
    services::profile::showTransactions(getView(), ui::find(this, "purchase_layout"), reply, "recharge_money",
                                        row);
    services::profile::showTransactions(getView(), ui::find(this, "gift_layout"), reply, "gift_exchange",
                                        row);
    ui::refresh();
}

// Sets the button looks and the list visibility from the same value, so they cannot disagree.
void TradeHistoryController::showTab(Tab tab) {
    tab_ = tab;
    showLook(ui::find(this, "purchase_button"), tab == purchaseTab);
    showLook(ui::find(this, "gif_button"), tab == giftTab);
    ui::setVisible(this, "purchase_list", tab == purchaseTab);
    ui::setVisible(this, "gift_list", tab == giftTab);
}
