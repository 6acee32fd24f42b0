/*
 * Lets the player pick a provider and then one of its prizes from two drop-down lists, and
 * exchange that prize for coins. A list reply rebuilds the provider rows and selects a provider,
 * which rebuilds the prize rows and selects the first prize, which fills in the price and enables
 * the exchange button. The selected gift ties these steps together: a change of provider clears
 * it, and the exchange asks nothing without it. An exchange reply goes through the shared exchange
 * code first, and the balance is then shown from the user cache.
 */
#include "services/exchange/doi_thuong_controller_new.h"

#include "app/app_info.h"
#include "app/app_utils.h"
#include "app/media_cache.h"
#include "app/user_cache.h"
#include "net/connection_object.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/widgets/widget.h"
#include "services/payment/rate_table.h"
#include "services/payment/recharge.h"
#include "services/popup.h"
#include "ui/view.h"

#include <algorithm>

namespace pay = services::payment;
using services::exchange::Gift;

namespace {

/// The provider's name before any list has come.
constexpr const char* noProvider = "-----";
/// What the prize and its price say while none is chosen.
constexpr const char* noGift = "..";
/// Of the row in a drop-down list that is chosen.
constexpr const char* chosenMark = "mark";

/// Of the exchange button while no prize is chosen.
constexpr std::uint8_t disabledOpacity = 110;
constexpr std::uint8_t chosenOpacity = 255;
constexpr std::uint8_t otherOpacity = 150;
constexpr pay::CardType providerButtons[] = {pay::viettel, pay::vinaphone, pay::mobifone, pay::hopePay,
                                             pay::giftCode};

/// Opens a drop-down list that is shut, and shuts one that is open.
void toggle(engine::Node* list) {
    // Flips the state rather than setting it, so a caller must know that the list is open when it
    // means to shut it.
    list->setVisible(!list->visible());
    // Read after the flip, so the sound goes with opening and not with shutting.
    if (list->visible())
        media_cache::play("MO_DANH_SACH");
}

/// A drop-down list is as tall as its rows, up to its "drop_height", and scrolls beyond.
void fitDropDown(Controller* popup, std::string_view list, std::string_view content) {
    // Call it once the rows are in the content, since it adds up their heights. With a
    // "drop_height" of 150, three rows of 40 give a view of 120, while five rows come to 200 and
    // are cut to 150. No rows give a height of 0.
    float rows = 0;
    for (const auto& row : ui::find(popup, content)->children())
        rows += row->contentSize().height;
    engine::Node* view = ui::find(popup, list);
    view->setContentSize({view->contentSize().width, std::min(rows, ui::number(view, "drop_height"))});
}

} // namespace

bool DoiThuongController_New::init() {
    // The layout has to be built before anything below, which looks its nodes up by name.
    build("xml/new_ui/doi_thuong.xml");

    ui::onTap(this, "touch_close", &DoiThuongController_New::on_exit);
    ui::onTap(this, "touch_the_cao", &DoiThuongController_New::on_the_cao);
    ui::onTap(this, "touch_quy_dinh", &DoiThuongController_New::on_quy_dinh);
    ui::onTap(this, "touch_ti_gia", &DoiThuongController_New::on_ti_gia);
    ui::onTap(this, "touch_show_provider", &DoiThuongController_New::on_show_provider);
    ui::onTap(this, "touch_show_card", &DoiThuongController_New::on_show_card);
    ui::onTap(this, "touch_nhan_the", &DoiThuongController_New::on_nhan_the);
    // Added in the order of `Tab`, whose values the tab handlers pass to `choose`; a new tab needs
    // its place in both.
    tabs_.add(this, "button_nhan_thuong", "content_the_cao");
    tabs_.add(this, "button_quy_dinh", "content_quy_dinh");
    tabs_.add(this, "button_ti_gia", "content_ti_gia");

    ui::setText(this, "quy_dinh_text", app_info::__REGULATION_EXCHANGE__);
    ui::setText(this, "current_money", app_utils::getSplitMoney(game_model::__user_cache__->money));
    // The prize list stays empty until a reply reaches `select_provider`.
    ui::find(this, "choose_card_content")->removeAllChildren();
    pay::fillRateTable(this, ui::find(this, "ti_gia_layout"));

    on_the_cao();
    // No gift is selected before the first list arrives, so the button starts dimmed and deaf to
    // touches.
    enableExchange(false);
    selectedProvider_ = noProvider;
    ui::setText(this, "current_provider", selectedProvider_);
    on_viettel();
    return true;
}

void DoiThuongController_New::on_exit() {
    ui::close(this);
}

void DoiThuongController_New::on_the_cao() {
    tabs_.choose(prizeTab);
}

void DoiThuongController_New::on_quy_dinh() {
    tabs_.choose(rulesTab);
}

void DoiThuongController_New::on_ti_gia() {
    tabs_.choose(ratesTab);
}

void DoiThuongController_New::on_show_provider() {
    toggle(ui::find(this, "choose_provider_listview"));
}

void DoiThuongController_New::on_show_card() {
    toggle(ui::find(this, "choose_card_listview"));
}

