#pragma once

#include "net/connection_object.h"
#include "screens/core/listening_controller.h"
#include "services/look_tabs.h"

#include <string>

/// The store: recharge a prepaid card or a gift code, buy coins in the in-app tab, and read what each card
/// face value brings. Which tabs show depends on the server's switches; the providers are those that the
/// server lists. The store only asks for a recharge: the root screen tells its result.
class StoreController_New : public ListeningController {
public:
    enum Tab { cardTab, inAppTab, ratesTab };

    static StoreController_New* create();
    bool init() override;
    void onLinked() override;

    void on_exit();
    void on_the_cao();
    void on_iap();
    void on_ti_gia();
    void on_viettel();
    void on_vina();
    void on_mobi();
    void on_hope();
    void on_gift_code();
    void on_nap_the();
    void on_buy_product(const std::string& productId);

    void on_get_recharge_info(const connection_object& reply);

    /// 0 until a provider has been chosen.
    int chosenCardType() const { return chosenCardType_; }
    int currentTab() const { return tabs_.current(); }

private:
    void chooseProvider(int type);

    int chosenCardType_ = 0;
    services::LookTabs tabs_;
};
