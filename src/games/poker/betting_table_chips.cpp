// Cards and chips on the felt, the pot, and the two ends of a match.
#include "games/poker/betting_table.h"

#include "app/app_utils.h"
#include "app/media_cache.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/log.h"
#include "table/betting_model.h"
#include "table/betting_widgets.h"
#include "table/card_controller.h"
#include "table/felt_chips.h"
#include "ui/transitions.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <fmt/core.h>

using namespace poker_namespace;
using common_game_card::noSeat;
using common_point::atOnce;
using common_point::gliding;
namespace act = engine::act;
namespace key = extparamskey;

namespace {

// Shorter than the 0.25 s re-lay below, so the chips have landed on the pot before its stack is
// laid again for the exact total.
constexpr float potChipSeconds = 0.2f;
constexpr float potRelaySeconds = 0.25f;
// This and the winner and fold-payout marks below are compared with timers that count down, so
// each means seconds left, not seconds gone. A winner's timer passing 4 pays the pot out, passing
// 3 writes the new balance and reaching 0 ends the win, so the balance follows the payout by about
// a second.
constexpr float newRoundPotMove = 0.2f;
constexpr float winnerShownSeconds = 4;
constexpr float winnerMoneySeconds = 3;
constexpr float winChipSeconds = 0.2f;
constexpr float foldPayoutAt = 1;
constexpr float winEffectSeconds = 3;
constexpr int showdownSpins = 3;
constexpr int foldSpins = 6;
constexpr float degreesPerSpin = 360;

} // namespace

// The placeholder 53 of a card that has not come falls outside the range, so it is logged and
// shown as the back like any other bad number.
int BettingTable::shownCard(int card) {
    if (card >= 0 && card <= game_model::Card::hidden)
        return card;
    engine::log::warning("No card {}", card);
    return game_model::Card::hidden;
}

CardController* BettingTable::handCard(int seat, int index) const {
    return data_.cards.at(seat).all().at(index);
}

CardController* BettingTable::cardOnDeck(int seat, int index) {
    CardController* card = handCard(seat, index);
    card->setDownFlop(true);
    card->setHightlight(true);
    card->getView()->setVisible(true);
    // The centre is the index just past the seats, 9 at a nine-seat table. Points, coin stacks and
    // labels all use it for the middle of the felt.
    link_node(card->getView(), centre(), _deal_card, atOnce);
    return card;
}

// The hide comes first so that the card is not seen during the delay. An action stopped before its
// end leaves the card hidden.
engine::Action BettingTable::shownAfter(float seconds) {
    return act::sequence({act::hide(), act::delay(seconds), act::show()});
}

CoinController* BettingTable::chip(int stack, int index) const {
    return data_.coins.at(stack).all().at(index);
}

engine::Node* BettingTable::banner() const {
    // Tables without a result label announce the winner on the hint label, which must therefore
    // exist by the time a match ends.
    return (resultLabel_ ? resultLabel_ : hintLabel_)->getView();
}

void BettingTable::hideStack(int stack) {
    data_.coins.at(stack).forEachMade(
        [this](CoinController* coin) { felt_chips::pickUp(*this, coin->getView()); });
}

// Clears the stack, then hands out its coins in order, one iterator running on across all kinds.
// Counts of 2 for kind 0 and 1 for kind 2 give the first coin kind 2 and the next two kind 0. The
// counts must add up to no more coins than the stack holds.
void BettingTable::layStack(int stack, std::int64_t amount, int at) {
    hideStack(stack);
    const auto& counts = convertMoneyToCoin(poker_rules::toUnits(amount, chipUnit_));
    auto coin = data_.coins.at(stack).all().begin();
    for (int kind = NUMBER_VALUE_COIN - 1; kind >= 0; --kind) {
        for (int n = 0; n < counts[kind]; ++n, ++coin) {
            (*coin)->getView()->setVisible(true);
            (*coin)->setValue(poker_rules::denominations[kind]);
            link_node((*coin)->getView(), stack, at, atOnce);
        }
    }
}

