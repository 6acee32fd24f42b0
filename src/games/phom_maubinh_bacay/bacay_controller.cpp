// Building the Ba cây table, its seats and players, the master, and the phases between matches.
#include "games/phom_maubinh_bacay/bacay_controller.h"

#include "app/analytics.h"
#include "app/media_cache.h"
#include "app/navigation.h"
#include "net/cmd.h"
#include "net/extparamskey.h"
#include "net/requests.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/frames.h"
#include "platform/engine/core/log.h"
#include "platform/engine/widgets/widget.h"
#include "table/betting_model.h"
#include "table/betting_widgets.h"
#include "table/card_controller.h"
#include "table/clock_waiting_controller.h"
#include "table/common_effect_controller.h"
#include "ui/view.h"

#include <fmt/core.h>

using namespace bacay_namespace;
using common_game_card::noSeat;
using common_point::atOnce;
namespace act = engine::act;
namespace key = extparamskey;

namespace {

// Fifteen seconds, in the milliseconds that startCountSorting is given.
constexpr int countdownMilliseconds = 15000;
constexpr float blinkSeconds = 0.5f;
constexpr float cuopChuongPopSeconds = 0.2f;
constexpr float cuopChuongStaySeconds = 2;
constexpr float seatToastSeconds = 1;
constexpr float tableToastSeconds = 2;
/// The reasons of a "player_leave" that the player is told of.
constexpr int reasonNoMoney = 4;
constexpr int reasonConnection = 6;
constexpr float cardScale = 0.5f;

} // namespace

BacayController* BacayController::create() {
    return engine::createAndInit<BacayController>();
}

// The order matters. The view is loaded before anything is looked up in it, game_center must be
// known before the pools put nodes into it, and initObject makes the buttons and the text that the
// closing lines hide. The raise board is set up before setVisibleAllButton asks for its view.
bool BacayController::init() {
    __log_game_screen("play_bacay_screen");
    CommonGameCardController::init();
    bindHandlers();
    // Seat 0 is the base until the player sits down; rearrage then turns the table to the own
    // seat.
    rotateSeats(0, seatCount, {centreId});
    setView(ui::load("xml/game/bacay/bacayScene.xml", this));
    game_center = ui::find(this, "game_center");
    using Self = BacayController;
    ui::onTouch(this, "seat_touch", &Self::on_seat_touch);
    ui::onTouch(this, "openCardTouch", &Self::openCardClick);
    ui::onTouch(this, "betTouch", &Self::betClick);
    ui::onTouch(this, "touchWhole", &Self::dragCard);
    ui::onTouch(this, "raisetouch", &Self::raiseTouch);

    initPools();
    initPlayerInfo();
    initSeats();
    initValue();
    initObject();
    initRaiseBoard();
    initTimeBoard();

    effects = engine::createAndInit<CommonEffectController>();
    ui::attach(this, effects, game_center);
    wait_clock = engine::createAndInit<ClockWaitingController>();
    ui::attach(this, wait_clock, game_center);

    wait_clock->stopCounting();
    begin_text->setVisible(false);
    setVisibleAllButton();
    setUpdateMoneyWithCache(true);
    auto_bet_at = 0;
    return true;
}

void BacayController::bindHandlers() {
    using Self = BacayController;
    // A table of commands and members, so a new reply needs one entry here and its handler. Each
    // handler has the same signature.
    const std::pair<const char*, void (Self::*)(const Reply&)> handlers[]{
        {"player_seat", &Self::on_player_seat},         {"new_player", &Self::on_new_player},
        {"player_leave", &Self::on_player_leave},       {"table_info", &Self::on_table_info},
        {"update_master", &Self::on_update_master},     {"deal_card", &Self::on_deal_card},
        {"bet_master", &Self::on_bet_master},           {"show_cards", &Self::on_show_cards},
        {"finish_match", &Self::on_finish_match},       {"new_match", &Self::on_new_match},
        {"start_bet_money", &Self::on_start_bet_money}, {"reset_match", &Self::on_reset_match},
        {"update_host", &Self::on_update_host},
    };
    for (const auto& [command, handler] : handlers)
        command_handlers.add(command, this, handler);
    // Heard, and nothing to show.
    command_handlers.add("ask_vip", [](const Reply&) {});
}

