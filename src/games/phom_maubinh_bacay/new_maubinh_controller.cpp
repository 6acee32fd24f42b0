// Building the Mậu binh table, its seats and players, and the resets between matches.
#include "games/phom_maubinh_bacay/new_maubinh_controller.h"

#include "app/analytics.h"
#include "app/app_string.h"
#include "app/media_cache.h"
#include "app/navigation.h"
#include "games/phom_maubinh_bacay/maubinh/clock_controller.h"
#include "games/phom_maubinh_bacay/maubinh/scheduler_controller.h"
#include "net/extparamskey.h"
#include "platform/engine/core/log.h"
#include "platform/engine/widgets/widget.h"
#include "table/card_controller.h"
#include "table/clock_waiting_controller.h"
#include "table/common_effect_controller.h"
#include "table/player_controller.h"
#include "table/text_button.h"
#include "ui/view.h"

#include <algorithm>
#include <fmt/core.h>

using namespace maubinh;
using common_point::atOnce;
using common_point::gliding;
namespace key = extparamskey;

namespace maubinh {

// Starts at the seat count and is overwritten by init with the size of the table being opened. It
// is one value for the whole program, so the table built last decides it.
int MAX_PLAYER = SEAT_COUNT;

std::string getStringByKey(std::string_view key) {
    return app_string::text("config/maubinh.plist", key);
}

// Both ends are clamped to the arrangement's size, so thirteen cards give positions 0 to 4, 5 to 9
// and 10 to 12 for indexes 0, 1 and 2. An empty arrangement or a larger index gives an empty
// branch instead of reading past the end.
std::vector<int> branchOf(const std::vector<int>& arrangement, int index) {
    const size_t from = std::min(arrangement.size(), static_cast<size_t>(index) * BRANCH_1_SIZE);
    const size_t to = std::min(arrangement.size(), from + BRANCH_1_SIZE);
    return {arrangement.begin() + static_cast<long>(from), arrangement.begin() + static_cast<long>(to)};
}

// Sorting a copy brings duplicates side by side for adjacent_find. The cards go back in their
// given order, because a card's position decides its branch. Twelve cards, a repeated card or a
// card 52 all give an empty hand.
std::vector<int> checkedHand(const std::vector<int>& cards) {
    std::vector<int> sorted = cards;
    std::ranges::sort(sorted);
    const bool distinct = std::ranges::adjacent_find(sorted) == sorted.end();
    const bool inDeck = std::ranges::all_of(sorted, [](int card) { return card >= 0 && card < BACK_CARD; });
    if (std::ssize(cards) == HAND_SIZE && distinct && inDeck)
        return cards;
    engine::log::warning("Dropped a Mậu binh hand of {} cards that is not 13 distinct cards of the deck",
                         cards.size());
    return {};
}

} // namespace maubinh

namespace {

constexpr float toastSeconds = 2;
constexpr float clockY = 110;

constexpr const char* buttonNames[][2]{{"doichi_button", "DOI_CHI"},
                                       {"tudong_button", "TU_DONG_BINH"},
                                       {"xong_button", "XONG"},
                                       {"bao_button", "BAO"}};

} // namespace

New_MauBinh_Controller* New_MauBinh_Controller::create(const long& max_player) {
    return engine::createAndInit<New_MauBinh_Controller>(max_player);
}

