// Blackjack: the deal with the deck marker's twitch, hits, doubles and splits, the chips of each stake, the
// dealer's reveal and draws, the settlement of each hand, and the sweep before the next match.
#include "games/banker/blackjack_controller.h"
#include "games/banker/coin_controller.h"
#include "games/banker/rules/blackjack.h"

#include "app/media_cache.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/log.h"
#include "table/card_controller.h"
#include "table/player_controller.h"
#include "ui/view.h"

namespace key = extparamskey;
namespace act = engine::act;
using common_point::atOnce;

namespace {

constexpr float chipFlightSeconds = 0.1f;
constexpr float payFlightSeconds = 0.8f;
constexpr float splitFlightSeconds = 0.1f;
// Half of the hidden card's turn: 0.12 s to narrow it and 0.12 s to widen it again.
constexpr float turnSeconds = 0.12f;
constexpr float revealPause = 0.4f;
constexpr float resultsPause = 1;
// Settlement times count from the start of a seat's sequence: lost chips leave at 1 s, won chips
// at 2.5 s, and the win label shows at 3.3 s.
constexpr float lossDelay = 1;
// Longer than the 0.8 s flight of the lost chips, so these have reached the dealer before the
// player's chips set off.
constexpr float chipsHomeDelay = 1.5f;
constexpr float leaveFlightSeconds = 0.8f;
// As long as leaveFlightSeconds, so the label appears when the chips arrive. A change to one
// should be matched in the other.
constexpr float labelDelay = 0.8f;
constexpr char hasSplitKey[] = "has_split";

} // namespace

// The deal

CardController* NewBlackJackController::takeCard(int card) {
    // Hands out the pool's widgets in order, and clearTable sets nextCard_ back to 0 for the next
    // match. Callers must be ready for null, which means that the pool is used up.
    if (nextCard_ >= blackjack::cardCount) {
        engine::log::warning("A match has dealt all {} cards, and card {} is left out", blackjack::cardCount,
                             card);
        return nullptr;
    }
    CardController* widget = cardPool_.at(nextCard_++);
    widget->setValue(card);
    return widget;
}

// Records the card in the hand before its flight starts, so a score or check made meanwhile
// already counts it. `arrived` runs on landing, after the face is shown; it does not run at all
// when no widget is left.
void NewBlackJackController::dealTo(int id, int index, int card, std::function<void()> arrived) {
    CardController* widget = takeCard(card);
    if (!widget)
        return;
    if (id == dealerId) {
        dealerWidgets_.push_back(widget);
        dealerHand_.push_back(card);
    } else {
        handWidgets_[static_cast<size_t>(id)][static_cast<size_t>(index)].push_back(widget);
        hands_[static_cast<size_t>(id)][static_cast<size_t>(index)].push_back(card);
    }
    flyFromDeck(widget, id, handKey(cardsKey, index), [widget, arrived = std::move(arrived)] {
        widget->setDownFlop(false);
        if (arrived)
            arrived();
    });
}

// Deals one card to each hand, the dealer's up card, a second card to each hand, then the dealer's
// hidden card. Two hands take six steps.
void NewBlackJackController::dealCards(const std::vector<DealtHand>& hands, int upCard) {
    turnSeat_ = -1;
    // Left before dealing_ is set, since without any steps endOfDeal would not come to clear it.
    if (hands.empty())
        return;
    dealing_ = true;
    upCard_ = upCard;
    std::vector<engine::Action> steps;
    // Seat and card are copied into the step, because the steps run after this method has returned
    // and its `hands` argument may be gone.
    for (const DealtHand& dealt : hands)
        twitch(steps, [this, seat = dealt.seat, card = dealt.cards[0]] { dealTo(seat, 0, card, {}); });
    twitch(steps, [this, upCard] { dealTo(dealerId, 0, upCard, {}); });
    for (const DealtHand& dealt : hands) {
        // The score waits for the second card to land, so no total is shown for a single card.
        twitch(steps, [this, seat = dealt.seat, card = dealt.cards[1]] {
            dealTo(seat, 0, card, [this, seat] { showScore(seat, 0, false); });
        });
    }
    // The hidden card is no part of the dealer's known hand, and its landing ends the deal.
    twitch(steps, [this] {
        // The widget gets the value 0 and is not turned up on landing; showFinish gives it its
        // real value. If no widget is left the deal must still be ended here, or dealing_ would
        // stay true and hold back the first turn.
        CardController* hidden = takeCard(0);
        if (!hidden)
            return endOfDeal();
        dealerWidgets_.push_back(hidden);
        flyFromDeck(hidden, dealerId, cardsKey, [this] { endOfDeal(); });
    });
    runOnMarker(std::move(steps));
}