// Makes all chips and cards once, hidden. Deals and bets show, link and hide these same nodes, and
// resetMatch puts them away without destroying them.
void BacayController::initPools() {
    // The bound includes seatCount: there is one chip stack more than there are seats. Cards below
    // exist for seats alone.
    for (int id = 0; id <= seatCount; ++id) {
        for (int i = 0; i < chipsPerStack; ++i) {
            engine::Node* view = ui::buildCopy(this, "coin");
            view->setVisible(false);
            game_center->addChild(view);
            table_data.coin_stacks[id].push_back(ui::drive<CoinController>(this, view));
        }
    }
    for (int seat = 0; seat < seatCount; ++seat) {
        for (int i = 0; i < handSize; ++i) {
            engine::Node* view = ui::buildCopy(this, "card");
            view->setVisible(false);
            view->setScale(cardScale);
            // The table's touch area under the cards takes their touches.
            if (auto* widget = dynamic_cast<engine::Widget*>(view))
                widget->setTouchEnabled(false);
            game_center->addChild(view);
            auto* card = ui::drive<CardController>(this, view);
            // Each card has a model of its own, so setting one value does not change another card.
            card->setModel(std::make_shared<game_model::Card>());
            card->setDownFlop(true);
            table_data.seat_cards[seat].push_back(card);
        }
    }
}

// Each slot gets a PlayerPokerController. seatWidget and resetMatch rely on this when they cast
// without a check, so a slot with another kind of controller would break them.
void BacayController::initPlayerInfo() {
    for (int number = 1; number <= seatCount; ++number) {
        engine::Node* widget = ui::findOptional(this, fmt::format("player_{}", number));
        if (!widget)
            continue;
        auto slot = std::make_shared<bacay_player_info>();
        slot->controller = ui::drive<PlayerPokerController>(this, widget);
        addPlayerInfo(std::move(slot));
    }
}

void BacayController::initSeats() {
    for (int seat = 0; seat < seatCount; ++seat) {
        // The layout counts from 1 and the code from 0: seat 0 is "seat_1". A place that the
        // layout lacks is skipped.
        auto* holder = ui::findOptional<engine::Widget>(this, fmt::format("seat_{}", seat + 1));
        if (!holder)
            continue;
        link_node(holder, seat, common_game_card::_seat_key, atOnce);
        addSeatNodes(holder);
    }
}

void BacayController::initValue() {
    squeeze_step = 0;
    dragging = false;
    cards_dealt = false;
    master_seat = noSeat;
    bet_max = bet_min = 0;
    playing_ = false;
    cards_opened = {};
    raise_board_open = false;
    chosen_seat = noSeat;
    own_cards = {};
    // A time of -1 means that no phase has a length yet, and for point_label_timer that it is not
    // counting.
    bet_time = show_card_time = point_label_timer = -1;
    time_elapsed = 0;
}

void BacayController::initObject() {
    open_card_button = ui::drive<ButtonControllController>(this, ui::find(this, "opencard"));
    open_card_button->setText(getString("OPEN_CARD"));
    bet_button = ui::drive<ButtonControllController>(this, ui::find(this, "bet"));
    bet_button->setText(getString("BET"));
    // One bet label for each chip stack, the extra one included, while the point labels below are
    // made for the seats only.
    for (int id = 0; id <= seatCount; ++id) {
        engine::Node* view = ui::buildCopy(this, "labelbet");
        game_center->addChild(view);
        table_data.bet_labels[id] = ui::drive<LabelController>(this, view);
        // Linked once here. betMoney later changes just the text and the visibility.
        link_node(view, id, _lbBet, atOnce);
        view->setVisible(false);
    }
    for (int seat = 0; seat < seatCount; ++seat) {
        engine::Node* view = ui::buildCopy(this, "labelpoint");
        game_center->addChild(view);
        table_data.point_labels[seat] = ui::drive<LabelController>(this, view);
        link_node(view, seat, _lbPoint, atOnce);
        view->setVisible(false);
    }
    card_hint_label = ui::drive<LabelController>(this, ui::find(this, "lbCardHint"));
    card_hint_label->getView()->setVisible(false);
    cuop_chuong_label = ui::drive<LabelController>(this, ui::find(this, "cuopchuong"));
    // This label is put away by scale 0 and not by visibility alone, because showCuopChuong grows
    // it from there and shrinks it back.
    cuop_chuong_label->getView()->setScale(0);
    begin_text = ui::find(this, "begin_text");
}

