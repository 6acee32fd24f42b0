// What the server says, and the table state it is kept in.
#include "games/poker/betting_table.h"

#include "app/app_utils.h"
#include "app/media_cache.h"
#include "app/navigation.h"
#include "platform/engine/core/log.h"
#include "table/betting_model.h"
#include "table/betting_widgets.h"
#include "table/card_controller.h"
#include "ui/view.h"

using namespace poker_namespace;
using common_game_card::noSeat;
using common_point::atOnce;
using common_point::gliding;
namespace key = extparamskey;

namespace {

constexpr float shortToast = 1;
constexpr float longToast = 2;
constexpr float betTextSeconds = 2;
constexpr float restoredTextSeconds = 10;
constexpr float foldFinishSeconds = 3;
constexpr float potStepSeconds = 1.5f;
constexpr float firstWinnerSeconds = 3.5f;
constexpr float secondsPerWinner = 4;
/// new_match brings the players of the first four seats back to their places.
constexpr int seatsBroughtBack = 4;

/// "play_state" of a match joined under way.
enum RestoredState { stillIn = 0, folded = 1, allIn = 2 };
/// "state" of update_state.
enum UpdatedState { joins = 1, watches = 2 };

} // namespace

bool BettingTable::anotherSeated() const {
    return tableData_.seated.size() > 1;
}

void BettingTable::on_table_info(const Reply& reply) {
    isPlaying_ = reply.getBool(key::__IS_PLAYING__);
    // Until a turn brings its own call sum, the table fee serves as both the chip unit and the
    // money for a call.
    chipUnit_ = moneyForCall_ = reply.getMoney(key::__TABLE_FEE__);
    const auto players = reply.getObjects(key::__LIST_PLAYERS__);
    setPlayerDatas(players);
    for (const connection_object& record : players) {
        if (PlayerPokerController* widget = seatWidget(record.intOr(key::__SEAT__, noSeat)))
            widget->playState = record.intOr(key::__STATE__, game_model::__VIEWING__);
    }
    navigation::toast(getString(std::ssize(players) >= variant_.seats ? "FULL_TABLE" : "SEAT_START_GAME"),
                      longToast);
    if (isPlaying_ && reply.containsKey(key::__MATCH_INFO__))
        restoreMatch(*reply.getObject(key::__MATCH_INFO__));
}

// Rebuilds a running match for someone who joins it late: the pot, the bar of the seat on turn,
// then the seats. Entries whose seat is out of range or empty are skipped.
void BettingTable::restoreMatch(const Reply& match) {
    if (match.containsKey(key::__TOTAL_BET__))
        potTotal_ = match.getMoney(key::__TOTAL_BET__);
    if (potTotal_ > 0) {
        layStack(centre(), potTotal_, _coin);
        showLabel(centre(), potTotal_);
    }
    if (PlayerPokerController* widget = seatWidget(match.intOr(key::__FIGHT_TURN__, noSeat)))
        widget->setDuration(static_cast<float>(turnTime_ / 1000));
    for (const connection_object& state : match.getObjects(key::__LIST_PLAYER_STATE__)) {
        const int seat = state.intOr(key::__SEAT__, noSeat);
        if (checkSeat(seat) && seatWidget(seat))
            restoreSeat(seat, state);
    }
}

// Puts one player back as the match left them: action text, cards and bet. The texts stay 10
// seconds here against 2 after a live bet, and an unknown play state leaves the text alone. The
// switch has to run first, as the highlight of the cards depends on the action it sets.
void BettingTable::restoreSeat(int seat, const Reply& state) {
    PlayerPokerController* widget = seatWidget(seat);
    switch (state.getInt(key::__PLAY_STATE__)) {
    case stillIn:
        clearAction(seat);
        break;
    case folded:
        widget->setAction(game_model::__FOLD__, getString("FOLD"));
        widget->setTimeRenderAfterAction(restoredTextSeconds);
        break;
    case allIn:
        widget->setAction(game_model::__ALL_IN__, getString("ALL_IN"));
        widget->setTimeRenderAfterAction(restoredTextSeconds);
        break;
    default:
        break;
    }
    for (CardController* card : data_.cards.at(seat).all()) {
        card->setDownFlop(true);
        card->getView()->setVisible(true);
        link_node(card->getView(), centre(), _deal_card, atOnce);
        link_node(card->getView(), seat, _deal_card, atOnce);
        card->setHightlight(widget->getAction() != game_model::__FOLD__);
    }
    if (const std::int64_t bet =
            state.containsKey(key::__BET_MONEY__) ? state.getMoney(key::__BET_MONEY__) : 0;
        bet >= 1) {
        layStack(seat, bet, _coin);
        showLabel(seat, bet);
    }
}