void BettingTable::showLabel(int index, std::int64_t amount) {
    label(index)->setText(app_utils::checkDisplayMoney(amount));
    label(index)->getView()->setVisible(true);
}

// Only shows money moving. The coins come from the given stack, hide themselves on landing and
// change no total, so whatever should lie at the target afterwards must be laid by the caller.
void BettingTable::flyChips(int stack, std::int64_t amount, int fromId, int fromKey, int toId, int toKey,
                            float seconds) {
    const auto& counts = convertMoneyToCoin(poker_rules::toUnits(amount, chipUnit_));
    const auto landed = [this](engine::Node* chip) {
        chip->setVisible(false);
        un_link_node(chip);
    };
    for (int kind = NUMBER_VALUE_COIN - 1; kind >= 0; --kind) {
        for (int n = 0; n < counts[kind]; ++n) {
            // When no flight can be started the remaining chips are dropped. That costs only part
            // of the show, as labels and balances are set elsewhere.
            if (!felt_chips::fly(*this, data_.coins.at(stack).all(), {fromId, fromKey}, {toId, toKey},
                                 seconds, poker_rules::denominations[kind], landed))
                return;
        }
    }
}

// `bet` is what was just added and `total` is the seat's whole bet this round. With 100 already
// out and a raise of 200, chips for 200 fly and then a stack for 300 is laid.
void BettingTable::flyBet(int seat, std::int64_t bet, std::int64_t total) {
    // The stack is laid again for the round's total; until then its chips are the ones that fly.
    hideStack(seat);
    flyChips(seat, bet, seat, _coin_win, seat, _coin, variant_.betChipSeconds);
    // The re-lay runs as an action on the table's own view, not on a coin, so stopping that view's
    // actions drops it. Seat and total are copied, so a later bet does not alter a re-lay already
    // waiting.
    getView()->runAction(act::sequence({act::delay(variant_.relaySeconds), act::call([this, seat, total] {
                                            if (total > 0)
                                                layStack(seat, total, _coin);
                                            else
                                                hideStack(seat);
                                        })}));
}

// The server sends each seat's stack after the ante, so it is stored as it comes and nothing is
// subtracted here. Entries for an invalid or empty seat are skipped, and the pot total is left
// alone.
void BettingTable::ante(const Reply& reply) {
    for (const connection_object& entry : reply.getObjects(key::__BET_INFO__)) {
        const int seat = entry.intOr(key::__SEAT__, noSeat);
        const auto slot = checkSeat(seat) ? get_player_info_at(seat) : nullptr;
        if (!slot)
            continue;
        const std::int64_t stack = entry.getMoney(key::__UPDATE_MONEY__);
        slot->record->put(key::__MONEY__, stack);
        slot->controller->setMoney(stack);
        engine::Node* first = chip(seat, 0)->getView();
        first->setVisible(true);
        // Coin values count chip units. The ante is one unit, so a single coin of value 1 stands
        // for it while the label gives the same sum in money.
        chip(seat, 0)->setValue(1);
        // Placing the coin at once sets where the glide starts. Without it the coin would set out
        // from wherever it last lay.
        link_node(first, seat, _coin_win, atOnce);
        link_node(first, seat, _coin, gliding);
        showLabel(seat, chipUnit_);
    }
}

