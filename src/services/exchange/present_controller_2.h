#pragma once

#include "services/exchange/gifts.h"
#include "services/exchange/present_controller_2_parts.h"
#include "services/exchange/prize_popup.h"

#include <string>
#include <vector>

class connection_object;

/// An earlier prize popup: a provider and one of its prizes from two drop-down choosers, the exchange after
/// a question, a way to the fan page, and the rules on a second tab.
class PresentController_2 : public services::exchange::PrizePopup {
public:
    enum Tab { prizeTab, rulesTab };

    bool init() override;

    void on_get_gift_info(const connection_object& reply) override;
    void on_exchange_gift(const connection_object& reply) override;
    void on_facebook();
    void on_exchange();
    void chooseTab(int tab);

    /// A chooser on the node of that name, which tells `chosen` of each choice.
    PresentController_2_Select_Controller* createFilter(const std::string& node,
                                                        PresentController_2_Select_Controller::Chosen chosen);

    PresentController_2_Select_Controller* providers() const { return providers_; }
    PresentController_2_Select_Controller* cards() const { return cards_; }
    /// Null while none is chosen.
    const services::exchange::Gift* chosenGift() const;
    int currentTab() const { return currentTab_; }

private:
    void showProvider(int index);

    services::exchange::GiftsByProvider gifts_;
    std::vector<std::string> providerNames_;
    PresentController_2_Select_Controller* providers_ = nullptr;
    PresentController_2_Select_Controller* cards_ = nullptr;
    std::vector<PresentController_2_Active_Button_Controller*> tabs_;
    int currentTab_ = -1;
};
