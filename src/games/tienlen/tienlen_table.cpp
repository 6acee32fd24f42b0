/*
 * Sets up what the Tiến lên tables and Sâm share, shaped by `variant_`: its layout, hand size and
 * number of controls. `init` loads the view first, then binds touches and room commands and fills
 * the view with players, cards and seats. After that the room's replies drive the table through
 * the bound handlers, which a derived table may override. Turn buttons are registered on first
 * use, and captions are tied to the player's widget they belong to.
 */
#include "games/tienlen/tienlen_table.h"

#include "app/analytics.h"
#include "app/navigation.h"
#include "games/tienlen/fake_cards_controller.h"
#include "table/card_controller.h"
#include "table/clock_waiting_controller.h"
#include "table/common_effect_controller.h"
#include "table/player_controller.h"
#include "ui/view.h"

#include <fmt/core.h>

using namespace tldl_namespace;

bool TienLenTable::init(long maxPlayer) {
    __log_game_screen(variant_.screenName);
    CommonGameCardController::init();
    maxPlayer_ = maxPlayer;
    // Everything below looks up nodes by name, so the view has to be in place first.
    setView(ui::load(variant_.layout, this));
    bindHandlers();
    reseating(0);
    initPlayerInfo();
    initCards();
    initSeats();
    // Controls and turn buttons start hidden and disabled, since no match is running yet.
    visibleAllButtonControl(false);
    disableTurnButtons();

    effects_ = engine::createAndInit<CommonEffectController>();
    ui::attach(this, effects_, ui::find(this, "game_center"));
    // Not on the effect layer, which a table may clear of everything.
    seatMarks_.start(getView());
    countdown_ = engine::createAndInit<ClockWaitingController>();
    ui::attach(this, countdown_, ui::find(this, "game_center"));
    setUpdateMoneyWithCache(true);
    return true;
}

void TienLenTable::bindHandlers() {
    using Self = TienLenTable;
    ui::onTouch(this, "seat_touch", &Self::on_seat_touch);
    ui::onTouch(this, "card_touch", &Self::on_card_touch);
    ui::onTouch(this, "danh_touch", &Self::on_danh_touch);
    ui::onTouch(this, "bo_luot_touch", &Self::on_boluot_touch);

    // A pointer to a virtual method calls the override of the actual object. So `on_fight` reaches
    // `Sam_Controller::on_fight` at a Sâm table without being bound again there.
    const std::pair<const char*, void (Self::*)(const Reply&)> handlers[]{
        {cmd::__TABLE_INFO__, &Self::on_table_info},
        {cmd::__PLAYER_LEAVE__, &Self::on_player_leave},
        {cmd::__PLAYER_SEAT__, &Self::on_player_seat},
        {cmd::__NEW_PLAYER__, &Self::on_new_player},
        {cmd::__FIGHT__, &Self::on_fight},
        {cmd::__DEAL_CARD_, &Self::on_deal_card},
        {cmd::__NEW_ROUND__, &Self::on_new_round},
        {cmd::__FINISH_MATCH__, &Self::on_finish_match},
        {cmd::__FINISH_SPECIAL__, &Self::on_finish_match_special},
        {cmd::__NEW_MATCH__, &Self::on_new_match},
        {cmd::__REQUEST_LEAVE__, &Self::on_request_leave},
        {cmd::__GET_FULL_LIST_TABLE__, &Self::on_get_full_list_table},
        {cmd::__SKIP__, &Self::on_skip},
        {cmd::__FIGHT_TURN__, &Self::on_fight_turn},
        {cmd::__RESET_MATCH__, &Self::on_reset_match},
        {cmd::__UPDATE_HOST__, &Self::on_update_host},
        {cmd::__UPDATE_MONEY__, &Self::on_update_money},
        {cmd::__UPDATE_STATE__, &Self::on_update_state},
        {cmd::__NEW_LEVEL__, &Self::on_new_level},
    };
    for (const auto& [command, handler] : handlers)
        command_handlers.add(command, this, handler);
}

// A layout may leave out some "player_N" widgets, and those numbers are skipped. Badges are named
// by the count of players so far, from 0, and not by the widget's number.
void TienLenTable::initPlayerInfo() {
    for (int number = 1; number <= seatCount; ++number) {
        engine::Node* widget = ui::findOptional(this, fmt::format("player_{}", number));
        if (!widget)
            continue;
        engine::Node* badge = ui::buildCopy(this, fmt::format("fakecard_{}", tableData_.players.size()));
        badge->setVisible(false);
        ui::find(this, "game_center")->addChild(badge);

        // The slot is filled completely before it is handed over, because the moved pointer is
        // empty afterwards.
        auto slot = std::make_shared<tldl_player_info>();
        slot->controller = ui::drive<PlayerController>(this, widget);
        slot->badge = ui::drive<FakeCardsController>(this, badge);
        slot->badge->setNumber(variant_.handSize);
        addPlayerInfo(std::move(slot));
    }
}

