#pragma once

#include "services/exchange/gifts.h"
#include "services/exchange/prize_popup.h"
#include "services/look_tabs.h"

#include <optional>
#include <string>

class connection_object;

/// The prize exchange: the player's balance, a provider and one of its prizes picked from two drop-down
/// lists, and the exchange after a question; beside it the rules and what each card face value brings. The
/// prizes are those of the latest list that the server sent.
class DoiThuongController_New : public services::exchange::PrizePopup {
public:
    enum Tab { prizeTab, rulesTab, ratesTab };

    bool init() override;

    void on_exit();
    void on_the_cao();
    void on_quy_dinh();
    void on_ti_gia();
    void on_show_provider();
    void on_show_card();
    void on_nhan_the();

    /// Buttons of a store's kind that this layout does not have: each but the first marks its provider and
    /// keeps its card type.
    void on_viettel();
    void on_vina();
    void on_mobi();
    void on_hope();
    void on_gift_code();
    void refresh_list_card();

    void on_get_gift_info(const connection_object& reply) override;
    void on_exchange_gift(const connection_object& reply) override;
    /// Lists the prizes of the provider and chooses the first.
    void select_provider(const std::string& name);

    const std::string& selectedProvider() const { return selectedProvider_; }
    /// -1 when none is chosen.
    int selectedGiftId() const { return selectedGiftId_; }
    const services::exchange::GiftsByProvider& gifts() const { return gifts_; }
    /// 0 until a provider's button has been touched.
    int cardType() const { return cardType_; }
    int currentTab() const { return tabs_.current(); }

private:
    using Gift = services::exchange::Gift;

    void selectGift(const Gift& gift, engine::Node* item);
    void chooseProviderButton(int type);
    /// Dims the exchange button while no prize is chosen.
    void enableExchange(bool enabled);

    std::string selectedProvider_;
    std::optional<Gift> selectedGift_;
    int selectedGiftId_ = -1;
    services::exchange::GiftsByProvider gifts_;
    int cardType_ = 0;
    services::LookTabs tabs_;
};
