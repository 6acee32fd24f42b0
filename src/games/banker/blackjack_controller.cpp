/*
 * Turns the server's replies and the player's taps into play at a blackjack table. bindHandlers
 * ties commands and taps to methods; the reply handlers check the seat and cards they are given,
 * update the hands, options_ and ownState_, and leave the drawing to methods such as dealCards,
 * hitCard and showFinish. ownState_ starts at idle, passes through betting and choosing, with
 * insuring or choosingSplit where they apply, and on_new_match sets it back to idle. Much of the
 * drawing is delayed, so handlers stop pending actions before they start or hide something on the
 * same node.
 */
#include "games/banker/blackjack_controller.h"

#include "app/app_string.h"
#include "app/app_utils.h"
#include "app/media_cache.h"
#include "app/navigation.h"
#include "games/banker/rules/blackjack.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/log.h"
#include "platform/engine/text/label.h"
#include "platform/engine/widgets/slider.h"
#include "ui/view.h"

#include <algorithm>

namespace key = extparamskey;
namespace act = engine::act;
using common_game_card::noSeat;

namespace {

constexpr char layout[] = "xml/game/newblackjack/newblackjack.xml";
constexpr char texts[] = "config/blackjack.plist";
// As long as the stake's chips fly, so the amount appears when they land.
constexpr float betLabelDelay = 0.1f;

/// The insurance caption's beat.
constexpr float insuranceDelay = 1.5f;
// The caption grows and shrinks twice, which takes four of these beats.
constexpr float insuranceBeat = 0.5f;
// 1.5 + 4 x 0.5 = 3.5 s, the time from the reply to the end of the last beat.
constexpr float insuranceShown = insuranceDelay + 4 * insuranceBeat;

// on_process_when_split takes this one second off the ring's time, so the two have to be changed
// together.
constexpr float splitTurnDelay = 1;

// Whole seconds only: 15500 gives 15, and anything under 1000 gives 0.
int seconds(int milliseconds) {
    return milliseconds / 1000;
}

} // namespace

NewBlackJackController* NewBlackJackController::create() {
    return engine::createAndInit<NewBlackJackController>();
}

// The layout is loaded before the steps that bind and set up its controls, and the buttons are
// hidden last, when they have been set up.
bool NewBlackJackController::init() {
    loadView(layout);
    ownState_ = idle;
    bindHandlers();
    initSlider();
    initButtons();
    initCommon();
    initCards();
    visibleAllButtons(false);
    return true;
}

std::string NewBlackJackController::text(const std::string& key) const {
    return app_string::text(texts, key);
}

void NewBlackJackController::bindHandlers() {
    using Self = NewBlackJackController;
    const std::pair<const char*, void (Self::*)(const Reply&)> handlers[]{
        {cmd::__GET_TABLE_INFO__, &Self::on_table_info},
        {cmd::__PLAYER_SEAT__, &Self::on_player_seat},
        {cmd::__PLAYER_LEAVE__, &Self::on_player_leave},
        {cmd::__NEW_PLAYER__, &Self::on_new_player},
        {cmd::__BEGIN_BET__, &Self::on_begin_bet},
        {cmd::__BET__, &Self::on_bet},
        {cmd::__DEAL_CARD__, &Self::on_deal_card},
        {cmd::__BET_OPTION_TURN__, &Self::on_bet_option_turn},
        {cmd::__STAND_OPTION__, &Self::on_stand_option},
        {cmd::__HIT_OPTION__, &Self::on_hit_option},
        {cmd::__DOUBLE_OPTION__, &Self::on_double_option},
        {cmd::__FINISH_MATCH__, &Self::on_finish_match},
        {cmd::__BEGIN_BET_INSURANCE__, &Self::on_begin_bet_insurance},
        {cmd::__BET_INSURANCE__, &Self::on_bet_insurance},
        {cmd::__NEW_MATCH__, &Self::on_new_match},
        {cmd::__SPLIT__, &Self::on_split},
        {cmd::__PROCESS_WHEN_SPLIT__, &Self::on_process_when_split},
        {cmd::__STAND_OPTION_WHEN_SPLIT__, &Self::on_stand_option_when_split},
        {cmd::__HIT_OPTION_WHEN_SPLIT__, &Self::on_hit_option_when_split},
    };
    for (const auto& [command, handler] : handlers)
        command_handlers.add(command, this, handler);
    // A match joined under way shows from its next "new_match", so a reset changes nothing.
    for (const char* ignored : {cmd::__RESET_MATCH__, cmd::__UPDATE_MONEY__, cmd::__NETWORK_SLOW__})
        command_handlers.add(ignored, [](const Reply&) {});

    ui::onTouch(this, "seat_touch", &Self::on_seat_touch);
    const std::pair<const char*, void (Self::*)()> touches[]{
        {"bt_bet_min_touch", &Self::on_bt_bet_min_touch},
        {"bt_bet_max_touch", &Self::on_bt_bet_max_touch},
        {"bt_bet_touch", &Self::on_bt_bet_touch},
        {"bt_rebet_touch", &Self::on_bt_rebet_touch},
        {"bt_split_touch", &Self::on_bt_split_touch},
        {"bt_stand_touch", &Self::on_bt_stand_touch},
        {"bt_hit_touch", &Self::on_bt_hit_touch},
        {"bt_doubledown_touch", &Self::on_bt_doubledown_touch},
        {"bt_khong_touch", &Self::on_bt_khong_touch},
        {"bt_co_touch", &Self::on_bt_co_touch},
    };
    // The member pointer is copied into each tap, since the array ends with this method.
    for (const auto& [delegate, handler] : touches)
        ui::onTap(this, delegate, [this, handler] { (this->*handler)(); });
}