// Keeps the first handSize cards as the own hand. An empty deal passes silently and a short one is
// logged; in both cases ownCards_ keeps its former content.
void BettingTable::on_deal_card(const Reply& reply) {
    // A player who only watches is dealt nothing.
    const auto cards = reply.getIntArray(key::__CARDS__);
    if (cards->empty())
        return;
    if (std::ssize(*cards) < variant_.handSize)
        return engine::log::warning("A deal of {} cards for a hand of {}", cards->size(), variant_.handSize);
    ownCards_.assign(cards->begin(), cards->begin() + variant_.handSize);
}

// chosenSeat_ survives just when the server allows the seat; okJoin sends it later and cancelJoin
// clears it. The three sums must be stored before showJoinBoard, which fills the board from them.
void BettingTable::on_choose_seat(const Reply& reply) {
    chosenSeat_ = reply.intOr(key::__SEAT__, noSeat);
    if (reply.getInt(key::__CAN_SEAT__) == 1 && checkSeat(chosenSeat_)) {
        joinTotal_ = reply.getMoney(key::__TOTAL_MONEY__);
        joinMax_ = reply.getMoney(key::__MONEY_JOIN_MAX__);
        joinMin_ = reply.getMoney(key::__MONEY_JOIN_MIN__);
        return showJoinBoard();
    }
    chosenSeat_ = noSeat;
    if (reply.containsKey(key::__DES__))
        navigation::toast(*reply.getString(key::__DES__), shortToast);
}

// Stores the turn and lets updateWhenBetTurn start it on a later tick, after the wait of a new
// round if one is running. Clearing turnAnswered_ opens the turn to an answer; sendBet and
// on_player_bet close it.
void BettingTable::on_bet_turn(const Reply& reply) {
    turnPending_ = true;
    turnAnswered_ = false;
    turnSeat_ = reply.intOr(key::__BET_TURN__, noSeat);
    if (!checkSeat(turnSeat_))
        turnSeat_ = noSeat;
    seatState()->giveTurn(turnSeat_);
    moneyForCall_ = reply.getMoney(key::__MONEY_FOR_CALL__);
    betOption_ = reply.getInt(key::__BET_OPTION__);
    raiseMax_ = reply.getMoney(key::__RAISE_MAX__);
    raiseMin_ = reply.getMoney(key::__RAISE_MIN__);
    if (PlayerPokerController* widget = seatWidget(turnSeat_)) {
        clearAction(turnSeat_);
        widget->playTimeAnimation(100, static_cast<float>(turnTime_) / 1000);
    }
}

bool BettingTable::hintForWatcher() const {
    if (isSeat(ownSeat()))
        return false;
    engine::log::warning("A hand hint for one who only watches");
    return true;
}

void BettingTable::on_card_hint(const Reply& reply) {
    if (hintForWatcher())
        return;
    handType_ = reply.getInt(key::__HAND_TYPE__);
    // The hand type is kept even before the first round, but the label waits for round 1 or later.
    if (betRound_ <= 0)
        return;
    hintPending_ = true;
    hintDelay_ = 1;
    significantCards_ = reply.intOr(key::__NUMBER_SIGNICANT_CARDS__, 0);
    if (const auto highest = reply.getIntArray(key::__HIGHEST_CARDS__);
        highest->size() == highestCards_.size())
        std::copy(highest->begin(), highest->end(), highestCards_.begin());
}

void BettingTable::on_new_round(const Reply& reply) {
    // The turn that the round began with may have been played already; it is not given again.
    turnPending_ = true;
    newRoundPending_ = potMovePending_ = true;
    // Both timers start from the same delay, one for the round and one for the turn. Until the
    // second runs out, updateWhenBetTurn holds the turn back.
    newRoundTimer_ = secondNewRoundDelay_ = DELAY_WHEN_NEW_ROUND;
    betRound_ = reply.getInt(key::__BET_ROUND__);
    showRoundCards(reply);
}

void BettingTable::showRoundCards(const Reply& reply) {
    if (betRound_ >= 1 && betRound_ <= 4)
        potTotal_ = reply.getMoney(key::__TOTAL_BET__);
}

// The key differs by game: LiengController overrides this to read the sum from __PLAYER_MONEY__.
std::int64_t BettingTable::bettorMoney(const Reply& reply) const {
    return reply.getMoney(key::__PLAYER_BET_MONEY__);
}