// The order matters: the view must be loaded before anything is looked up in it, and table_data is
// cleared before initButtons fills its button map. The effects, clocks and scheduler come after
// the layout because they are attached to its nodes.
bool New_MauBinh_Controller::init(const long& max_player) {
    __log_game_screen("play_maubinh_screen");
    CommonGameCardController::init();
    bindHandlers();
    // Nobody is seated yet, so the seats start out from seat 0; rotateToOwnSeat turns them again
    // once the local player has a seat.
    rotateSeats(0, SEAT_COUNT, {_center_bundle});
    table_data = {};
    setView(ui::load("xml/game/card_table_maubinh.xml", this));
    using Self = New_MauBinh_Controller;
    ui::onTap(this, "doichi_touch", &Self::on_doichi_touch);
    ui::onTap(this, "tudong_touch", &Self::on_tudong_touch);
    ui::onTap(this, "xong_touch", &Self::on_xong_touch);
    ui::onTap(this, "bao_touch", &Self::on_bao_touch);
    ui::onTap(this, "touch_sortagain", &Self::on_sortagain_touch);
    ui::onTouch(this, "seat_touch", &Self::on_seat_touch);
    initPlayerInfo();
    initCards();
    initSeats();
    initButtons();

    card_helper = std::make_unique<maubinh::MauBinhCardHelper>();
    engine::Node* layer = ui::find(this, "layout_effects");
    effects = engine::createAndInit<CommonEffectController>();
    ui::attach(this, effects, layer);
    wait_clock = engine::createAndInit<ClockWaitingController>();
    ui::attach(this, wait_clock, layer);
    sort_clock = engine::createAndInit<ClockController>();
    ui::attach(this, sort_clock, layer);
    // Between the top seat and the own branches, covering neither.
    sort_clock->getView()->setPosition({0, clockY});
    sort_clock->setState(ClockController::Hidden);
    scheduler = engine::createAndInit<SchedulerController>();
    ui::attach(this, scheduler, getView());

    // While visible this layer swallows touches, so it has to start hidden or the table beneath it
    // would not react. A layout without it is accepted.
    if (auto* dark = ui::findOptional<engine::Widget>(this, "layout_dark_background")) {
        dark->setTouchEnabled(true);
        dark->setSwallowTouches(true);
        dark->setVisible(false);
    }
    showControlButton(false);
    // The parameter limits the players, not the layout: seats, slots and cards were built above
    // for SEAT_COUNT whatever its value.
    MAX_PLAYER = static_cast<int>(max_player);
    sort_state = sortIdle;
    setUpdateMoneyWithCache(true);
    return true;
}

// Ties each server command to the member that handles it; a new command needs a line in this table
// to reach the controller.
void New_MauBinh_Controller::bindHandlers() {
    using Self = New_MauBinh_Controller;
    const std::pair<const char*, void (Self::*)(const Reply&)> handlers[]{
        {"table_info", &Self::on_table_info},
        {"player_seat", &Self::on_player_seat},
        {"deal_card", &Self::on_deal_card},
        {"finish_match", &Self::on_finish_match},
        {"finish_match_remain_one", &Self::on_finish_match_remain_one},
        {"update_host", &Self::on_update_host},
        {"new_match", &Self::on_new_match},
        {"reset_match", &Self::on_reset_match},
        {"player_leave", &Self::on_player_leave},
        {"new_player", &Self::on_new_player},
        {"update_state", &Self::on_update_state},
        {"show_cards", &Self::on_show_cards},
        {"sort_again", &Self::on_sort_again},
        {"new_level", &Self::on_new_level},
        {"show_bao", &Self::on_show_bao},
    };
    for (const auto& [command, handler] : handlers)
        command_handlers.add(command, this, handler);
    // The command is registered with an empty handler, so it is accepted and changes nothing.
    command_handlers.add("ready", [](const Reply&) {});
}

// The layout name of a button is also its key in table_data.buttons. The map is filled only here,
// which is why on_player_leave carries it over when it resets the rest of table_data.
void New_MauBinh_Controller::initButtons() {
    for (const auto& [node, caption] : buttonNames) {
        auto* button = ui::drive<TaLa_Button_Controller>(this, ui::find(this, node));
        button->setText(getStringByKey(caption));
        table_data.buttons.try_emplace(node, button);
    }
}

CardController* New_MauBinh_Controller::addCard(engine::Node* standIn) {
    engine::Node* view = ui::buildCopy(this, "card");
    view->setPosition({});
    view->setVisible(false);
    if (auto* widget = dynamic_cast<engine::Widget*>(view))
        widget->setTouchEnabled(false);
    if (standIn)
        view->takePlaceOf(standIn);
    else
        ui::find(this, "layout_cards")->addChild(view);
    auto* card = ui::drive<CardController>(this, view);
    card->setModel(std::make_shared<game_model::Card>());
    return card;
}

