#pragma once

#include "net/connection_object.h"
#include "screens/core/listening_controller.h"

#include <string>
#include <vector>

class ActiveButtonController;

namespace web {
class WebView;
}

/// The older payment dialog. In its in-app mode, the one that the bar opens, it shows the packs of coins
/// alone. In its tab mode a bar of tabs leads to the prepaid cards (or, where the cards are recharged on the
/// web, the card-recharge page), the packs and the rates; choosing a card opens its form. A recharge that it
/// asks for is told by the dialog as well as by the root screen.
class PaymentController : public ListeningController {
public:
    enum Page { providersPage, cardFormPage, inAppPage, ratesPage, maintenancePage };

    static PaymentController* create(bool inAppOnly);

    using ListeningController::init;
    virtual bool init(bool inAppOnly);
    void onRemove() override;

    void showPage(int page);

    void on_button_touch(ActiveButtonController* tab, int page);
    void on_card_choice(int cardType);
    void on_card_denine();
    void on_card_accept();
    void on_buy_product(const std::string& productId);
    void on_exit();
    void on_recharge_card(const connection_object& reply);

    /// -1 before the first page has shown.
    int currentPage() const { return currentPage_; }
    /// 0 while no card is chosen.
    int chosenCardType() const { return chosenCardType_; }
    /// The card-recharge page; null until it has been made.
    web::WebView* webView() const;

private:
    void loadCardRechargePage(web::WebView& view);
    void fillRates();

    std::vector<engine::Ptr<ActiveButtonController>> tabs_;
    int currentPage_ = -1;
    int chosenCardType_ = 0;
};