// Applies one bet in a fixed order: stop the clocks, close the raise board, record the bettor,
// update text and money, then choose the own controls. If the bettor has no widget, just the table
// state and the controls change.
void BettingTable::on_player_bet(const Reply& reply) {
    for (const auto& [seat, slot] : tableData_.seated)
        static_cast<PlayerPokerController*>(slot->controller)->setDuration(0);
    if (raiseBoardShown_) {
        raiseBoardShown_ = false;
        showRaiseBoard(false);
    }
    lastBettor_ = reply.intOr(key::__PLAYER_BET__, noSeat);
    if (!checkSeat(lastBettor_))
        lastBettor_ = noSeat;
    lastBet_ = reply.getMoney(key::__BET_MONEY__);
    // A bet by the seat on turn answers that turn even when it did not come from sendBet, so a
    // turn still waiting for its delay is not opened afterwards.
    if (lastBettor_ == turnSeat_)
        turnAnswered_ = true;
    const int choice = reply.getInt(key::__BET_CHOICE__);
    const std::int64_t total = reply.getMoney(key::__PLAYER_TOTAL_BET_MONEY__);

    if (PlayerPokerController* widget = seatWidget(lastBettor_)) {
        widget->setTimeRenderAfterAction(betTextSeconds);
        switch (choice) {
        case poker_rules::check:
            widget->setAction(game_model::__CHECK__, getString("CHECK"));
            break;
        case poker_rules::call:
            widget->setAction(game_model::__CALL__, getString("CALL"));
            break;
        case poker_rules::fold:
            widget->setAction(game_model::__FOLD__, getString("FOLD"));
            break;
        case poker_rules::raise:
            widget->setAction(game_model::__RAISE__, getString("RAISE"));
            break;
        default:
            break;
        }
        const std::int64_t money = bettorMoney(reply);
        const auto slot = get_player_info_at(lastBettor_);
        // Written to the record as well as the widget, since layOutButtons reads the record to see
        // what the player can afford.
        slot->record->put(key::__MONEY__, money);
        widget->setMoney(money);
        // An empty purse outranks the choice: a call that takes the last chip reads ALL_IN.
        if (money == 0) {
            widget->setAction(game_model::__ALL_IN__, getString("ALL_IN"));
            widget->setTimeRenderAfterAction(betTextSeconds);
        }
        if (total > 0)
            showLabel(lastBettor_, total);
        // Read back from the widget, not taken from choice, so that all in counts. A fold dims the
        // cards, a check is silent, and other actions play the bet sound and move chips.
        const int action = widget->getAction();
        if (action == game_model::__FOLD__) {
            for (CardController* card : data_.cards.at(lastBettor_).all())
                card->setHightlight(false);
            media_cache::play("PLAYER_FOLD");
        } else if (action != game_model::__CHECK__) {
            media_cache::play("POST_BET");
            flyBet(lastBettor_, lastBet_, total);
        }
    }

    if (!seatedAndPlaying_)
        return hideBothControls();
    if (ownSeat() == noSeat)
        return;
    const PlayerPokerController* own = seatWidget(ownSeat());
    // The boxes come back after a bet by anyone at the table, as long as the own player is playing
    // and has not folded.
    if (own && own->playState == game_model::__PLAYING__ && own->getAction() != game_model::__FOLD__)
        showButtonControlAuto();
    else
        hideBothControls();
}

// Records the result and starts a 3 second timer. turnSeat_ is cleared so that no timeout is
// reported after the end, and emptying foldFinish_ first removes leftovers of a former match.
void BettingTable::on_finish_by_fold(const Reply& reply) {
    removeTimeBarAllUser();
    turnSeat_ = noSeat;
    hideBothControls();
    foldFinish_ = {};
    foldFinish_.seat = reply.intOr(key::__SEAT__, noSeat);
    foldFinish_.moneyFinish = reply.getMoney(key::__MONEY_FINISH__);
    foldFinish_.moneyWin = reply.getMoney(key::__MONEY_WIN__);
    foldFinish_.updateMoney = reply.getMoney(key::__UPDATE_MONEY__);
    foldFinish_.pending = true;
    foldFinish_.timer = foldFinishSeconds;
}