void BacayController::initRaiseBoard() {
    raise_board.init(this);
}

// The progress bar may be missing: a warning is logged, the width stays 0, and updateTimeBoard
// goes on with the text alone. The full width is kept because the bar is resized as time runs.
void BacayController::initTimeBoard() {
    time_board = ui::find(this, "time");
    time_progress = time_board->childNamed("progress");
    progress_width = time_progress ? time_progress->width() : 0;
    if (!time_progress)
        engine::log::warning("The time board has no progress bar");
    time_board->setVisible(false);
}

// Any number is allowed, and one outside the seats counts as not opened.
bool BacayController::cardsOpened(int seat) const {
    return seat >= 0 && seat < seatCount && cards_opened[seat];
}

// The cast needs no check, since initPlayerInfo fills the slots with this type. An empty seat
// gives null, which callers must test.
PlayerPokerController* BacayController::seatWidget(int seat) const {
    return static_cast<PlayerPokerController*>(playerAt(seat));
}

// False for one who only watches and for one who has sat down but is not in this match. The seat
// is asked for only after seated() is true.
bool BacayController::seatedAndPlaying() const {
    const PlayerPokerController* own = seated() ? seatWidget(ownSeat()) : nullptr;
    return own && own->playState == game_model::__PLAYING__;
}

// Points into the table's own data, so the caller neither owns nor deletes it. A number outside
// the seats gives null.
const std::vector<CardController*>* BacayController::cardsOf(int seat) const {
    return seat >= 0 && seat < seatCount ? &table_data.seat_cards[seat] : nullptr;
}

void BacayController::setPlayState(int seat, int state) {
    if (PlayerPokerController* widget = seatWidget(seat))
        widget->playState = state;
}

void BacayController::setHostFlag(int seat, bool host) {
    if (PlayerController* widget = playerAt(seat))
        widget->setHost(host);
}

// An unlit button stays in view, dimmed and deaf to touches. To take it off the screen is the work
// of setVisibleAllButton.
void BacayController::lightButton(ButtonControllController* button, bool lit) {
    constexpr engine::Color dimmed{150, 150, 150};
    button->getView()->setVisible(true);
    button->getView()->setColor(lit ? engine::white : dimmed);
    button->setTouchEnable(lit);
}

// Hides both buttons and turns off their touches; lightButton brings them back one at a time.
void BacayController::setVisibleAllButton() {
    for (ButtonControllController* button : {open_card_button, bet_button}) {
        button->getView()->setVisible(false);
        button->setTouchEnable(false);
    }
    // The raise board can be folded only once it has a view.
    if (raise_board.view())
        showRaiseBoard(false);
}

// The text's actions must be stopped and not just hidden: on_new_match starts a blink that repeats
// forever and plays a sound each round.
void BacayController::stopWaiting() {
    wait_clock->stopCounting();
    begin_text->stopAllActions();
    begin_text->setVisible(false);
}

// Seats

void BacayController::on_seat_touch(engine::Widget* holder, engine::TouchPhase phase) {
    // The seat is remembered before the base class handles the touch, since on_choose_seat later
    // sends this number back to the room.
    if (const common_point::id_relavance* seat = get_relevance(holder);
        seat && phase == engine::TouchPhase::Ended)
        chosen_seat = seat->id;
    CommonGameCardController::on_seat_touch(holder, phase);
}

void BacayController::on_choose_seat(const Reply& reply) {
    // The seat asked for is the one remembered from the touch.
    const int canSeat = reply.intOr(key::__CAN_SEAT__, -1);
    if (canSeat == 0)
        navigation::toast(reply.textOr(key::__DES__, ""), seatToastSeconds);
    else if (canSeat == 1)
        net::sendToRoom(this, cmd::__GAME__, cmd::__PLAYER_SEAT__, {{key::__SEAT__, chosen_seat}});
}