void BettingTable::moveBetMoneyToPot() {
    // A re-lay still waiting from a late bet would put chips back at the seat after they had left
    // for the pot. This stops everything running on the table's view, so any other delayed step
    // put there goes too.
    if (variant_.potCancelsRelays)
        getView()->stopAllActions();
    media_cache::play("MOVE_CHIPS");
    const auto& pot = data_.coins.at(centre()).all();
    for (int seat = 0; seat < variant_.seats; ++seat) {
        data_.coins.at(seat).forEachMade([&](CoinController* coin) {
            if (!coin->getView()->visible())
                return;
            felt_chips::pickUp(*this, coin->getView());
            // The seat's coin is picked up and one of the pot's own coins, of the same value,
            // flies from its place. The seat's coins are thus free for the next round's bets.
            felt_chips::fly(*this, pot, {seat, _coin}, {centre(), _coin}, potChipSeconds, coin->getValue());
        });
        label(seat)->getView()->setVisible(false);
    }
    // Copied because the re-lay runs a quarter of a second later, when the member may have
    // changed. The label below shows the total without waiting.
    const std::int64_t total = potTotal_;
    getView()->runAction(act::sequence(
        {act::delay(potRelaySeconds), act::call([this, total] { layStack(centre(), total, _coin); })}));
    showLabel(centre(), potTotal_);
}

void BettingTable::clearAction(int seat) {
    PlayerPokerController* widget = seatWidget(seat);
    if (!widget)
        return;
    widget->setTimeRenderAfterAction(0);
    widget->setAction(game_model::__DEFAULT__, "");
    widget->setName(*get_player_info_at(seat)->record->getString(key::__NICK__));
}

// Folded seats keep their mark, and their time bar is not touched even when `turnsToo` is set. The
// mark goes only when the match is reset.
void BettingTable::clearActions(bool turnsToo) {
    for (const auto& [seat, slot] : tableData_.seated) {
        auto* widget = static_cast<PlayerPokerController*>(slot->controller);
        if (widget->getAction() == game_model::__FOLD__)
            continue;
        clearAction(seat);
        if (turnsToo)
            widget->setDuration(0);
    }
}

void BettingTable::updateWhenNewRound(float dt) {
    if (!newRoundPending_)
        return;
    clearActions(false);
    newRoundTimer_ -= dt;
    // Each step runs once its time has come, however long a frame was.
    if (newRoundTimer_ <= newRoundPotMove && std::exchange(potMovePending_, false))
        moveBetMoneyToPot();
    if (newRoundTimer_ > 0)
        return;
    newRoundPending_ = false;
    for (int seat = 0; seat < variant_.seats; ++seat)
        label(seat)->getView()->setVisible(false);
    if (potTotal_ > 0)
        showLabel(centre(), potTotal_);
}

void BettingTable::processFinishMatch(float dt) {
    if (std::exchange(clearingPending_, false))
        clearActions(true);
    // The subtraction stands behind the flag, so the timer runs only while its step is pending.
    // The reveal below works the same way.
    if (potStepPending_ && (potStepTimer_ -= dt) <= 0) {
        potStepPending_ = false;
        showLabel(centre(), potTotal_);
        moveBetMoneyToPot();
    }
    if (revealPending_ && (revealTimer_ -= dt) <= 0) {
        revealPending_ = false;
        revealHands();
    }
    // Each winner has its own timer, so several can be paid one after another. The loop holds
    // references into `winners_`, so overrides of the winner hooks must not call resetMatch(),
    // which refills that list.
    for (Winner& winner : winners_) {
        if (!winner.pending)
            continue;
        // The test uses the time before this frame is taken off. From 4.1 a frame of 0.2 s leaves
        // 3.9 and only waits; the payout comes on the next frame.
        if (winner.timer > winnerShownSeconds) {
            winner.timer -= dt;
            continue;
        }
        winner.timer -= dt;
        if (std::exchange(winner.firstTime, false))
            payWinner(winner);
        if (winner.timer < winnerMoneySeconds) {
            // This is reached on every frame of the last seconds, so the comparison keeps the
            // balance from being set again and again. The seat is looked up each time because the
            // player may have left.
            if (const auto slot = get_player_info_at(winner.seat);
                slot && slot->record->getMoney(key::__MONEY__) != winner.updateMoney) {
                slot->record->put(key::__MONEY__, winner.updateMoney);
                slot->controller->setMoney(winner.updateMoney);
            }
        }
        if (winner.timer <= 0) {
            winner.pending = false;
            endWinner(winner);
        }
    }
}