// Runs once the hidden card has landed. The insurance panel needs ownState_ to be insuring, which
// on_begin_bet_insurance sets, so that reply has to come before this point.
void NewBlackJackController::endOfDeal() {
    dealing_ = false;
    showScore(dealerId, 0, false);
    bool offered = false;
    // The insurance offered at this deal: a seated player who bet and holds no blackjack.
    if (blackjack::isAce(upCard_) && seated() && ownState_ == insuring) {
        const Cards& own = hand(ownSeat(), 0);
        offered = !own.empty() && blackjack::getMaxScore(own) != blackjack::best;
        if (offered)
            control_buttons(insurancePanel, true, {255, 255, 255, 255});
    }
    // A turn that came during the deal shows now that both have come.
    if (turnSeat_ == -1)
        return;
    // With insurance on offer only the ring is shown. showTurn would call visibleAllButtons and
    // put the turn's options up while the player still has to answer.
    if (offered)
        setTimerToPlayer(turnSeat_, fullRing, static_cast<float>(optionTime_));
    else
        showTurn(turnSeat_);
}

// Adds one card to a hand and, once it has landed, its score. `final` marks a hand that draws no
// more, as after a double. The size test runs before the new card is recorded, so two cards in the
// second hand are the two it held after the split.
void NewBlackJackController::hitCard(int seat, int index, int card, bool final, bool onSplit,
                                     bool ownSplitTurn) {
    // The first card that the second hand of a split draws ends the first hand's play: its total is final.
    if (index == 1 && hands_[static_cast<size_t>(seat)][1].size() == 2)
        showScore(seat, 0, true);
    std::vector<engine::Action> steps;
    const auto deal = [=, this] {
        // The buttons come back only on landing, and only for the own seat with a hand that is not
        // final and whose total is still below blackjack::best.
        dealTo(seat, index, card, [=, this] {
            showScore(seat, index, final);
            if (final || !isOwnSeat(seat) || blackjack::getMaxScore(hand(seat, index)) >= blackjack::best)
                return;
            if (ownSplitTurn)
                ownState_ = choosingSplit;
            showOption(options_);
        });
    };
    // A split hand's card leaves at once from the marker, which jumps out for it.
    twitch(steps, deal, onSplit);
    runOnMarker(std::move(steps));
}

// Moves the second card's widget to the second hand and then draws the second stake. It touches
// widgets only: on_split has already rewritten hands_, which the scores shown on landing are read
// from.
void NewBlackJackController::moveSplitCard(int seat, std::int64_t stake) {
    if (isOwnSeat(seat))
        lastBet_ *= 2;
    auto& widgets = handWidgets_[static_cast<size_t>(seat)];
    const auto drawStake = [this, seat, stake] {
        media_cache::play("POST_BET");
        betCoin(stake, seat, handKey(betKey, 1));
    };
    // A seat dealt before this table came has no cards here to move.
    if (widgets[0].size() < 2)
        return drawStake();
    // The pointer is kept before the erase, as the list entry is gone afterwards.
    CardController* moved = widgets[0][1];
    widgets[0].erase(widgets[0].begin() + 1);
    widgets[1].push_back(moved);
    link_node(moved->getView(), seat, handKey(cardsKey, 1), false, {}, splitFlightSeconds,
              [this, seat, drawStake] {
                  showScore(seat, 0, false);
                  showScore(seat, 1, false);
                  drawStake();
              });
}

// The end of a match