// Turns the table so that the own seat becomes the base. One who only watches keeps the present
// order.
void BacayController::rearrage() {
    if (seated())
        rotateSeats(ownSeat(), seatCount, {centreId});
}

void BacayController::on_player_seat(const Reply& reply) {
    // The base class seats the player first, since rearrage and the seated() test below depend on
    // it.
    playerSeat(reply);
    rearrage();
    if (reply.intOr(key::__CAN_SEAT__, 0) != 1 || !seated())
        return;
    media_cache::play("BAT_DAU_GAME");
    // A reply without the host keeps the master already known.
    master_seat = reply.intOr(key::__HOST_ID__, master_seat);
    const int state = reply.intOr(key::__STATE__, 0);
    // State 1 is playing and 2 is watching. Any other value leaves the seat's state as it was.
    if (state == 1 || state == 2)
        setPlayState(ownSeat(), state == 1 ? game_model::__PLAYING__ : game_model::__VIEWING__);
    setHostFlag(master_seat, true);
}

void BacayController::on_new_player(const Reply& reply) {
    addPlayer(reply);
    master_seat = reply.intOr(key::__HOST_ID__, master_seat);
    setHostFlag(master_seat, true);
}

// Clears a seat. What must be known or changed while the player still sits there comes before
// removePlayer: the state, the host flag, and whether the seat is the own one.
void BacayController::on_player_leave(const Reply& reply) {
    const int seat = reply.intOr(key::__SEAT__, noSeat);
    if (!checkSeat(seat))
        return;
    const int reason = reply.intOr(key::__REASON__, common_game_card::noReason);
    if (PlayerPokerController* widget = seatWidget(seat)) {
        widget->playState = game_model::__VIEWING__;
        widget->setHost(false);
    }
    // The banner belongs to the master, so it goes when he does.
    if (seat == master_seat)
        cuop_chuong_label->getView()->setScale(0);
    // Asked now, because after removePlayer the own seat may no longer be known.
    const bool own = isOwnSeat(seat);
    removePlayer(reply);
    hideCards(seat);
    table_data.point_labels[seat]->getView()->setVisible(false);
    if (own) {
        setVisibleAllButton();
        // Only the player who left is told why, and only for these two reasons; any other reason
        // passes without a message.
        if (reason == reasonNoMoney || reason == reasonConnection)
            navigation::toast(
                getString(reason == reasonNoMoney ? "NOT_ENOUGHT_MONEY_PLAY" : "CONNECT_NOT_SAVE"),
                tableToastSeconds);
    }
    standup();
    // One player alone cannot play a match, so the countdown ends.
    if (getTableData().seated.size() < 2)
        stopWaiting();
}

// Each card is unlinked and its actions stopped before it is hidden, so a flight or flip under way
// does not go on with it.
void BacayController::hideCards(int seat) {
    for (CardController* card : table_data.seat_cards[seat]) {
        card->setDownFlop(true);
        un_link_node(card->getView());
        card->getView()->stopAllActions();
        card->getView()->setVisible(false);
    }
}

void BacayController::standup() {
    card_hint_label->getView()->setVisible(false);
}