// A seat widget the layout lacks is skipped, so there may be fewer slots than SEAT_COUNT. Slots
// are made as maubinh_player_info because placeHands, on_table_info and on_player_leave cast them
// to that type without a check to reach the back card.
void New_MauBinh_Controller::initPlayerInfo() {
    for (int number = 1; number <= SEAT_COUNT; ++number) {
        engine::Node* widget = ui::findOptional(this, fmt::format("player_{}", number));
        if (!widget)
            continue;
        auto slot = std::make_shared<maubinh_player_info>();
        slot->controller = ui::drive<PlayerController>(this, widget);
        slot->back_card = addCard();
        slot->back_card->setDownFlop(true);
        addPlayerInfo(std::move(slot));
    }
}

void New_MauBinh_Controller::initCards() {
    engine::Node* holder = ui::find(this, "layout_cards");
    for (int number = 0; number < BACK_CARD; ++number) {
        cards_.keepPlace(holder, [this, number](engine::Node* standIn) {
            CardController* card = addCard(standIn);
            card->setValue(number);
            // Own cards take taps while they are being sorted.
            if (auto* widget = dynamic_cast<engine::Widget*>(card->getView()))
                widget->setTouchListener([this](engine::Widget* sender, engine::TouchPhase phase) {
                    if (phase == engine::TouchPhase::Ended)
                        on_card_touch(sender);
                });
            // The card is registered under its number only once it exists.
            addCardController(number, card);
            // Made after the cards were taken away, it is as they left it.
            if (cardsTakenAway_)
                settle(card);
            return card;
        });
    }
    addCardsFrom(&cards_);
}

// Layout names count from 1 and seats from 0, so "seat_1" is seat 0. The holders are placed at
// once, without a glide, as the table is only being built.
void New_MauBinh_Controller::initSeats() {
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (auto* holder = ui::findOptional<engine::Widget>(this, fmt::format("seat_{}", seat + 1))) {
            link_node(holder, seat, _seat_key, atOnce);
            addSeatNodes(holder);
        }
    }
}

// Only warns, and leaves nothing itself: the toast appears when the flag is false and the seated
// local player is in a match with hand_state 2.
void New_MauBinh_Controller::on_back_clicked(bool flag) {
    if (!flag && seated() && table_data.is_playing && table_data.hand_state == 2)
        navigation::toast(getStringByKey("BACK_MESSAGE"), toastSeconds);
}

// Null when the local player is not seated, when his seat has no slot, or when the slot has no
// record, so callers must check it.
std::shared_ptr<connection_object> New_MauBinh_Controller::ownRecord() const {
    const auto slot = seated() ? get_player_info_at(ownSeat()) : nullptr;
    return slot ? slot->record : nullptr;
}

// Every player in range is set, not just the new host, so the old mark goes in the same pass.
// Passing noHost matches no seat and clears the mark everywhere. The stored seat is what
// on_new_match compares with the local player's.
void New_MauBinh_Controller::updateHost(int seat) {
    for (int index = 0; index < MAX_PLAYER && index < SEAT_COUNT; ++index)
        if (PlayerController* player = playerAt(index))
            player->setHost(index == seat);
    table_data.host_seat = seat;
}

// Shows a face-down hand for each player whose record has state 1. A slot without a record, or a
// record without a state, counts as not playing, and its back card is hidden and unlinked from the
// seat. The records must therefore be up to date before this is called.
void New_MauBinh_Controller::placeHands() {
    for (const auto& slot : getTableData().players) {
        CardController* back = static_cast<maubinh_player_info&>(*slot).back_card;
        if (slot->record && slot->record->intOr(key::__STATE__, 0) == 1) {
            back->getView()->setVisible(true);
            link_node(back->getView(), slot->seat(), _on_hand_card_key, atOnce);
        } else {
            back->getView()->setVisible(false);
            un_link_node(back->getView());
        }
    }
}

