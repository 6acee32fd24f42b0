// The turn, the buttons and boxes, and the three boards with sliders.
#include "games/poker/betting_table.h"

#include "app/app_utils.h"
#include "app/media_cache.h"
#include "app/navigation.h"
#include "net/requests.h"
#include "platform/engine/actions/actions.h"
#include "table/bet_range.h"
#include "table/betting_model.h"
#include "table/betting_widgets.h"
#include "table/card_controller.h"
#include "ui/view.h"

#include <limits>

using namespace poker_namespace;
using common_game_card::noSeat;
using poker_rules::Spot;
namespace act = engine::act;
namespace key = extparamskey;

namespace {

constexpr engine::Color dimmed{150, 150, 150};
constexpr float bouncingSeconds = 0.35f;
constexpr float plainSeconds = 0.2f;
constexpr int halfWay = 50;
constexpr int bigBlindUnits = 2;

bool pressed(engine::TouchPhase phase) {
    return phase == engine::TouchPhase::Ended;
}

} // namespace

// While a turn is pending, this waits out secondNewRoundDelay_, set by on_new_round, and then
// starts the turn once. With no turn pending, it watches for the running turn to time out. The
// tick that uses up the delay still returns, so the turn starts on the tick after it.
void BettingTable::updateWhenBetTurn(float dt) {
    if (turnPending_) {
        if (secondNewRoundDelay_ > 0) {
            secondNewRoundDelay_ -= dt;
            turnDelayUsed_ = true;
        } else {
            turnPending_ = false;
            processBetTurn();
        }
        return;
    }
    PlayerPokerController* widget = seatWidget(turnSeat_);
    // lastBettor_ is left out because on_player_bet also sets the seated players' durations to 0,
    // and a seat that has just bet has not run out of time.
    if (turnSeat_ >= 0 && widget && turnSeat_ != lastBettor_ && widget->getDuration() == 0 &&
        widget->getTimeRenderAfterAction() != 0) {
        // Cleared before sending, so the condition above fails on the next tick and the timeout is
        // reported once.
        widget->setTimeRenderAfterAction(0);
        net::sendToRoom(this, cmd::__GAME__, cmd::__TURN_TIME_OUT__);
    }
}

// Starts the turn that on_bet_turn stored. A turn already answered is dropped here, which keeps
// the turnPending_ set by on_new_round from offering the same turn twice.
void BettingTable::processBetTurn() {
    if (turnSeat_ < 0 || turnAnswered_)
        return;
    for (const auto& [seat, slot] : tableData_.seated)
        static_cast<PlayerPokerController*>(slot->controller)->clearDuration();
    PlayerPokerController* widget = seatWidget(turnSeat_);
    if (!widget)
        return;
    // turnTime_ is in milliseconds: 20000 gives 20 seconds, less DELAY_WHEN_NEW_ROUND if the turn
    // had to wait for a new round. The exchange resets the flag so that the next turn is not
    // shortened as well.
    widget->setDuration(static_cast<float>(turnTime_) / 1000 -
                        (std::exchange(turnDelayUsed_, false) ? DELAY_WHEN_NEW_ROUND : 0));
    const bool own = isOwnSeat(turnSeat_) && seatedAndPlaying_;
    if (variant_.everyTurnSounds || own)
        media_cache::play("PLAYER_TURN");
    if (!own)
        return;
    setDarkButtonControl();
    // toggleBox keeps at most one box ticked, so the first hit is the choice, and its position in
    // the array is its Box value.
    const auto ticked = std::ranges::find(preselected_, true);
    std::optional<poker_rules::AutoAction> action;
    if (ticked != preselected_.end()) {
        const auto box = static_cast<Box>(ticked - preselected_.begin());
        action = poker_rules::preselectedAction(box, betOption_, moneyForCall_ == bigBlindUnits * chipUnit_);
    }
    if (action) {
        playPreselected(*action);
    } else {
        setDisableControlButton();
        layOutButtons();
    }
    preselected_ = {};
    for (ButtonControllController* box : boxes_)
        box->setChecked(false);
}

void BettingTable::layOutButtons() {
    const auto slot = get_player_info_at(turnSeat_);
    // A seat without a record counts as having no money, so own > raiseMin_ is false for a
    // raiseMin_ of 0 or more.
    const std::int64_t own = slot && slot->record ? slot->record->getMoney(key::__MONEY__) : 0;
    const auto layout = poker_rules::buttonLayout({betOption_, raiseMin_ == raiseMax_, own > raiseMin_});
    if (!layout)
        return;
    setDisableControlButtonAuto();
    for (int i = 0; i < poker_rules::buttonCount; ++i) {
        place(buttons_[i], layout->buttons[i].spot);
        dim(buttons_[i], layout->buttons[i].enabled);
    }
    button(Button::Call)
        ->setText(layout->callNamesAmount
                      ? getString("CALL") + " " + app_utils::checkDisplayMoney(moneyForCall_)
                      : getString("CALL"));
    button(Button::RaiseMin)
        ->setText(layout->raiseMinReadsAllIn
                      ? getString("ALL_IN")
                      : getString("RAISE") + " " + app_utils::checkDisplayMoney(raiseMin_));
}