// Sets the flags and timers that the later steps run by: 1.5 seconds to the pot step,
// revealSeconds() to the hands, and a timer for each winner. turnSeat_ is cleared first, so the
// durations of 0 set below are not taken for a timeout.
void BettingTable::on_finish_match(const Reply& reply) {
    turnSeat_ = noSeat;
    hideBothControls();
    for (const auto& [seat, slot] : tableData_.seated)
        static_cast<PlayerPokerController*>(slot->controller)->setDuration(0);
    clearingPending_ = true;
    potStepPending_ = true;
    potStepTimer_ = potStepSeconds;
    revealPending_ = true;
    revealTimer_ = revealSeconds();
    potTotal_ = reply.getMoney(key::__TOTAL_BET__);

    auto results = reply.getObjects(key::__GAME_RESULT__);
    if (std::ssize(results) > variant_.seats) {
        engine::log::warning("A showdown of {} results at a table of {}", results.size(), variant_.seats);
        // shownHands_ and winners_ are indexed by position in this list, so it may not be longer
        // than the number of seats.
        results.resize(variant_.seats);
    }
    int winners = 0;
    for (int i = 0; i < std::ssize(results); ++i)
        readResult(i, results[i], winners);
}

// Sorts one result into two lists: the hand to show and, if money was won, the winner. index is
// the position in the reply, not the seat.
void BettingTable::readResult(int index, const Reply& result, int& winners) {
    const int seat = result.intOr(key::__SEAT__, noSeat);
    if (!checkSeat(seat))
        return;
    const auto cards = result.getIntArray(key::__CARDS__);
    // With showsByChoice a hand is shown just when the reply says so; otherwise the hands in the
    // results count as shown.
    const bool shown = !variant_.showsByChoice || result.intOr(key::__SHOW_CARD__, 0) == 1;
    if (shown && std::ssize(*cards) >= variant_.handSize)
        shownHands_[index] = {true, seat, {cards->begin(), cards->begin() + variant_.handSize}};
    // The sum that decides who won differs too: __MONEY_WIN__ with showsByChoice, __MONEY_FINISH__
    // without. A player with 0 or less is no winner.
    if (result.getMoney(variant_.showsByChoice ? key::__MONEY_WIN__ : key::__MONEY_FINISH__) <= 0)
        return;
    Winner& winner = winners_[index];
    winner = {};
    winner.seat = seat;
    winner.moneyFinish = result.getMoney(key::__MONEY_FINISH__);
    winner.moneyWin = result.getMoney(key::__MONEY_WIN__);
    winner.updateMoney = result.getMoney(key::__UPDATE_MONEY__);
    readWinningHand(winner, result);
    // winners is raised before use, so the timers lie 4 seconds apart: the first winner gets 4 * 1
    // + 3.5 = 7.5 seconds, the second 11.5, the third 15.5. Losers in between do not raise it.
    winner.timer = secondsPerWinner * static_cast<float>(++winners) + firstWinnerSeconds;
    winner.pending = winner.firstTime = true;
}

// Copies no more than both arrays hold; places beyond a short list keep the initial values given
// in readResult. LiengController replaces this with card type and points.
void BettingTable::readWinningHand(Winner& winner, const Reply& result) const {
    winner.handType = result.intOr(key::__HAND_TYPE__, -1);
    winner.significant = result.intOr(key::__NUMBER_SIGNIFICANT_CARDS__, 0);
    const auto highest = result.getIntArray(key::__HIGHEST_CARDS__);
    for (size_t i = 0; i < highest->size() && i < winner.highest.size(); ++i)
        winner.highest[i] = (*highest)[i];
}

void BettingTable::on_new_match(const Reply&) {
    resetMatch();
    if (!seatedAndPlaying_)
        hideBothControls();
    for (int seat = 0; seat < seatsBroughtBack && seat < variant_.seats; ++seat) {
        if (const PlayerController* player = playerAt(seat))
            link_node(player->getView(), seat, common_game_card::_player_view_key, gliding);
    }
}

// The boxes come back just when someone else is seated; alone at the table the controls stay as
// resetMatch left them.
void BettingTable::on_reset_match(const Reply&) {
    resetMatch();
    if (!seatedAndPlaying_)
        hideBothControls();
    else if (anotherSeated())
        showButtonControlAuto();
}

void BettingTable::on_request_exchange_money(const Reply& reply) {
    if (reply.getInt(key::__CAN_EXCHANGE__) != 1)
        return navigation::toast(getString("NOT_ENOUGHT_MONEY_EXCHANGE"), shortToast);
    exchangeTotal_ = reply.getMoney(key::__TOTAL_MONEY__);
    exchangeMin_ = reply.getMoney(key::__EXCHANGE_MIN__);
    exchangeMax_ = reply.getMoney(key::__EXCHANGE_MAX__);
    // The middle matches the slider at 50 percent: limits 1000 and 5000 give 3000. An odd sum
    // rounds down, so 1 and 4 give 2.
    exchangeAmount_ = (exchangeMin_ + exchangeMax_) / 2;
    const std::pair<const char*, std::int64_t> texts[]{{"maxexchange", exchangeMax_},
                                                       {"minexchange", exchangeMin_},
                                                       {"currentexchange", exchangeAmount_},
                                                       {"moneyexchange", exchangeTotal_}};
    for (const auto& [node, money] : texts)
        ui::setText(this, node, " " + app_utils::checkDisplayMoney(money));
    exchangeSlider_->setPercent(50);
    openBoard(exchangeBoard_);
}