// Puts the players back in their normal places after a match moved them. Money is rewritten only
// where the record carries an amount, so a missing one does not show as zero.
void New_MauBinh_Controller::restorePlayers() {
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        returnPlayer(seat, _player_view_key);
        if (const auto slot = get_player_info_at(seat);
            slot && slot->record && slot->record->containsKey(key::__MONEY__))
            slot->controller->setMoney(slot->record->getMoney(key::__MONEY__));
    }
}

// Takes a key of the string table, not the text itself. A refused seat or one without a player is
// passed over, so handlers can hand on a seat straight from a reply.
void New_MauBinh_Controller::setStatus(int seat, const char* key) {
    if (PlayerController* player = checkSeat(seat) ? playerAt(seat) : nullptr)
        player->setStatus(getStringByKey(key));
}

void New_MauBinh_Controller::stopCountdown() {
    wait_clock->stopCounting();
    ui::setVisible(this, "begin_text", false);
}

// Depends on reseat_pending, so on_new_match calls this before it clears the flag; the other way
// round the seats would never turn there.
void New_MauBinh_Controller::rotateToOwnSeat() {
    if (seated() && table_data.reseat_pending)
        rotateSeats(ownSeat(), SEAT_COUNT, {_center_bundle});
}

// Rebuilds the table from a full snapshot. The player data is set first because placeHands reads
// the records. With a match running, each player listed in it gets a status and glides to his
// playing place; otherwise the table is shown at rest.
void New_MauBinh_Controller::on_table_info(const Reply& reply) {
    table_data.table_fee = reply.intOr("table_fee", table_data.table_fee);
    setPlayerDatas(reply.getObjects(key::__LIST_PLAYERS__));
    placeHands();
    if (reply.intOr("is_playing", 0) != 0 && reply.containsKey(key::__MATCH_INFO__)) {
        const connection_object& match = *reply.getObject(key::__MATCH_INFO__);
        for (const connection_object& state : match.getObjects("state_info")) {
            const int seat = state.intOr(key::__SEAT__, common_game_card::noSeat);
            PlayerController* player = checkSeat(seat) ? playerAt(seat) : nullptr;
            if (!player)
                continue;
            // Only PLAY_STATE_SORT_DONE, 2, reads as done; a missing state falls back to -1 and
            // shows as still sorting.
            setStatus(seat, state.intOr("play_state", PLAY_STATE_DEFAULT) == PLAY_STATE_SORT_DONE
                                ? "SORT_DONE"
                                : "SORTING");
            player->getView()->setVisible(true);
            link_node(player->getView(), seat, _player_play_key, gliding);
        }
        wait_clock->startCountSorting(match.intOr("time_wait", 0));
        if (std::ssize(getTableData().seated) < MAX_PLAYER)
            ui::setVisible(this, "waiting_text", true);
    } else {
        // placeHands went by the players' states alone. With no match running no hand belongs on
        // the table, so the backs it may have shown are hidden again.
        for (const auto& slot : getTableData().players) {
            engine::Node* back = static_cast<maubinh_player_info&>(*slot).back_card->getView();
            back->setVisible(false);
            un_link_node(back);
        }
    }
    // A snapshot without a host clears the mark, while on_player_seat and on_new_player keep the
    // present host when the reply names none.
    updateHost(reply.intOr("host_id", noHost));
    showControlButton(false);
    navigation::toast(getStringByKey(std::ssize(getTableData().seated) >= MAX_PLAYER
                                         ? "ROOM_FULL_MESSAGE"
                                         : "ROOM_NOT_FULL_MESSAGE"),
                      toastSeconds);
}

// Only notes that a turn of the seats is due, because turning them now would move a match in
// progress under the players watching it.
void New_MauBinh_Controller::on_player_seat(const Reply& reply) {
    playerSeat(reply);
    table_data.reseat_pending = true;
    // The seats turn to put the player at the bottom with the next match or deal.
    if (reply.intOr("is_playing", 0) != 0)
        ui::setVisible(this, "waiting_text", true);
    updateHost(reply.intOr("host_id", table_data.host_seat));
}