void BettingTable::playPreselected(const poker_rules::AutoAction& action) {
    sendBet(action.choice, 0);
    afterOwnBet(action.boxesAfter);
}

// The player's answers leave through here. Parking the buttons takes them away from a second
// press, and turnAnswered_ keeps processBetTurn from opening the turn again. Fold, call and check
// send amount 0; a raise carries its sum.
void BettingTable::sendBet(int choice, std::int64_t amount) {
    betChoice_ = choice;
    setDisableControlButton();
    turnAnswered_ = true;
    net::sendToRoom(this, cmd::__GAME__, cmd::__PLAYER_BET__,
                    {{key::__BET_MONEY__, wireAmount(amount)}, {key::__BET_CHOICE__, choice}});
}

// Three outcomes: false parks the boxes, true with variant_.boxesAfterOwnBet shows them, and true
// without it leaves them where they are. The time bars go in each case.
void BettingTable::afterOwnBet(bool boxes) {
    if (boxes && variant_.boxesAfterOwnBet)
        showButtonControlAuto();
    else if (!boxes)
        setDisableControlButtonAuto();
    removeTimeBarAllUser();
}

void BettingTable::foldClick(engine::Widget*, engine::TouchPhase phase) {
    if (!pressed(phase))
        return;
    sendBet(poker_rules::fold, 0);
    afterOwnBet(false);
}

void BettingTable::callClick(engine::Widget*, engine::TouchPhase phase) {
    if (!pressed(phase))
        return;
    sendBet(poker_rules::call, 0);
    afterOwnBet(true);
}

void BettingTable::checkClick(engine::Widget*, engine::TouchPhase phase) {
    if (!pressed(phase))
        return;
    sendBet(poker_rules::check, 0);
    afterOwnBet(true);
}

void BettingTable::allinCLick(engine::Widget*, engine::TouchPhase phase) {
    if (!pressed(phase))
        return;
    // Goes out as a call of amount 0, the same as callClick. The seat is named all in later, when
    // on_player_bet finds that the bettor has 0 left.
    sendBet(poker_rules::call, 0);
    afterOwnBet(true);
}

void BettingTable::raiseminClick(engine::Widget*, engine::TouchPhase phase) {
    if (!pressed(phase))
        return;
    sendBet(poker_rules::raise, raiseMin_);
    afterOwnBet(true);
}

// Needs two presses: the first opens the slider board, the second folds it and sends the raise.
// on_player_bet also folds the board and clears raiseBoardShown_, so a press after that opens it
// afresh.
void BettingTable::raiseClick(engine::Widget*, engine::TouchPhase phase) {
    if (!pressed(phase))
        return;
    if (!raiseBoardShown_) {
        raiseBoardShown_ = true;
        return showRaiseBoard(true);
    }
    raiseBoardShown_ = false;
    showRaiseBoard(false);
    // Read after the board has been folded, so folding must leave the chosen amount in place.
    sendBet(poker_rules::raise, raiseBoard_.amount());
    afterOwnBet(true);
}

// Works as a radio group that can also be empty. With one box ticked, pressing another moves the
// tick there; pressing that one again leaves none. processBetTurn reads the ticks when the turn
// comes.
void BettingTable::toggleBox(Box which) {
    bool& flag = preselected_[static_cast<int>(which)];
    flag = !flag;
    if (flag) {
        preselected_ = {};
        preselected_[static_cast<int>(which)] = true;
    }
    for (int i = 0; i < poker_rules::boxCount; ++i)
        boxes_[i]->setChecked(preselected_[i]);
}

void BettingTable::raiseTouch(engine::Widget* sender, engine::TouchPhase phase) {
    if (raiseBoardShown_)
        raiseBoard_.drag(sender, phase);
}

void BettingTable::showRaiseBoard(bool shown) {
    if (shown)
        raiseBoard_.open(raiseMin_, raiseMax_);
    else
        raiseBoard_.fold();
}

void BettingTable::updateRaiseBoard() {
    raiseBoard_.update();
}

void BettingTable::place(ButtonControllController* control, Spot spot) {
    engine::Node* view = control->getView();
    if (spot == Spot::Off)
        return view->setPositionY(MAX_HEIGHT_BUTTON_CONTROL);
    view->setPosition({spotX_[static_cast<int>(spot)], rowY_});
}

