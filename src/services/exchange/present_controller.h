#pragma once

#include "services/exchange/gifts.h"
#include "services/exchange/prize_popup.h"
#include "services/popup.h"

#include <vector>

class connection_object;

/// An earlier prize popup: the prizes for coins as pictures with their prices, each exchanged by a touch
/// and a question, and the rules on a second tab. A refusal says how many coins the prize needs.
class PresentController : public services::exchange::PrizePopup {
public:
    enum Tab { prizeTab, rulesTab };

    bool init() override;

    void on_get_gift_info(const connection_object& reply) override;
    void on_exchange_gift(const connection_object& reply) override;

    const std::vector<services::exchange::Gift>& gifts() const { return gifts_; }
    int currentTab() const { return tabs_.current(); }

private:
    void addItem(const services::exchange::Gift& gift, engine::Node* column);

    std::vector<services::exchange::Gift> gifts_;
    services::Tabs tabs_;
};