void BettingTable::revealHands() {
    for (const ShownHand& hand : shownHands_) {
        // The hand of a player who is in the match is left as it lies. One who only watches is not
        // exempted, so there every shown hand of an occupied seat is turned up.
        if (!hand.shown || (isOwnSeat(hand.seat) && seatedAndPlaying_) || !playerAt(hand.seat))
            continue;
        for (int i = 0; i < std::ssize(hand.cards); ++i) {
            CardController* card = handCard(hand.seat, i);
            card->setValue(shownCard(hand.cards[i]));
            card->setDownFlop(false);
            card->setHightlight(true);
            card->getView()->setVisible(true);
            link_node(card->getView(), hand.seat, _card_win, atOnce);
        }
    }
}

std::string BettingTable::winnerBanner(const Winner& winner) const {
    const auto slot = get_player_info_at(winner.seat);
    const std::string nick = slot ? *slot->record->getString(key::__NICK__) : "";
    return nick + " : " + app_utils::checkDisplayMoney(winner.moneyWin) + " : " + winnerHand(winner);
}

std::string BettingTable::winnerHand(const Winner& winner) const {
    return checkDisplayCardHint(winner.handType);
}

// `moneyFinish` is what leaves the pot and flies as chips, while `moneyWin` is what the banner and
// the effect announce. With 1000 in the pot and winners taking 600 and 400, the first payout lays
// the pot again for 400 and the second hides its label.
void BettingTable::payWinner(Winner& winner) {
    media_cache::play("MOVE_CHIPS");
    LabelController* plate = resultLabel_ ? resultLabel_ : hintLabel_;
    plate->setText(winnerBanner(winner));
    plate->getView()->setVisible(true);
    if (PlayerController* widget = playerAt(winner.seat))
        widget->win(winner.moneyWin, winnerHand(winner));
    // An invalid seat gets no chips or effect, yet its share still comes off the pot below.
    if (checkSeat(winner.seat))
        flyChips(winner.seat, winner.moneyFinish, centre(), _coin, winner.seat, _coin_win, winChipSeconds);
    potTotal_ -= winner.moneyFinish;
    hideStack(centre());
    if (potTotal_ > 0) {
        layStack(centre(), potTotal_, _coin);
        showLabel(centre(), potTotal_);
    } else {
        label(centre())->getView()->setVisible(false);
    }
    if (checkSeat(winner.seat)) {
        showWinEffect(winner.seat, winner.moneyWin, "+{}", showdownSpins);
        highlightWinner(winner);
    }
}

void BettingTable::highlightWinner(const Winner&) {}

void BettingTable::endWinner(const Winner&) {
    if (potTotal_ >= 1)
        showLabel(centre(), potTotal_);
    else
        label(centre())->getView()->setVisible(false);
}

// Places the effect at the seat's first centre-bundle point and shows nothing when there is none.
// The copies remove themselves, so nothing has to keep or clear them.
void BettingTable::showWinEffect(int seat, std::int64_t amount, const char* format, int spins) {
    const auto points = get_map_points(seat, _center_bundle);
    if (points->empty())
        return;
    const engine::Vec2 where = points->front().position();
    engine::Node* light = ui::buildCopy(this, "lightwin");
    gameCenter_->addChild(light);
    light->setPosition(where);
    light->setVisible(true);
    // One turn takes one second: 3 spins are 1080 degrees in 3 s. With 0 spins the light is
    // removed at once.
    light->runAction(
        act::sequence({act::rotateBy(static_cast<float>(spins), degreesPerSpin * static_cast<float>(spins)),
                       act::removeSelf()}));
    // A null format asks for the light alone, as the first frame of a win by fold does.
    if (!format)
        return;
    engine::Node* effect = ui::buildCopy(this, "wineffect");
    gameCenter_->addChild(effect);
    effect->setPosition(where);
    // Over the seat or under it, whichever is nearer the centre, and rising the same way.
    if (where.y > 0) {
        // Flipping the whole effect turns its text upside down as well, so the money is flipped a
        // second time to read upright.
        effect->setScaleY(-1);
        ui::find(effect, "winMoney")->setScaleY(-1);
    }
    ui::setText(effect, "winMoney", fmt::format(fmt::runtime(format), amount));
    effect->runAction(ui::removeAfter(winEffectSeconds));
}