void New_MauBinh_Controller::on_new_player(const Reply& reply) {
    addPlayer(reply);
    updateHost(reply.intOr("host_id", table_data.host_seat));
}

void New_MauBinh_Controller::on_update_host(const Reply& reply) {
    updateHost(reply.intOr("host_id", noHost));
}

void New_MauBinh_Controller::on_update_state(const Reply& reply) {
    updatePlayerState(reply.getObjects(key::__UPDATE_PLAYER_STATE__));
}

// A missing or negative level is passed on as 0.
void New_MauBinh_Controller::on_new_level(const Reply& reply) {
    const int seat = reply.intOr(key::__SEAT__, common_game_card::noSeat);
    if (PlayerController* player = checkSeat(seat) ? playerAt(seat) : nullptr)
        player->upLevel(std::max(reply.intOr(key::__NEW_LEVEL__, 0), 0));
}

// Only the player's status changes here; no card is turned over.
void New_MauBinh_Controller::on_show_cards(const Reply& reply) {
    setStatus(reply.intOr(key::__SEAT__, common_game_card::noSeat), "SORT_DONE");
}

void New_MauBinh_Controller::on_sort_again(const Reply& reply) {
    setStatus(reply.intOr(key::__SEAT__, common_game_card::noSeat), "SORTING");
}

void New_MauBinh_Controller::on_show_bao(const Reply&) {
    ui::setVisible(this, "btn_bao", true);
}

// Clears the local hand and gathers every card already built at the deck, hidden. The flag makes
// the builder in initCards settle cards that are built later, so both kinds end up in the same
// state.
void New_MauBinh_Controller::takeAwayAllCards() {
    table_data.user_cards.clear();
    cardsTakenAway_ = true;
    // The first card takes the deck's one point; the others find it taken and lie under it all the same, so
    // that the next deal flies every card from the deck rather than from where it lay in the last match.
    cards_.at(0);
    const engine::Node* deck = nullptr;
    cards_.forEachMade([this, &deck](CardController* card) {
        settle(card);
        engine::Node* view = card->getView();
        // The card leaves its old bundle before it joins the centre one. It is placed at once, so
        // the first card's position, scale and rotation are already final when the others copy
        // them.
        un_link_node(view);
        link_node(view, _center_bundle, _remain_card_key, atOnce);
        if (!deck) {
            deck = view;
            return;
        }
        view->setPosition(deck->position());
        view->setScale(deck->scaleX(), deck->scaleY());
        view->setRotation(deck->rotation());
    });
}

// Running actions are stopped first, as an unfinished move or fade would go on changing the card
// after the reset. The card ends hidden, unselected and deaf to taps, whatever it was doing.
void New_MauBinh_Controller::settle(CardController* card) {
    engine::Node* view = card->getView();
    view->stopAllActions();
    card->setSelected(false);
    card->setBrightness(1);
    // An ace bonus cut short leaves cards grey.
    card->setHightlight(true);
    if (auto* widget = dynamic_cast<engine::Widget*>(view))
        widget->setTouchEnabled(false);
    view->setVisible(false);
}

// Waiting steps are dropped first, so none can act on cards that have just been taken away. The
// reset leaves is_playing and reseat_pending alone; on_new_match and on_reset_match set what they
// need afterwards.
void New_MauBinh_Controller::matchReset() {
    scheduler->clearAllActions();
    effects->clearAllEffect();
    showControlButton(false);
    clearSelected();
    takeAwayAllCards();
    // The count stops with its phase: nothing is sent for a match that is over.
    sort_clock->stopCounting();
    sort_clock->setState(ClockController::Hidden);
    sort_state = sortIdle;
    table_data.is_sorting = false;
    stopCountdown();
    ui::setVisible(this, "waiting_text", false);
    ui::setVisible(this, "sortagain_button", false);
    restorePlayers();
}