// Replies

void NewBlackJackController::on_table_info(const Reply& reply) {
    const auto amount = [&](const char* name) { return reply.moneyOr(name, 0); };
    const std::int64_t least = amount(key::__BET_MIN__);
    const std::int64_t most = amount(key::__BET_MAX__);
    // Both limits are taken or neither: a minimum of 100 with a maximum of 50 keeps the old pair,
    // and so does a reply without them. Equal limits are accepted.
    if (least > 0 && most >= least) {
        betMin_ = least;
        betMax_ = most;
    } else {
        engine::log::warning("Kept the bet limits for a minimum of {} and a maximum of {}", least, most);
    }
    // The selection goes back to the minimum together with the slider, so the value and the knob
    // agree.
    selectedBet_ = betMin_;
    slider_->setPercent(0);
    // Label 0 shows the minimum, 1 the selected bet and 2 the maximum.
    const auto setLabel = [this](size_t index, std::int64_t value) {
        sliderLabels_[index]->setText(app_utils::checkDisplayMoney(value));
    };
    setLabel(0, betMin_);
    setLabel(1, selectedBet_);
    setLabel(2, betMax_);
    setButtonText("bt_bet_min", text("TOI_THIEU") + " " + app_utils::checkDisplayMoney(betMin_));
    setButtonText("bt_bet_max", text("TOI_DA") + " " + app_utils::checkDisplayMoney(betMax_));
    seatListed(reply);
}

void NewBlackJackController::on_player_seat(const Reply& reply) {
    seatGranted(reply);
}

// Acts for the own seat only. The last bet is forgotten with the seat, so it isn't carried over to
// the next time the player sits down.
void NewBlackJackController::removeDataUserOnTable(int seat) {
    if (!isOwnSeat(seat))
        return;
    visibleAllButtons(false);
    showSlider(false);
    lastBet_ = 0;
}

void NewBlackJackController::on_player_leave(const Reply& reply) {
    // Idle is the state on_begin_bet asks for, so a player who sits down again can bet in the next
    // round.
    if (seatLeft(reply))
        ownState_ = idle;
}

// The option time is read here and kept for the whole match: the rings of later turns use it, and
// their replies carry no time of their own.
void NewBlackJackController::on_begin_bet(const Reply& reply) {
    const auto betSeconds = static_cast<float>(seconds(reply.intOr(key::__TIME_BET__, 0)));
    optionTime_ = seconds(reply.intOr(key::__TIME_OPTION__, 0));
    // The ring starts on every seat, whether or not somebody sits there.
    for (int seat = 0; seat < seatCount; ++seat)
        setTimerToPlayer(seat, fullRing, betSeconds);
    // The panel opens only from idle, so a repeated reply does not reopen it for a player who is
    // already betting or has bet.
    if (seated() && ownState_ == idle) {
        ownState_ = betting;
        openBetPanel();
    }
}