// Runs in three steps: gathering on the first frame, payout with one second left, and the balance
// at zero. A timer starting at 3 pays after 2 s. The `started` and `paid` flags make the first two
// happen once each.
void BettingTable::processFinishByFold(float dt) {
    FoldFinish& fold = foldFinish_;
    if (!fold.pending)
        return;
    if (!std::exchange(fold.started, true)) {
        if (checkSeat(fold.seat))
            showWinEffect(fold.seat, 0, nullptr, foldSpins);
        clearActions(true);
        gatherFoldChips(fold);
    }
    fold.timer -= dt;
    // The payout and the new balance each come once their time has passed, however long a frame was.
    if (fold.timer <= foldPayoutAt && !std::exchange(fold.paid, true)) {
        media_cache::play("MOVE_CHIPS");
        hideStack(centre());
        const auto slot = get_player_info_at(fold.seat);
        banner()->setVisible(true);
        (resultLabel_ ? resultLabel_ : hintLabel_)
            ->setText((slot ? *slot->record->getString(key::__NICK__) : "") + " : " +
                      app_utils::checkDisplayMoney(fold.moneyWin));
        if (checkSeat(fold.seat)) {
            flyChips(fold.seat, fold.moneyFinish, centre(), _coin, fold.seat, _coin_win,
                     variant_.foldPayoutSeconds);
            // No spins here, since the light was already started on the first frame; only the
            // money is added.
            showWinEffect(fold.seat, fold.moneyWin, " + {}", 0);
        }
        // The one winner takes the whole pot, so its label goes. `potTotal_` keeps its value until
        // the match is reset.
        label(centre())->getView()->setVisible(false);
    }
    if (fold.timer > 0)
        return;
    fold.pending = false;
    // If the winner has left by now, the new balance is dropped.
    if (const auto slot = get_player_info_at(fold.seat)) {
        slot->record->put(key::__MONEY__, fold.updateMoney);
        slot->controller->setMoney(fold.updateMoney);
    }
}

// The seats' own coins travel here, whereas a new round sends the pot's coins in their place. Each
// hides on arrival, and the pot is laid separately for the winnings.
void BettingTable::gatherFoldChips(const FoldFinish& fold) {
    using enum FoldGathering;
    const FoldGathering how = variant_.foldGathering;
    if (how == vanishing)
        media_cache::play("MOVE_CHIPS");
    bool anyOut = false;
    for (int seat = 0; seat < variant_.seats; ++seat) {
        data_.coins.at(seat).forEachMade([&](CoinController* coin) {
            engine::Node* view = coin->getView();
            if (!view->visible())
                return;
            anyOut = true;
            if (how == vanishing) {
                felt_chips::pickUp(*this, view);
                return;
            }
            if (how == stoppedAndFlying)
                view->stopAllActions();
            link_node(view, centre(), _coin, gliding, {}, potChipSeconds, [this, view] {
                view->setVisible(false);
                un_link_node(view);
            });
        });
        label(seat)->getView()->setVisible(false);
    }
    // Copied for the delayed call, because `fold` refers to a member that a reset replaces.
    const std::int64_t pot = fold.moneyFinish;
    if (how == flying) {
        getView()->runAction(act::sequence({act::delay(potRelaySeconds), act::call([this, pot] {
                                                layStack(centre(), pot, _coin);
                                                showLabel(centre(), pot);
                                            })}));
        return;
    }
    // With no chip out at the seats, the pot's stack is left as it lies and only the label is
    // renewed.
    if (anyOut)
        layStack(centre(), pot, _coin);
    showLabel(centre(), how == stoppedAndFlying ? fold.moneyWin : pot);
}