void TienLenTable::initCards() {
    engine::Node* center = ui::find(this, "game_center");
    for (int number = 0; number < tienlen::deckSize; ++number) {
        // The builder captures `number` by value, so it still makes the right card if it runs
        // after the loop has moved on.
        data_.cards.keepPlace(center, [this, number](engine::Node* standIn) {
            CardController* card = addCard(ui::buildRow(this, "card"), standIn);
            // The number is stored on the node as well as in the controller, so a card can be
            // identified from its view.
            card->getView()->setUserObject(engine::create<card_player_info>(number));
            card->setValue(number);
            addCardController(number, card);
            return card;
        });
    }
    addCardsFrom(&data_.cards);
    const auto faceDown = [this](engine::Node* standIn) { return addFaceDownCard(standIn); };
    // One face-down place per card of a hand is kept in each dealt pile and in the centre: ten
    // each for Sâm.
    for (int i = 0; i < variant_.handSize; ++i) {
        for (auto& cards : data_.dealt_cards)
            cards.keepPlace(center, faceDown);
        data_.center_cards.keepPlace(center, faceDown);
    }
}

CardController* TienLenTable::addCard(engine::Node* view, engine::Node* standIn) {
    view->setPosition({});
    view->setVisible(false);
    view->takePlaceOf(standIn);
    auto* card = ui::drive<CardController>(this, view);
    card->setModel(std::make_shared<game_model::Card>());
    return card;
}

CardController* TienLenTable::addFaceDownCard(engine::Node* standIn) {
    CardController* card = addCard(ui::buildCopy(this, "card"), standIn);
    card->setDownFlop(true);
    return card;
}

void TienLenTable::initSeats() {
    // A table with fewer players than `seatCount` uses every second seat: 0 and 2, for example,
    // which the layout names "seat_1" and "seat_3". The layout counts from 1, but the linked seat
    // counts from 0.
    const int step = maxPlayer_ == seatCount ? 1 : 2;
    for (int seat = 0; seat < seatCount; seat += step) {
        if (auto* holder = ui::findOptional<engine::Widget>(this, fmt::format("seat_{}", seat + 1))) {
            link_node(holder, seat, common_game_card::_seat_key, common_point::atOnce);
            addSeatNodes(holder);
        }
    }
}

void TienLenTable::visibleAllButtonControl(bool visible) {
    for (int number = 1; number <= variant_.controlCount; ++number)
        setControlVisible(number, visible);
}

void TienLenTable::setControlVisible(int number, bool visible) {
    ui::setVisible(this, fmt::format("bg_control_{}", number), visible);
}

void TienLenTable::enableButton(std::string_view key, bool enabled) {
    // The button is looked up in the view on the first call and kept for later ones.
    auto button = turnButtons_.find(key);
    if (button == turnButtons_.end())
        button = turnButtons_.emplace(std::string(key), TurnButton(ui::find(this, key))).first;
    button->second.setEnabled(enabled);
}

bool TienLenTable::isPressed(std::string_view key, engine::TouchPhase phase) const {
    const auto button = turnButtons_.find(key);
    // A button that `enableButton` has not met yet counts as not pressed, so a touch before its
    // first use does nothing.
    return button != turnButtons_.end() && button->second.pressed(phase);
}

// Returns null when no player is at the seat, so a caller that uses the box must check it.
engine::Node* TienLenTable::showCaption(int seat, const std::string& text, const Caption& caption) {
    PlayerController* player = playerAt(seat);
    if (!player)
        return nullptr;
    engine::Node* box = effects_->showText(text, {}, Align::Center, engine::white, engine::black, effectTag,
                                           0, caption.seconds);
    // On a short screen the table shrinks, and a small caption must not shrink with it.
    const float tableScale = ui::find(this, "game_center")->parent()->scaleX();
    // Dividing by the table's scale cancels its shrinking, up to a limit of 1. A caption of 0.8 on
    // a table at 0.9 gets about 0.89; on a table at 0.5 it would need 1.6 and gets 1.
    box->setScale(std::min(caption.scale / tableScale, 1.0f));
    // The final scale is passed on, so this must come after `setScale`.
    seatMarks_.follow(box, player->getView(), seat_marks::Mark::Caption, box->scaleX());
    return box;
}

void TienLenTable::on_request_leave(const Reply& reply) {
    // A reply without the field counts as permitted and shows no toast.
    if (reply.intOr(extparamskey::__PERMIT__, 1) != 1)
        navigation::toast(text("REQUEST_LEAVE"));
}

void TienLenTable::on_get_full_list_table(const Reply& reply) {
    navigation::showRoomList(this, variant_.game, &reply);
}