// Rebuilds the table for one who has just come in. Players go first, because bets are accepted
// only for a seat that checkPlayer passes; states come before the deal, because dealCard skips
// seats that are not playing.
void BacayController::on_table_info(const Reply& reply) {
    master_seat = reply.intOr(key::__HOST_ID__, noSeat);
    playing_ = reply.boolOr(key::__IS_PLAYING__, false);
    const auto players = reply.getObjects(key::__LIST_PLAYERS__);
    setPlayerDatas(players);
    for (const connection_object& record : players) {
        const int seat = record.intOr(key::__SEAT__, noSeat);
        const int state = record.intOr(key::__STATE__, 0);
        if (checkSeat(seat) && (state == 1 || state == 2))
            setPlayState(seat, state == 1 ? game_model::__PLAYING__ : game_model::__VIEWING__);
    }
    // The signed size can be compared with seatCount without mixing signed and unsigned numbers.
    navigation::toast(getString(std::ssize(players) >= seatCount ? "FULL_TABLE" : "SEAT_START_GAME"),
                      tableToastSeconds);
    // Bets and cards are read only for a running match. Each bet is drawn by betMoney, and the
    // cards fly in as in a fresh deal.
    if (playing_ && reply.containsKey(key::__MATCH_INFO__)) {
        const auto match = reply.getObject(key::__MATCH_INFO__);
        for (const connection_object& bet : match->getObjects(key::__BET_MONEY_INFO__)) {
            const int seat = bet.intOr(key::__SEAT__, noSeat);
            if (checkPlayer(seat, "bet_money_info"))
                betMoney(seat, bet.getMoney(key::__MONEY_BET__));
        }
        if (match->boolOr(key::__IS_DEAL_CARD__, false))
            dealCard();
    }
    setHostFlag(master_seat, true);
}

// The master

void BacayController::updateMaster(int seat) {
    // The old flag goes off before the new one comes on. In the other order an unchanged master
    // would end without his flag.
    setHostFlag(master_seat, false);
    master_seat = seat;
    setHostFlag(master_seat, true);
}

// The table is cleared only for a player who is now the master himself, and never while a match
// runs.
void BacayController::updateHost(int seat, bool playing) {
    updateMaster(seat);
    if (!playing && seated() && ownSeat() == master_seat)
        resetMatch();
}

// Moves the flag and also shows the banner at the new master's seat; on_update_host changes the
// master without a banner.
void BacayController::on_update_master(const Reply& reply) {
    const int seat = reply.intOr(key::__HOST_ID__, noSeat);
    updateMaster(seat);
    showCuopChuong(seat);
}

void BacayController::on_update_host(const Reply& reply) {
    const bool playing = reply.boolOr(key::__IS_PLAYING__, false);
    // isHost is asked before updateHost hands the place to another seat.
    if (!playing && isHost())
        stopWaiting();
    updateHost(reply.intOr(key::__HOST_ID__, noSeat), playing);
}

void BacayController::showCuopChuong(int seat) {
    if (seat < 0 || !playerAt(seat))
        return;
    cuop_chuong_label->setText(getString("CUOP_CHUONG"));
    engine::Node* view = cuop_chuong_label->getView();
    link_node(view, seat, _cuop_chuong, atOnce);
    view->setVisible(true);
    // The banner grows for 0.2 seconds, stays for 2 and shrinks for 0.2, so it is gone after 2.4
    // seconds unless on_new_match cuts it short.
    view->runAction(act::sequence({act::scaleTo(cuopChuongPopSeconds, 1), act::delay(cuopChuongStaySeconds),
                                   act::scaleTo(cuopChuongPopSeconds, 0)}));
}

// Between matches

void BacayController::on_new_match(const Reply&) {
    // The old match is cleared before the new wait is set up.
    resetMatch();
    // A banner still on show is cut off. Stopping its actions comes first, or they would go on
    // changing the scale set here.
    cuop_chuong_label->getView()->stopAllActions();
    cuop_chuong_label->getView()->setScale(0);
    // Everybody but the master waits for the bets, one who only watches too.
    if (ownSeat() != master_seat && master_seat != noSeat) {
        wait_clock->stopCounting();
        wait_clock->startCountSorting(countdownMilliseconds);
        // Stopping the old blink first keeps two of them from running on the same text.
        begin_text->stopAllActions();
        begin_text->setVisible(true);
        // One round takes a second, half to fade in and half to fade out, with the sound at its
        // start.
        begin_text->runAction(
            act::forever(act::sequence({act::call([] { media_cache::play("DEM_GIO"); }),
                                        act::fadeIn(blinkSeconds), act::fadeOut(blinkSeconds)})));
    }
}

void BacayController::on_reset_match(const Reply&) {
    resetMatch();
    stopWaiting();
    // Nothing of the match that was called off stays up.
    showTimeBoard(false, 0);
    setVisibleAllButton();
}