// Lighter than matchReset: the cards stay where they lie and merely stop taking taps, and
// user_cards and the waiting steps are kept. Setting hand_state to 0 also ends the warning in
// on_back_clicked.
void New_MauBinh_Controller::finishReset() {
    stopCountdown();
    showControlButton(false);
    sort_clock->stopCounting();
    ui::setVisible(this, "waiting_text", false);
    ui::setVisible(this, "sortagain_button", false);
    effects->clearAllEffect();
    setCardsTouchable(false);
    clearSelected();
    table_data.is_sorting = false;
    sort_state = sortIdle;
    table_data.hand_state = 0;
}

void New_MauBinh_Controller::on_new_match(const Reply& reply) {
    matchReset();
    placeHands();
    restorePlayers();
    // The seated host gets neither the count nor the text here; everyone else, spectators
    // included, does. The count runs only if the reply gives a time, but the text shows either
    // way.
    if (!seated() || table_data.host_seat != ownSeat()) {
        if (reply.containsKey(key::__COUNT_TIME__))
            wait_clock->startCountSorting(reply.intOr(key::__COUNT_TIME__, 0));
        ui::setVisible(this, "begin_text", true);
    }
    effects->clearAllEffect();
    scheduler->clearActionsByTag(TAG_FINISH_MATCH);
    rotateToOwnSeat();
    table_data.is_playing = false;
    table_data.reseat_pending = false;
}

// Unlike a new match this starts no count and does not turn the seats, so a pending turn stays
// pending.
void New_MauBinh_Controller::on_reset_match(const Reply&) {
    matchReset();
    table_data.is_playing = false;
}

// The local player's own leave first clears his hand, controls and table state; the rest runs for
// any leaver. The slot is used before removePlayer, while it still belongs to the one leaving.
void New_MauBinh_Controller::on_player_leave(const Reply& reply) {
    const int seat = reply.intOr(key::__SEAT__, common_game_card::noSeat);
    if (seated() && isOwnSeat(seat)) {
        // A missing reason counts as standing up, which has no entry in the list below and so
        // shows no toast.
        const int reason = reply.intOr("reason", LEAVE_REASON_STAND_UP);
        for (const auto& [code, text] :
             {std::pair{LEAVE_REASON_TIME_OUT, "LEAVE_REASON_TIME_OUT"},
              std::pair{LEAVE_REASON_NETWORK_SLOW, "LEAVE_REASON_NETWORK_SLOW"},
              std::pair{LEAVE_REASON_NOT_ENOUGH_MONEY, "LEAVE_REASON_NOT_ENOUGH_MONEY"},
              std::pair{LEAVE_REASON_KICKED, "LEAVE_REASON_KICKED"}})
            if (reason == code)
                navigation::toast(getStringByKey(text), toastSeconds);
        showControlButton(false);
        // Cards still being dealt would land on a seat that is no longer his.
        endDeal();
        // Cards in user_cards mean he held a hand. The test must come before takeAwayAllCards,
        // which empties that list.
        if (!table_data.user_cards.empty()) {
            clearSelected();
            takeAwayAllCards();
            effects->clearAllEffect();
            sort_clock->stopCounting();
            stopCountdown();
            ui::setVisible(this, "sortagain_button", false);
        }
        // The stake of the table stays: it is the table's, not the player's.
        const int fee = table_data.table_fee;
        // The button controllers are made once in initButtons, so the map is moved out and back
        // around the reset. The host, the hand and the pending turn do return to their defaults.
        auto buttons = std::move(table_data.buttons);
        table_data = {};
        table_data.table_fee = fee;
        table_data.buttons = std::move(buttons);
        sort_state = sortIdle;
        ui::setVisible(this, "waiting_text", false);
    }
    // The back card is hidden and unlinked for any leaver, or it would stay lying at the empty
    // seat.
    if (const auto slot = checkSeat(seat) ? get_player_info_at(seat) : nullptr) {
        engine::Node* back = static_cast<maubinh_player_info&>(*slot).back_card->getView();
        back->setVisible(false);
        un_link_node(back);
    }
    removePlayer(reply);
    // Checked after the removal: with one player left there is no opponent to count down for, so
    // the clock and its text go.
    if (getTableData().seated.size() < 2)
        stopCountdown();
}