void NewBlackJackController::showFinish(const Cards& dealerCards, int dealerPoint, bool dealerBlackjack,
                                        const std::vector<connection_object>& results) {
    std::vector<engine::Action> steps;
    // The dealer's cards show only where this table dealt the dealer's hand.
    if (!dealerCards.empty() && dealerWidgets_.size() >= 2) {
        // Index 1 is the hidden card both here and in the reply, because the deal gives the dealer
        // the up card first.
        CardController* hidden = dealerWidgets_[1];
        const int revealed = dealerCards[1];
        steps.push_back(act::call([this, hidden, revealed] {
            engine::Node* view = hidden->getView();
            // The card turns about its upright middle, at the size of its place.
            const float scale = view->scaleY();
            // The width shrinks to nothing, the face is changed while the card can't be seen, and
            // the width grows back. The card joins dealerHand_ only now, so earlier scores leave
            // it out.
            view->runAction(act::sequence({act::scaleTo(turnSeconds, 0, scale), act::call([=, this] {
                                               hidden->setValue(revealed);
                                               hidden->setDownFlop(false);
                                               dealerHand_.push_back(revealed);
                                               showScore(dealerId, 0, false);
                                           }),
                                           act::scaleTo(turnSeconds, scale)}));
        }));
        // The turn runs on the card's own view, so the marker has to wait for it: 2 x 0.12 + 0.4 =
        // 0.64 s.
        steps.push_back(act::delay(2 * turnSeconds + revealPause));
        // Cards from index 2 on are the dealer's draws: a reply of four cards gives one turn and
        // two draws.
        for (size_t i = 2; i < dealerCards.size(); ++i) {
            twitch(steps, [this, card = dealerCards[i]] {
                dealTo(dealerId, 0, card, [this] { showScore(dealerId, 0, false); });
            });
        }
        steps.push_back(act::call([this] { showScore(dealerId, 0, true); }));
    }
    steps.push_back(act::delay(resultsPause));
    // All seats are settled in one step, after the dealer's final score. The results are copied
    // into it, since it runs long after this call.
    steps.push_back(act::call([=, this] {
        for (const connection_object& result : results)
            settle(result, dealerPoint, dealerBlackjack);
    }));
    runOnMarker(std::move(steps));
}

// Splits a seat's result into one settlement per hand. A missing amount counts as 0, and a seat
// out of range is skipped.
void NewBlackJackController::settle(const connection_object& result, int dealerPoint, bool dealerBlackjack) {
    const int seat = result.intOr(key::__SEAT__, -1);
    if (!checkSeat(seat))
        return;
    const auto amount = [&](const char* name) { return result.moneyOr(name, 0); };
    const std::int64_t insurance = amount(key::__TOTAL_MONEY_WIN_INSURANCE__);
    const std::int64_t money = amount(key::__MONEY__);
    if (!result.boolOr(hasSplitKey, false)) {
        const Settlement hand{amount(key::__TOTAL_MONEY_RETURN__), amount(key::__TOTAL_MONEY_WIN__),
                              insurance};
        showMoneyWinUer(seat, 0, hand, hand.returned + hand.won + hand.insurance, money);
    } else {
        const auto list = [&](const char* name) {
            return result.containsKey(name) ? result.getMoneyArray(name) : std::vector<std::int64_t>{};
        };
        const auto wins = list(key::__MONEY_WIN_SPLIT__);
        const auto returns = list(key::__MONEY_RETURN_SPLIT__);
        // Lists that don't match, or that hold fewer than two hands, leave the chips and the
        // balance alone; the result images below are still asked for.
        if (wins.size() != returns.size() || wins.size() < 2) {
            engine::log::warning("A split result of {} wins and {} returns", wins.size(), returns.size());
        } else {
            // The insurance was one stake for both hands, and is paid once.
            const Settlement first{returns[0], wins[0], insurance};
            const Settlement second{returns[1], wins[1], 0};
            const std::int64_t total =
                first.returned + first.won + first.insurance + second.returned + second.won;
            // A total of -1 tells the first hand to leave the balance and label to the second, so
            // a split shows them once, with the sum of both hands.
            showMoneyWinUer(seat, 0, first, -1, money);
            showMoneyWinUer(seat, 1, second, total, money);
        }
    }
    showImgResult(dealerPoint, seat, 0, dealerBlackjack);
    showImgResult(dealerPoint, seat, 1, dealerBlackjack);
}