void BettingTable::sendCardsToDeck(int seat, bool own) {
    const auto& hand = data_.cards.at(seat).all();
    for (size_t i = 0; i < hand.size(); ++i) {
        CardController* card = hand[i];
        engine::Node* view = card->getView();
        // The player's own cards are turned down and moved to the seat's deal point first, so that
        // they leave from there like anyone else's.
        if (own) {
            card->setDownFlop(true);
            link_node(view, seat, _deal_card, atOnce);
        }
        if (!view->visible())
            continue;
        if (variant_.leaverCardsHideEach) {
            link_node(view, centre(), _deal_card, gliding, {}, 0, [this, view] {
                view->setVisible(false);
                un_link_node(view);
            });
            continue;
        }
        const bool first = i == 0;
        link_node(view, centre(), _deal_card, gliding, {}, first ? 0 : common_point::byDistance,
                  [this, seat, first] {
                      if (!first)
                          return;
                      // The landing of card 0 clears the whole hand, so the other cards' callbacks
                      // do nothing.
                      for (CardController* each : data_.cards.at(seat).all()) {
                          each->getView()->setVisible(false);
                          un_link_node(each->getView());
                      }
                  });
    }
}

// Brings the table back to its state before a deal. The chip unit, the seated players and their
// money are kept.
void BettingTable::resetMatch() {
    for (const auto& stack : data_.coins) {
        stack.forEachMade([this](CoinController* coin) {
            un_link_node(coin->getView());
            coin->getView()->setVisible(false);
        });
    }
    for (const auto& hand : data_.cards) {
        hand.forEachMade([this](CardController* card) {
            un_link_node(card->getView());
            card->getView()->setVisible(false);
            card->setHightlight(true);
            card->setMark(false);
            card->setDownFlop(true);
        });
    }
    for (const auto& [seat, slot] : tableData_.seated) {
        // Unlike clearActions(), this covers folded seats too, so no fold mark reaches the next
        // match.
        clearAction(seat);
        static_cast<PlayerPokerController*>(slot->controller)->setDuration(0);
    }
    for (LabelController* bet : data_.labels)
        bet->getView()->setVisible(false);
    clearingPending_ = potStepPending_ = revealPending_ = false;
    potStepTimer_ = revealTimer_ = 0;
    // Both lists are refilled with one blank entry per seat, not emptied, so a seat number is a
    // valid index at once.
    shownHands_.assign(variant_.seats, {});
    winners_.assign(variant_.seats, {});
    foldFinish_ = {};
    betRound_ = 0;
    newRoundPending_ = potMovePending_ = false;
    // The call starts at one chip unit, the size of the ante, so the unit has to be known before
    // the reset.
    moneyForCall_ = chipUnit_;
    hintPending_ = false;
    hintDelay_ = 0;
    hintLabel_->getView()->setVisible(false);
    if (resultLabel_)
        resultLabel_->getView()->setVisible(false);
    potTotal_ = 0;
    turnSeat_ = lastBettor_ = noSeat;
    turnPending_ = turnAnswered_ = false;
    betChoice_ = 0;
    preselected_ = {};
    for (int i = 0; i < poker_rules::boxCount; ++i)
        box(static_cast<Box>(i))->setChecked(false);
    if (std::exchange(raiseBoardShown_, false))
        showRaiseBoard(false);
    // The own hand keeps its full size with placeholders; a two-card game starts with 53 and 53.
    ownCards_.assign(variant_.handSize, missingCard);
}