void NewBlackJackController::on_bet(const Reply& reply) {
    // After a refusal the state returns to betting and the panel is opened afresh, so the player
    // can try another amount. A reply without the flag counts as a refusal.
    if (reply.intOr(key::__CAN_BET__, 0) != 1) {
        navigation::toast(reply.textOr(key::__MESSAGE__, ""), toastSeconds);
        ownState_ = betting;
        visibleAllButtons(false);
        showSlider(false);
        openBetPanel();
        return;
    }
    const int seat = reply.intOr(key::__SEAT__, noSeat);
    if (!checkSeat(seat))
        return;
    const std::int64_t amount = reply.moneyOr(key::__BET_MONEY__, 0);
    setTimerToPlayer(seat, 0, 0);
    // Kept per seat because a double's reply names no stake, and on_double_option draws this
    // amount again.
    seatBets_[static_cast<size_t>(seat)] = amount;
    media_cache::play("POST_BET");
    betCoin(amount, seat, betKey);
    engine::Node* label = betLabels_[static_cast<size_t>(seat)][0];
    // Stops a label step still pending from an earlier bet, which would show the old amount.
    label->stopAllActions();
    label->runAction(act::sequence({act::delay(betLabelDelay), act::call([label, amount] {
                                        showPlate(label, app_utils::checkDisplayMoneyBlackjack(amount));
                                    })}));
    if (reply.containsKey(key::__MONEY__))
        setPlayerMoney(seat, reply.getMoney(key::__MONEY__));
    if (isOwnSeat(seat)) {
        ownState_ = choosing;
        // moveSplitCard doubles this later if the player splits.
        lastBet_ = amount;
        visibleAllButtons(false);
        showSlider(false);
    }
}

// Empties both the hands and the widget lists before it reads the reply, so a refused deal leaves
// no cards from the last match in them.
void NewBlackJackController::on_deal_card(const Reply& reply) {
    for (auto& seatHands : hands_) {
        for (Cards& cards : seatHands)
            cards.clear();
    }
    dealerHand_.clear();
    for (auto& seatWidgets : handWidgets_) {
        for (auto& widgets : seatWidgets)
            widgets.clear();
    }
    dealerWidgets_.clear();
    hideBetLabels();
    visibleAllButtons(false);
    // Betting is over, whether the slider was used or not.
    showSlider(false);

    const int upCard = reply.intOr(key::__DEALER_UP_CARD__, -1);
    if (!blackjack::isCard(upCard))
        return engine::log::warning("A deal with the dealer's card {}", upCard);
    const auto entries = reply.getObjects(key::__ARR_CARD__);
    // More hands than seats refuses the whole deal, while a single bad hand is left out below and
    // the others are still dealt.
    if (entries.size() > seatCount)
        return engine::log::warning("A deal of {} hands", entries.size());
    std::vector<DealtHand> hands;
    for (const auto& entry : entries) {
        const int seat = entry.intOr(key::__SEAT__, noSeat);
        Cards cards = entry.containsKey(key::__CARDS__) ? *entry.getIntArray(key::__CARDS__) : Cards{};
        if (!checkSeat(seat))
            continue;
        if (cards.size() < 2 || !std::ranges::all_of(cards, blackjack::isCard)) {
            engine::log::warning("Left out a dealt hand of seat {} with {} cards", seat, cards.size());
            continue;
        }
        // The deal gives two cards to a hand, so further ones are cut off. The size test above
        // makes sure that this never adds any.
        cards.resize(2);
        hands.push_back({seat, std::move(cards)});
    }
    dealCards(dealingOrder(std::move(hands)), upCard);
}

void NewBlackJackController::readOptions(const Reply& reply) {
    // Cleared first, so a reply without options leaves none instead of those of the turn before.
    options_.clear();
    if (reply.containsKey(key::__OPTIONS__))
        options_ = *reply.getIntArray(key::__OPTIONS__);
}