void BettingTable::dim(ButtonControllController* control, bool enabled) {
    control->getView()->setColor(enabled ? engine::white : dimmed);
    control->setTouchEnable(enabled);
}

// Brings a fixed set of buttons to the row. Raise and AllIn share one column, so raise decides
// which of the two comes in.
void BettingTable::showButtonControl(bool raise) {
    for (Button shown : {Button::Fold, Button::Check, Button::CheckOrFold})
        button(shown)->getView()->setPositionY(rowY_);
    // setDisableControlButton parks Call in the Raise column, so its x is taken from the Call box
    // here.
    button(Button::Call)->getView()->setPosition({box(Box::Call)->getView()->position().x, rowY_});
    button(raise ? Button::Raise : Button::AllIn)->getView()->setPositionY(rowY_);
    setDisableControlButtonAuto();
}

// Hides the buttons by height, not visibility, and returns them to their default columns, undoing
// what place did for the last layout. RaiseMin and Call share a column, as do Raise and AllIn, so
// in these columns just one of a pair may stand on the row.
void BettingTable::setDisableControlButton() {
    const std::pair<Button, Spot> places[]{
        {Button::Fold, Spot::Fold},      {Button::CheckOrFold, Spot::Call}, {Button::Check, Spot::Check},
        {Button::RaiseMin, Spot::Raise}, {Button::Call, Spot::Raise},       {Button::Raise, Spot::AllIn},
        {Button::AllIn, Spot::AllIn},
    };
    for (const auto& [which, spot] : places) {
        engine::Node* view = button(which)->getView();
        view->setPosition({spotX_[static_cast<int>(spot)], MAX_HEIGHT_BUTTON_CONTROL});
    }
}

void BettingTable::setDisableControlButtonAuto() {
    for (ButtonControllController* box : boxes_)
        box->getView()->setPositionY(MAX_HEIGHT_BUTTON_CONTROL);
}

void BettingTable::showButtonControlAuto() {
    setDisableControlButton();
    for (ButtonControllController* box : boxes_)
        box->getView()->setPositionY(rowY_);
}

void BettingTable::hideBothControls() {
    setDisableControlButton();
    setDisableControlButtonAuto();
}

void BettingTable::setDarkButtonControl() {
    for (ButtonControllController* control : buttons_)
        dim(control, false);
}

void BettingTable::setVisibleControlButton(bool visible) {
    for (int i = 0; i < poker_rules::buttonCount; ++i) {
        if (static_cast<Button>(i) != Button::CheckOrFold)
            buttons_[i]->getView()->setVisible(visible);
    }
    for (ButtonControllController* box : boxes_)
        box->getView()->setVisible(visible);
}

// The value is -1 and not 0 because updateWhenBetTurn takes a duration of exactly 0 as a sign of
// timeout.
void BettingTable::removeTimeBarAllUser() {
    for (const auto& [seat, slot] : tableData_.seated)
        static_cast<PlayerPokerController*>(slot->controller)->setDuration(-1);
}

void BettingTable::updateCardHint(float dt) {
    if (hintDelay_ > 0) {
        hintDelay_ -= dt;
        return;
    }
    // The exchange makes the hint a one-time event: later ticks return here until on_card_hint
    // sets the flag again.
    if (!std::exchange(hintPending_, false))
        return;
    if (isSeat(ownSeat())) {
        for (CardController* card : data_.cards.at(ownSeat()).all())
            card->setMark(false);
    }
    hintLabel_->setText(checkDisplayCardHint(handType_));
    hintLabel_->getView()->setVisible(true);
}

// The order of names is the numbering of hand types: 4 reads STRAIGHT, and a type outside 0 to 9,
// such as -1, gives an empty text.
std::string BettingTable::checkDisplayCardHint(int type) const {
    static constexpr const char* names[]{"HIGH_CARD",      "ONE_PAIR",   "TWO_PAIR",   "THREE_OF_KIND",
                                         "STRAIGHT",       "FLUSH",      "FULL_HOUSE", "FOUR_OF_KIND",
                                         "STRAIGHT_FLUSH", "ROYAL_FLUSH"};
    return type >= 0 && type < std::ssize(names) ? getString(names[type]) : "";
}

void BettingTable::showJoinBoard() {
    if (marquee_)
        marquee_->setVisible(true);
    ui::setText(this, "maxJoin", app_utils::checkDisplayMoney(joinMax_));
    ui::setText(this, "minJoin", app_utils::checkDisplayMoney(joinMin_));
    joinSlider_->setPercent(halfWay);
    joinAmount_ = bet_range::midway(joinMin_, joinMax_);
    ui::setText(this, "currentJoin", app_utils::checkDisplayMoney(joinAmount_));
    ui::setText(this, "moneyJoin", " " + app_utils::checkDisplayMoney(joinTotal_));
    openBoard(joinBoard_);
}