void DoiThuongController_New::on_get_gift_info(const connection_object& reply) {
    std::optional<std::vector<Gift>> offered = services::exchange::offeredGifts(reply);
    // A reply without its list changes nothing.
    if (!offered)
        return;
    // Each list stands for all that is offered: the bar asks too, and its answer comes here as well.
    gifts_ = services::exchange::byProvider(*offered);
    // The first prize in the server's order decides the provider, which need not be the top row,
    // because the map sorts its providers by name. When the reply lists B before A, the rows read
    // A, B and B is the one marked. An empty offer gives an empty name; `offeredGifts` drops
    // prizes without a provider, so that name matches no entry and `select_provider` just clears
    // the choice.
    selectedProvider_ = offered->empty() ? "" : offered->front().provider;

    engine::Node* content = ui::find(this, "choose_provider_content");
    content->removeAllChildren();
    for (const auto& [name, _] : gifts_) {
        engine::Node* item = ui::buildCopy(this, "choose_provider_item");
        ui::setText(item, "choose_provider_text", name);
        // The handler keeps its own copy of the name, as the map that it comes from is replaced by
        // the next reply.
        ui::onTap(this, item, "click", [this, name, content, item] {
            selectedProvider_ = name;
            services::markChosen(content, item, {chosenMark});
            select_provider(name);
            // The tapped row belongs to the open list, so this toggle shuts it. The prize list may
            // be in either state and is therefore hidden outright; a toggle could open it.
            on_show_provider();
            ui::setVisible(this, "choose_card_listview", false);
        });
        content->addChild(item);
        // Set on every row, shown or hidden, so that one mark at most is visible whatever the
        // copied row looked like.
        ui::setVisible(item, chosenMark, name == selectedProvider_);
    }
    // Has to follow the loop, as the height comes from the rows just added.
    fitDropDown(this, "choose_provider_listview", "choose_provider_content");
    // Runs for an empty offer too, so that a prize left from an earlier list can no longer be
    // exchanged.
    select_provider(selectedProvider_);
}

// Clears the old choice before it looks the name up. A name without prizes thus ends with no rows,
// no gift, an id of -1 and a dimmed button, instead of keeping the former provider's prize.
void DoiThuongController_New::select_provider(const std::string& name) {
    engine::Node* content = ui::find(this, "choose_card_content");
    content->removeAllChildren();
    ui::setText(this, "current_provider", name);
    selectedGift_.reset();
    selectedGiftId_ = -1;
    enableExchange(false);
    ui::setText(this, "current_gift", noGift);
    ui::setText(this, "card_price", noGift);

    const auto listed = gifts_.find(name);
    if (listed == gifts_.end() || listed->second.empty())
        return;
    for (const Gift& gift : listed->second) {
        engine::Node* item = ui::buildCopy(this, "choose_card_item");
        ui::setText(item, "choose_card_text", gift.description);
        // The gift is captured by value: a reference would point into `gifts_`, which the next
        // list reply replaces.
        ui::onTap(this, item, "click", [this, gift, item] {
            selectGift(gift, item);
            // Shuts the prize list, which is open when one of its rows is tapped.
            on_show_card();
            ui::setVisible(this, "choose_provider_listview", false);
        });
        content->addChild(item);
    }
    fitDropDown(this, "choose_card_listview", "choose_card_content");
    // The content was emptied above and filled in list order, so its first child is the row of the
    // first prize. Both exist here, since an empty list has returned already.
    selectGift(listed->second.front(), content->children().front().get());
}

// Keeps the gift, its id, the mark, the button and both labels in step; `item` must be the row of
// `gift` in the prize list.
void DoiThuongController_New::selectGift(const Gift& gift, engine::Node* item) {
    services::markChosen(ui::find(this, "choose_card_content"), item, {chosenMark});
    selectedGift_ = gift;
    selectedGiftId_ = gift.id;
    enableExchange(true);
    ui::setText(this, "current_gift", gift.description);
    ui::setText(this, "card_price", app_utils::getSplitMoney(gift.fee));
}

// Touch and opacity change together, so the button looks the way it behaves.
void DoiThuongController_New::enableExchange(bool enabled) {
    auto* button = ui::find<engine::Widget>(this, "nhan_the_button");
    button->setTouchEnabled(enabled);
    button->setOpacity(enabled ? engine::opaque : disabledOpacity);
}

void DoiThuongController_New::on_nhan_the() {
    // Checked here as well as through the button, because the method is public and can be called
    // without a touch.
    if (selectedGift_)
        services::exchange::askToExchange(this, *selectedGift_);
}

void DoiThuongController_New::on_exchange_gift(const connection_object& reply) {
    // Has to come before the balance is shown, as it writes the new balance into the user cache.
    // After a refusal the cache is untouched and the same amount is shown again.
    const std::string said = services::exchange::exchangeResult(reply);
    ui::setText(this, "current_money", app_utils::getSplitMoney(game_model::__user_cache__->money));
    services::exchange::tell(this, said);
}

void DoiThuongController_New::on_viettel() {}

void DoiThuongController_New::on_vina() {
    chooseProviderButton(pay::vinaphone);
}

void DoiThuongController_New::on_mobi() {
    chooseProviderButton(pay::mobifone);
}

void DoiThuongController_New::on_hope() {
    chooseProviderButton(pay::hopePay);
}

void DoiThuongController_New::on_gift_code() {
    chooseProviderButton(pay::giftCode);
}

void DoiThuongController_New::refresh_list_card() {}

void DoiThuongController_New::chooseProviderButton(int type) {
    // The popup shows no such buttons; a layout that has them shows the choice.
    for (const pay::CardType each : providerButtons) {
        // With `pay::vinaphone`, that button goes to 255 and the other buttons found go to 150.
        if (engine::Node* button = ui::findOptional(this, pay::cardProvider(each)->storeButton))
            button->setOpacity(each == type ? chosenOpacity : otherOpacity);
    }
    // Kept even when the layout has none of the buttons.
    cardType_ = type;
}