void NewBlackJackController::on_bet_option_turn(const Reply& reply) {
    const int seat = reply.intOr(key::__BET_OPTION_TURN__, noSeat);
    if (!checkSeat(seat))
        return;
    readOptions(reply);
    stopTimers();
    // Read before turnSeat_ is overwritten: -1, set by dealCards, means that no turn has come
    // since the deal. A turn held back here is still stored, and endOfDeal shows it from turnSeat_
    // and options_.
    const bool first = turnSeat_ == -1;
    turnSeat_ = seat;
    // A first turn that comes while the cards are still being dealt shows at the end of the deal.
    if (first && dealing_)
        return;
    showTurn(seat);
}

// Every seat's turn gets a ring, but only the own seat gets buttons. All buttons are hidden first,
// so those of an earlier turn don't stay beside the new options.
void NewBlackJackController::showTurn(int seat) {
    setTimerToPlayer(seat, fullRing, static_cast<float>(optionTime_));
    if (!isOwnSeat(seat))
        return;
    visibleAllButtons(false);
    showOption(options_);
    ownState_ = choosing;
}

void NewBlackJackController::on_hit_option(const Reply& reply) {
    const int seat = reply.intOr(key::__SEAT__, noSeat);
    const int card = reply.intOr(key::__PLAYER_CARD__, -1);
    if (!checkSeat(seat))
        return;
    if (!blackjack::isCard(card))
        return engine::log::warning("A hit of card {}", card);
    // Has to come before hitCard, which shows options_ when the card lands.
    readOptions(reply);
    if (isOwnSeat(seat))
        ownState_ = choosing;
    hitCard(seat, 0, card, false, false, false);
}

// Standing ends the hand, so its score is shown as final and the own buttons go.
void NewBlackJackController::on_stand_option(const Reply& reply) {
    const int seat = reply.intOr(key::__SEAT__, noSeat);
    if (!checkSeat(seat))
        return;
    showScore(seat, 0, true);
    showCaption(seat, text("DUNG_2"));
    if (isOwnSeat(seat)) {
        ownState_ = finished;
        visibleAllButtons(false);
    }
}

void NewBlackJackController::on_double_option(const Reply& reply) {
    const int seat = reply.intOr(key::__SEAT__, noSeat);
    const int card = reply.intOr(key::__PLAYER_CARD__, -1);
    if (!checkSeat(seat))
        return;
    // Checked before anything is drawn or changed, so a bad card leaves the bet and the own state
    // as they were.
    if (!blackjack::isCard(card))
        return engine::log::warning("A double of card {}", card);
    showCaption(seat, text("NHAN_DOI_2"));
    if (isOwnSeat(seat)) {
        ownState_ = finished;
        visibleAllButtons(false);
    }
    // The reply carries no stake: the seat's own bet is drawn again.
    media_cache::play("POST_BET");
    // The chips join the first stake on the same stack: a bet of 200 then lies there as 400, and
    // the settlement moves it as one.
    betCoin(seatBets_[static_cast<size_t>(seat)], seat, betKey);
    if (reply.containsKey(key::__MONEY__))
        setPlayerMoney(seat, reply.getMoney(key::__MONEY__));
    // The card is dealt as final, so no options follow when it lands.
    hitCard(seat, 0, card, true, false, false);
}

void NewBlackJackController::on_finish_match(const Reply& reply) {
    stopTimers();
    Cards dealer =
        reply.containsKey(key::__DEALER_CARDS__) ? *reply.getIntArray(key::__DEALER_CARDS__) : Cards{};
    // An unusable dealer's hand is emptied, not refused: showFinish then skips the reveal and
    // still settles the seats.
    if (dealer.size() < 2 || !std::ranges::all_of(dealer, blackjack::isCard)) {
        engine::log::warning("The dealer's hand of {} cards is not one to show", dealer.size());
        dealer.clear();
    }
    const int point = reply.intOr(key::__DEALER_POINT__, 0);
    const bool dealerBlackjack = reply.boolOr(key::__DEALER_BLACKJACK__, false);
    auto results = reply.getObjects(key::__ARR_RESULT__);
    // Drops a finish that is still waiting, so a repeated reply does not settle the match twice.
    // The results are copied into the delayed step, as the reply is gone by then.
    gameCenter()->stopAllActions();
    gameCenter()->runAction(act::sequence(
        {act::delay(2), act::call([=, this] { showFinish(dealer, point, dealerBlackjack, results); })}));
}

