#pragma once

#include "net/connection_object.h"
#include "screens/core/listening_controller.h"

/// The older history of the player's recharges and exchanges, in two tabs. Only the older profile opens it.
class TradeHistoryController : public ListeningController {
public:
    enum Tab { purchaseTab, giftTab };

    static TradeHistoryController* create();
    bool init() override;
    void onLinked() override;

    void on_exit();
    void on_purchase();
    void on_gift();
    void on_get_transaction_log(const connection_object& reply);

    int currentTab() const { return tab_; }

private:
    void showTab(Tab tab);

    int tab_ = purchaseTab;
};
