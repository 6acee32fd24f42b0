/*
 * Offers the prizes through two linked choosers, one for the provider and one for its prizes, and
 * exchanges the pair chosen. The choosers know just texts and an index; `providerNames_` and
 * `gifts_` turn the two indices back into a gift, so names, map and choosers must be refilled
 * together from one reply. Choosing a provider refills the prize chooser.
 */
#include "services/exchange/present_controller_2.h"

#include "app/app_configuration.h"
#include "app/app_info.h"
#include "net/connection_object.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/system/desktop.h"
#include "ui/view.h"

namespace {

/// The tab buttons and the pages that they show.
constexpr std::pair<const char*, const char*> tabPages[] = {{"the_cao_button", "the_cao_content"},
                                                            {"quy_dinh_button", "quy_dinh_content"}};

} // namespace

bool PresentController_2::init() {
    build("xml/nhan_thuong_2/nhan_thuong.xml");
    ui::onTap(this, "close", [this] { ui::close(this); });
    ui::onTap(this, "facebook", &PresentController_2::on_facebook);
    ui::onTap(this, "exchange", &PresentController_2::on_exchange);
    for (const auto& [button, _] : tabPages) {
        engine::Node* node = ui::find(this, button);
        tabs_.push_back(ui::drive<PresentController_2_Active_Button_Controller>(this, node));
        // The tab number is taken after the push, so the first button gets 0 and the second 1.
        // These numbers index `tabs_` and `tabPages` alike and must match `Tab`.
        ui::onTap(this, node, "click", [this, tab = static_cast<int>(tabs_.size()) - 1] { chooseTab(tab); });
    }
    chooseTab(prizeTab);
    ui::setText(this, "quy_dinh_text", app_info::__REGULATION_EXCHANGE__);

    providers_ = createFilter("select_card_type", [this](int index) { showProvider(index); });
    // Needs no callback, as `chosenGift` reads the index when the exchange is asked for.
    cards_ = createFilter("select_card_value", {});
    // Empties both choosers, which sets their index to -1, so `chosenGift` gives null until a list
    // arrives.
    providers_->setItems({});
    cards_->setItems({});
    return true;
}

PresentController_2_Select_Controller*
PresentController_2::createFilter(const std::string& node,
                                  PresentController_2_Select_Controller::Chosen chosen) {
    auto* filter = ui::drive<PresentController_2_Select_Controller>(this, ui::find(this, node));
    filter->bind(std::move(chosen));
    return filter;
}

void PresentController_2::chooseTab(int tab) {
    currentTab_ = tab;
    for (int i = 0; i < static_cast<int>(tabs_.size()); ++i) {
        tabs_[static_cast<size_t>(i)]->on_active(i == tab);
        ui::setVisible(this, tabPages[i].second, i == tab);
    }
}

void PresentController_2::on_get_gift_info(const connection_object& reply) {
    std::optional<std::vector<services::exchange::Gift>> offered = services::exchange::offeredGifts(reply);
    if (!offered)
        return;
    gifts_ = services::exchange::byProvider(*offered);
    providerNames_.clear();
    // Follows the map's order, so row n of the provider chooser is `providerNames_[n]`.
    for (const auto& [name, _] : gifts_)
        providerNames_.push_back(name);
    providers_->setItems(providerNames_);
    // `setItems` selects the first provider without calling back, so the prizes have to be filled
    // in by hand here.
    showProvider(providers_->chosen());
    ui::refresh();
}

void PresentController_2::showProvider(int index) {
    std::vector<std::string> descriptions;
    // An index of -1, from an offer without providers, skips the lookup and empties the prize
    // chooser.
    if (index >= 0) {
        for (const services::exchange::Gift& gift : gifts_.at(providerNames_[static_cast<size_t>(index)]))
            descriptions.push_back(gift.description);
    }
    cards_->setItems(std::move(descriptions));
}

// The pointer leads into `gifts_` and holds until the next list reply replaces the map. Provider 1
// with prize 0 gives the first gift under `providerNames_[1]`; the prize chooser lists
// descriptions in the same order as that vector.
const services::exchange::Gift* PresentController_2::chosenGift() const {
    if (providers_->chosen() < 0 || cards_->chosen() < 0)
        return nullptr;
    return &gifts_.at(providerNames_[static_cast<size_t>(providers_->chosen())])
                .at(static_cast<size_t>(cards_->chosen()));
}

void PresentController_2::on_exchange() {
    if (const services::exchange::Gift* gift = chosenGift())
        services::exchange::askToExchange(this, *gift);
}

void PresentController_2::on_facebook() {
    if (!app_configuration::__FAN_PAGE__.empty())
        engine::openUrl(app_configuration::__FAN_PAGE__);
}

void PresentController_2::on_exchange_gift(const connection_object& reply) {
    // Also takes a new balance into the user cache; this popup shows no balance to refresh.
    services::exchange::tell(this, services::exchange::exchangeResult(reply));
}