// Starts a ring for each seat listed, while the state, the amount and the caption are for the own
// seat only. The panel itself waits for endOfDeal, which looks for the insuring state set here.
void NewBlackJackController::on_begin_bet_insurance(const Reply& reply) {
    const int insuranceSeconds = seconds(reply.intOr(key::__TIME_BET_INSURANCE__, 0));
    for (const auto& entry : reply.getObjects(key::__INFO_BET_INSURANCE__)) {
        const int seat = entry.intOr(key::__SEAT__, noSeat);
        if (!checkSeat(seat))
            continue;
        setTimerToPlayer(seat, fullRing, static_cast<float>(insuranceSeconds));
        if (!isOwnSeat(seat))
            continue;
        ownState_ = insuring;
        insuranceBet_ = entry.moneyOr(key::__BET_INSURANCE__, 0);
        engine::Node* caption = ui::find(this, "text_insurance");
        // A caption stopped in the middle of a beat would keep its larger size, so the scale is
        // reset along with the actions.
        caption->stopAllActions();
        caption->setScale(1);
        // With 10 s to answer, the caption shows at 1.5 s, beats until 3.5 s, stays for another
        // 6.5 s and hides at 10 s. With 3 s the remainder would be negative, so max makes it 0 and
        // the caption hides at 3.5 s.
        caption->runAction(
            act::sequence({act::delay(insuranceDelay), act::show(), act::scaleTo(insuranceBeat, 1.1f),
                           act::scaleTo(insuranceBeat, 1), act::scaleTo(insuranceBeat, 1.1f),
                           act::scaleTo(insuranceBeat, 1),
                           act::delay(std::max(0.0f, static_cast<float>(insuranceSeconds) - insuranceShown)),
                           act::hide()}));
    }
}

void NewBlackJackController::on_bet_insurance(const Reply& reply) {
    if (reply.intOr(key::__CAN_BET__, 0) != 1)
        return navigation::toast(reply.textOr(key::__MESSAGE__, ""), toastSeconds);
    const int seat = reply.intOr(key::__SEAT__, noSeat);
    if (!checkSeat(seat))
        return;
    if (isOwnSeat(seat))
        ui::setVisible(this, "text_insurance", false);
    const std::int64_t amount = reply.moneyOr(key::__BET_INSURANCE__, 0);
    media_cache::play("POST_BET");
    // With a least bet of 100, an insurance of 50 is drawn as one chip of face 1, and one of 100
    // or more is broken into faces.
    if (amount < betMin_)
        betCoinMin(seat, insuranceKey);
    else
        betCoin(amount, seat, insuranceKey);
    if (reply.containsKey(key::__MONEY__))
        setPlayerMoney(seat, reply.getMoney(key::__MONEY__));
}

// Puts the table back to its state between matches. seatBets_ is emptied, but lastBet_ is kept
// from one match to the next.
void NewBlackJackController::on_new_match(const Reply&) {
    ownState_ = idle;
    clearTable();
    visibleAllButtons(false);
    showSlider(false);
    seatBets_ = {};
    setButtonText("bt_bet", text("DAT_CUOC"));
}