// A state other than joins or watches leaves playState alone, but the money is taken over
// regardless, in the record and on the widget alike.
void BettingTable::on_update_state(const Reply& reply) {
    for (const connection_object& state : reply.getObjects(key::__UPDATE_PLAYER_STATE__)) {
        const int seat = state.intOr(key::__SEAT__, noSeat);
        PlayerPokerController* widget = checkSeat(seat) ? seatWidget(seat) : nullptr;
        if (!widget)
            continue;
        const int updated = state.getInt(key::__STATE__);
        if (updated == joins)
            widget->playState = game_model::__PLAYING__;
        else if (updated == watches)
            widget->playState = game_model::__VIEWING__;
        const std::int64_t money = state.getMoney(key::__MONEY__);
        get_player_info_at(seat)->record->put(key::__MONEY__, money);
        widget->setMoney(money);
    }
}

void BettingTable::on_new_player(const Reply& reply) {
    addPlayer(reply);
    if (const int seat = reply.intOr(key::__PLAYER_SEAT__, noSeat); playerAt(seat) && variant_.rebuildsLabels)
        rebuildBetLabel(seat);
}

// playerSeat and rearrage go first, since seated() and ownSeat() below depend on the places they
// settle. Once the own player has a seat, the controls and the exchange button become visible and
// chosenSeat_ has done its job.
void BettingTable::on_player_seat(const Reply& reply) {
    playerSeat(reply);
    rearrage();
    if (reply.getInt(key::__CAN_SEAT__) == 1 && seated()) {
        seatedAndPlaying_ = true;
        chosenSeat_ = noSeat;
        setVisibleControlButton(true);
        exchange_->setVisible(true);
        link_node(exchange_, ownSeat(), _exchange, atOnce);
        if (reply.intOr(key::__STATE__, 0) == 1) {
            showButtonControl(true);
            setDisableControlButton();
        }
        if (PlayerPokerController* own = seatWidget(ownSeat()); own && reply.containsKey(key::__MONEY_JOIN__))
            own->setMoney(reply.getMoney(key::__MONEY_JOIN__));
    }
    for (int seat = 0; seat < variant_.seats && variant_.rebuildsLabels; ++seat) {
        if (playerAt(seat))
            rebuildBetLabel(seat);
    }
}

void BettingTable::on_player_leave(const Reply& reply) {
    const int seat = reply.intOr(key::__SEAT__, noSeat);
    const int reason = reply.intOr(key::__REASON__, -1);
    if (PlayerPokerController* widget = seatWidget(seat)) {
        widget->playState = game_model::__VIEWING__;
        widget->setDuration(0);
    }
    // Worked out before removePlayer, after which the seat no longer holds the player that
    // isOwnSeat asks about.
    const bool ownLeaves = isOwnSeat(seat) && seatedAndPlaying_;
    removePlayer(reply);
    if (!checkSeat(seat))
        return;
    sendCardsToDeck(seat, ownLeaves);
    if (!ownLeaves)
        return;
    seatedAndPlaying_ = false;
    exchange_->setVisible(false);
    un_link_node(exchange_);
    standup();
    if (reason == common_game_card::outOfMoney)
        navigation::toast(getString("NOT_ENOUGHT_MONEY_PLAY"), longToast);
    else if (reason == common_game_card::weakConnection)
        navigation::toast(getString("CONNECT_NOT_SAVE"), longToast);
}

// Swaps the label's node for a fresh copy of the seat's template while the controller stays the
// same. Text and visibility are saved before the old node is removed, and the text is set after
// setView so that it reaches the new node.
void BettingTable::rebuildBetLabel(int seat) {
    LabelController* bet = label(seat);
    engine::Node* old = bet->getView();
    const bool shown = old->visible();
    const std::string text = bet->getText();
    un_link_node(old);
    old->removeFromParent();
    engine::Node* fresh = ui::buildCopy(this, betLabelTemplate(view(seat)));
    gameCenter_->addChild(fresh);
    link_node(fresh, seat, _lbBet, atOnce);
    bet->setView(fresh);
    fresh->setVisible(shown);
    bet->setText(text);
}