// Opens the betting phase: the wait ends, limits and time are read, seated players enter the match
// with the minimum bet shown, and the clock starts.
void BacayController::on_start_bet_money(const Reply& reply) {
    stopWaiting();
    // Lets the automatic bet work again after the bet of the last match.
    bet_sent = false;
    bet_min = reply.getMoney(key::__BET_MIN__);
    bet_max = reply.getMoney(key::__BET_MAX__);
    // Later code takes bet_min as the lower limit, so limits of 500 and 100 are turned into 100
    // and 500.
    if (bet_max < bet_min) {
        engine::log::warning("Bet limits {} to {} swapped", bet_min, bet_max);
        std::swap(bet_min, bet_max);
    }
    // Milliseconds become whole seconds, the rest dropped: 15900 gives 15.
    bet_time = static_cast<float>(reply.getInt(key::__BET_TIME__) / 1000);
    showTimeBoard(true, 0);
    for (int seat = 0; seat < seatCount; ++seat) {
        if (!playerAt(seat))
            continue;
        setPlayState(seat, game_model::__PLAYING__);
        // The minimum is only drawn here, nothing is sent. The master's own seat gets no bet.
        if (seat != master_seat)
            betMoney(seat, bet_min);
    }
    // Tested after the loop, which has just put the own seat into the match if the player sits at
    // the table.
    if (!seatedAndPlaying())
        return;
    lightButton(open_card_button, false);
    // The master sees the bet button dimmed, everybody else in the match can press it.
    lightButton(bet_button, ownSeat() != master_seat);
}

// Stopping the actions matters: the sequence that betMoney gives a landed chip can end by showing
// it again.
void BacayController::hideStack(int id) {
    for (CoinController* chip : table_data.coin_stacks[id]) {
        un_link_node(chip->getView());
        chip->getView()->stopAllActions();
        chip->getView()->setVisible(false);
    }
}

// Puts the table back as it was before a match: nodes are unlinked, stopped and hidden, and the
// match's values cleared. The master, the players and the bet limits stay. The waiting clock, the
// time board and the buttons are left to the callers.
void BacayController::resetMatch() {
    for (int id = 0; id <= seatCount; ++id)
        hideStack(id);
    for (const auto& cards : table_data.seat_cards) {
        for (CardController* card : cards) {
            un_link_node(card->getView());
            card->getView()->stopAllActions();
            card->getView()->setVisible(false);
            card->setHightlight(true);
        }
    }
    for (int seat = 0; seat < seatCount; ++seat) {
        // Empty seats have nothing to reset. For the others the name is written again from the
        // player's record.
        const auto slot = get_player_info_at(seat);
        if (!slot)
            continue;
        auto* widget = static_cast<PlayerPokerController*>(slot->controller);
        widget->setDuration(0);
        widget->setTimeRenderAfterAction(0);
        widget->setAction(game_model::__DEFAULT__, "");
        widget->setName(slot->record->textOr(key::__NICK__, ""));
    }
    for (LabelController* label : table_data.bet_labels)
        label->getView()->setVisible(false);
    for (LabelController* label : table_data.point_labels)
        label->getView()->setVisible(false);
    card_hint_label->getView()->setVisible(false);
    raise_board_open = false;
    cards_opened = {};
    dragging = false;
    cards_dealt = false;
    squeeze_step = 0;
    own_cards = {};
    time_elapsed = 0;
    chosen_seat = noSeat;
    // With -1 as length updateTimeBoard returns early even if the time board is still visible.
    bet_time = show_card_time = point_label_timer = -1;
}

void BacayController::update(float dt) {
    CommonGameCardController::update(dt);
    raise_board.update();
    updateTimeBoard(dt);
    // Negative means stopped, and a value of 0 starts the count. Once it passes 3 seconds all
    // point labels go and the timer stops itself.
    if (point_label_timer >= 0) {
        point_label_timer += dt;
        // Frames are asked for while the timer counts, so that the labels are hidden in time even
        // when nothing else moves.
        engine::wantFrame();
        if (point_label_timer > 3) {
            for (LabelController* label : table_data.point_labels)
                label->getView()->setVisible(false);
            point_label_timer = -1;
        }
    }
}