// The scale tells whether the board is open: above 0 it is visible, animation included, and at 0
// it is hidden, which finishes what closeBoard begins. The amount is recomputed from the slider
// here, and okJoin sends the last result.
void BettingTable::updateJoinBoard() {
    const bool open = joinBoard_->scaleX() > 0;
    joinBoard_->setVisible(open);
    if (!open)
        return;
    joinAmount_ = bet_range::between(joinMin_, joinMax_, joinSlider_->getPercent());
    ui::setText(this, "currentJoin", app_utils::checkDisplayMoney(joinAmount_));
}

void BettingTable::joinTouch(engine::Widget* sender, engine::TouchPhase phase) {
    if (joinBoard_->scaleX() == 1)
        joinSlider_->follow(sender, phase);
}

void BettingTable::okJoin() {
    connection_object params;
    if (variant_.sendsAutoSeat)
        params.put(key::__AUTO_SEAT__, false);
    params.putInt(key::__MONEY_JOIN__, wireAmount(joinAmount_));
    params.putInt(key::__SEAT__, chosenSeat_);
    net::sendToRoom(this, cmd::__GAME__, cmd::__PLAYER_SEAT__, params);
    // The board is dropped at once. A scale action still running would go on changing the scale
    // after it was set to 0, so the actions stop first.
    joinBoard_->stopAllActions();
    joinBoard_->setScale(0);
    if (marquee_)
        marquee_->setVisible(false);
}

void BettingTable::cancelJoin() {
    chosenSeat_ = noSeat;
    if (marquee_)
        marquee_->setVisible(false);
    closeBoard(joinBoard_);
}

void BettingTable::exchangeTouch() {
    net::sendToRoom(this, cmd::__GAME__, cmd::__REQUEST_EXCHANGE_MONEY__, {{key::__SEAT__, ownSeat()}});
}

void BettingTable::updateExchangeBoard() {
    const bool open = exchangeBoard_->scaleX() > 0;
    exchangeBoard_->setVisible(open);
    // While the board opens, the amount stays as on_request_exchange_money set it; the slider
    // takes over at full size.
    if (exchangeBoard_->scaleX() != 1)
        return;
    exchangeAmount_ = bet_range::between(exchangeMin_, exchangeMax_, exchangeSlider_->getPercent());
    ui::setText(this, "currentexchange", " " + app_utils::checkDisplayMoney(exchangeAmount_));
}

void BettingTable::exchangeDrag(engine::Widget* sender, engine::TouchPhase phase) {
    if (exchangeBoard_->scaleX() == 1)
        exchangeSlider_->follow(sender, phase, variant_.exchangeShortBy);
}

void BettingTable::okExchange() {
    net::sendToRoom(this, cmd::__GAME__, cmd::__EXCHANGE_MONEY__,
                    {{key::__SEAT__, ownSeat()}, {key::__MONEY_EXCHANGE__, exchangeAmount_}});
    closeBoard(exchangeBoard_);
}

void BettingTable::cancelExchange() {
    closeBoard(exchangeBoard_);
}

void BettingTable::openBoard(engine::Node* board) {
    // The board is what the greeting asked for, and it would stand over the board's amount.
    navigation::withdrawToast(getString("SEAT_START_GAME"));
    board->stopAllActions();
    board->setVisible(true);
    board->runAction(variant_.bouncingBoards ? act::easeBackOut(act::scaleTo(bouncingSeconds, 1))
                                             : act::scaleTo(plainSeconds, 1));
}

// Leaves the board's visible flag alone; updateJoinBoard and updateExchangeBoard hide it once the
// scale is 0.
void BettingTable::closeBoard(engine::Node* board) {
    board->stopAllActions();
    board->runAction(variant_.bouncingBoards ? act::easeBackIn(act::scaleTo(bouncingSeconds, 0))
                                             : act::scaleTo(plainSeconds, 0));
}

// Clears what belonged to a seated player, called by on_player_leave when the own player goes. A
// waiting hint is cancelled too, or updateCardHint would show its label later. resultLabel_ may be
// null.
void BettingTable::standup() {
    hintPending_ = false;
    hintLabel_->getView()->setVisible(false);
    if (resultLabel_)
        resultLabel_->getView()->setVisible(false);
    hideBothControls();
    if (std::exchange(raiseBoardShown_, false))
        showRaiseBoard(false);
    chosenSeat_ = noSeat;
}