void NewBlackJackController::on_split(const Reply& reply) {
    const int seat = reply.intOr(key::__SEAT__, noSeat);
    // Returns an empty hand when the list is missing, has fewer than two cards or holds an invalid
    // one, so the single test for empty below covers all three.
    const auto cardsOf = [&](const char* name) {
        Cards cards = reply.containsKey(name) ? *reply.getIntArray(name) : Cards{};
        return cards.size() >= 2 && std::ranges::all_of(cards, blackjack::isCard) ? cards : Cards{};
    };
    const Cards first = cardsOf(key::__SPLIT_CARD_1__);
    const Cards second = cardsOf(key::__SPLIT_CARD_2__);
    if (!checkSeat(seat))
        return;
    if (first.empty() || second.empty())
        return engine::log::warning("A split at seat {} without two cards for each hand", seat);
    if (isOwnSeat(seat)) {
        setButtonText("bt_split", text("TACH_BAI"));
        ownState_ = choosingSplit;
        visibleAllButtons(false);
    }
    const std::int64_t stake = reply.moneyOr(key::__BET_SPLIT__, 0);
    // The balance after the second stake shows with the settlement: the split's "money" is not read.
    auto& seatHands = hands_[static_cast<size_t>(seat)];
    // Each hand starts with its first card only, and dealTo adds the second. For {4, 9} and {17,
    // 30} the hands are {4} and {17}, then 9 and 30 are dealt. This must precede moveSplitCard,
    // whose scores read these hands.
    seatHands[0] = {first[0]};
    seatHands[1] = {second[0]};
    moveSplitCard(seat, stake);
    // Matches splitFlightSeconds, so the moved card has reached its place when the first new card
    // is dealt.
    std::vector<engine::Action> steps{act::delay(0.1f)};
    twitch(steps, [this, seat, card = first[1]] {
        dealTo(seat, 0, card, [this, seat] { showScore(seat, 0, false); });
    });
    twitch(steps, [this, seat, card = second[1]] {
        dealTo(seat, 1, card, [this, seat] { showScore(seat, 1, false); });
    });
    runOnMarker(std::move(steps));
}

void NewBlackJackController::on_process_when_split(const Reply& reply) {
    const int seat = reply.intOr(key::__SEAT__, noSeat);
    if (!checkSeat(seat))
        return;
    const int handNumber = reply.intOr(key::__HAND_NUMBER__, 1);
    readOptions(reply);
    // Copied because options_ may be replaced by another reply during the one-second delay.
    const std::vector<int> options = options_;
    engine::Node* arrow = ui::find(this, "arrow");
    // The delayed turn runs on the arrow, so stopping the arrow's actions also cancels an earlier
    // split turn that has not shown yet.
    arrow->stopAllActions();
    arrow->runAction(act::sequence({act::delay(splitTurnDelay), act::call([=, this] {
                                        // One second has passed in the delay: an option time of 15
                                        // gives a ring of 14.
                                        setTimerToPlayer(seat, fullRing, static_cast<float>(optionTime_ - 1));
                                        if (isOwnSeat(seat)) {
                                            splitHand_ = handNumber;
                                            showOption(options);
                                            ownState_ = choosingSplit;
                                        }
                                        showArrow(seat, handNumber);
                                    })}));
}

// Stopping the arrow also cancels a turn still in its delay, which would bring the arrow and
// buttons back after the stand.
void NewBlackJackController::on_stand_option_when_split(const Reply& reply) {
    ui::find(this, "arrow")->stopAllActions();
    ui::setVisible(this, "arrow", false);
    const int seat = reply.intOr(key::__SEAT__, noSeat);
    if (checkSeat(seat) && isOwnSeat(seat))
        visibleAllButtons(false);
}

void NewBlackJackController::on_hit_option_when_split(const Reply& reply) {
    ui::find(this, "arrow")->stopAllActions();
    ui::setVisible(this, "arrow", false);
    const int seat = reply.intOr(key::__SEAT__, noSeat);
    const int card = reply.intOr(key::__PLAYER_CARD__, -1);
    if (!checkSeat(seat))
        return;
    if (!blackjack::isCard(card))
        return engine::log::warning("A hit of card {} on a split hand", card);
    readOptions(reply);
    // The old buttons go at once. hitCard shows the new options when the card has landed, unless
    // the total has reached blackjack::best.
    if (isOwnSeat(seat))
        visibleAllButtons(false);
    // The server counts hands from 1 and the arrays from 0. Number 1 or a missing number is the
    // first hand, and any other number is taken as the second, so the index stays within the two
    // hands.
    const int index = reply.intOr(key::__HAND_NUMBER__, 1) == 1 ? 0 : 1;
    hitCard(seat, index, card, false, true, isOwnSeat(seat));
}

// The pending steps are stopped as well as the labels hidden, because on_bet shows an amount after
// a delay and would bring it back.
void NewBlackJackController::hideBetLabels() {
    for (const auto& labels : betLabels_) {
        for (engine::Node* label : labels) {
            label->stopAllActions();
            label->setVisible(false);
        }
    }
}