void NewBlackJackController::showMoneyWinUer(int seat, int index, const Settlement& hand, std::int64_t total,
                                             std::int64_t money) {
    const int bet = handKey(betKey, index);
    const int insured = handKey(insuranceKey, index);
    const int winPaid = handKey(winPaidKey, index);
    const int insurancePaid = handKey(insuranceWinKey, index);
    // Half of the win is drawn as the dealer's payment, next to the stake already on the table: a
    // win of 200 brings chips for 100. A returned stake brings none.
    if (hand.returned < 1 && hand.won >= 1)
        payCoin(hand.won / 2, seat, winPaid);
    if (hand.insurance > 0)
        payCoin(hand.insurance, seat, insurancePaid);
    PlayerController* player = playerAt(seat);
    // Nobody sits there any more: the chips stay where they lie until the next match.
    if (!player)
        return;
    std::vector<DealerCoinController*> toPlayer;
    std::vector<DealerCoinController*> toDealer;
    // The stacks' chips leave their lists now, so that none is taken for another while it flies.
    const auto take = [&](int at, std::vector<DealerCoinController*>& into) {
        auto& chips = stack(seat, at);
        into.insert(into.end(), chips.begin(), chips.end());
        chips.clear();
    };
    // A returned stake goes home alone, a win takes the payment along with it, and with neither
    // the stake goes to the dealer. Insurance is decided separately below, so a lost hand can
    // still send insurance chips home.
    if (hand.returned >= 1) {
        take(bet, toPlayer);
    } else if (hand.won >= 1) {
        take(winPaid, toPlayer);
        take(bet, toPlayer);
    } else {
        take(bet, toDealer);
    }
    if (hand.insurance > 0) {
        take(insurancePaid, toPlayer);
        take(insured, toPlayer);
    } else {
        take(insured, toDealer);
    }
    const bool last = total >= 0;
    // With nothing to collect there is no win label to wait for, so the balance is set right away.
    // Otherwise showWinLabel receives it at the end of the steps.
    if (last && total < 1)
        setPlayerMoney(seat, money);
    const auto pointOf = [this](int id, int at) {
        const auto points = get_map_points(id, at);
        return points->empty() ? engine::Vec2{} : points->front().position();
    };
    const engine::Vec2 dealerPlace = pointOf(dealerId, chipsKey);
    const engine::Vec2 seatPlace = pointOf(seat, chipsKey);
    // The chip lists and places are copied into the steps, as the local ones are gone when these
    // run.
    std::vector<engine::Action> steps{
        act::delay(lossDelay), act::call([=, this] {
            hideBetLabels();
            if (!toDealer.empty() || !toPlayer.empty())
                media_cache::play("MOVE_CHIPS");
            flyAway(toDealer, dealerPlace, leaveFlightSeconds);
        }),
        act::delay(chipsHomeDelay),
        act::call([=, this] { flyAway(toPlayer, seatPlace, leaveFlightSeconds); }), act::delay(labelDelay)};
    if (last && total >= 1)
        steps.push_back(act::call([this, seat, total, money] { showWinLabel(seat, total, money); }));
    player->getView()->runAction(act::sequence(std::move(steps)));
}

// Chips

DealerCoinController* NewBlackJackController::placeChip(int face, int seat, int key, int fromId, int fromKey,
                                                        float seconds) {
    // The first link puts the chip at its starting place at once, and the second sends it off from
    // there. It joins its stack on departure, so a settlement finds it even in flight.
    DealerCoinController* chip = getCoin(face);
    link_node(chip->getView(), fromId, fromKey, atOnce);
    chip->setCoinActive(true);
    link_node(chip->getView(), seat, key, false, {}, seconds);
    stack(seat, key).push_back(chip);
    return chip;
}

void NewBlackJackController::betCoin(std::int64_t amount, int seat, int key) {
    // One chip per face that facesOf finds for the amount, each flying from the seat's own chips.
    for (const int face : facesOf(amount, betMin_))
        placeChip(face, seat, key, seat, chipsKey, chipFlightSeconds);
}

// A single chip of face 1, for an insurance smaller than the least bet.
void NewBlackJackController::betCoinMin(int seat, int key) {
    placeChip(1, seat, key, seat, chipsKey, chipFlightSeconds);
}

void NewBlackJackController::payCoin(std::int64_t amount, int seat, int key) {
    // Like betCoin, but the chips come from the dealer's payKey and take 0.8 s instead of 0.1 s.
    for (const int face : facesOf(amount, betMin_))
        placeChip(face, seat, key, dealerId, payKey, payFlightSeconds);
}

// The sweep before the next match

void NewBlackJackController::clearTable() {
    // Comes first: on_finish_match leaves a delayed showFinish on this node, and it would
    // otherwise play on the cleared table.
    gameCenter()->stopAllActions();
    for (CardController* card : dealerWidgets_)
        sweepCard(card, dealerSweepPoint);
    for (const auto& seatWidgets : handWidgets_) {
        for (const auto& widgets : seatWidgets) {
            for (CardController* card : widgets)
                sweepCard(card, seatSweepPoint);
        }
    }
    clearStacks();
    restoreNames();
    clearHandNodes();
    hideBetLabels();
    hideWinLabels();
    // Drops a split turn still waiting out its delay, which would bring the arrow back after it is
    // hidden.
    ui::find(this, "arrow")->stopAllActions();
    ui::setVisible(this, "arrow", false);
    nextCard_ = 0;
    // The match may end before the last card of the deal lands; without this the next first turn
    // would be held back.
    dealing_ = false;
    // Only the card values are emptied here. The widget lists keep their entries until
    // on_deal_card clears them.
    for (auto& seatHands : hands_) {
        for (Cards& cards : seatHands)
            cards.clear();
    }
    dealerHand_.clear();
}
