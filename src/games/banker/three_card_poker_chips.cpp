// Three-card poker: the chip stacks, the arrival of bets, the deal, the dealer's reveal, the payouts and the
// sweep of the table before the next match.
#include "games/banker/coin_controller.h"
#include "games/banker/rules/chip_split.h"
#include "games/banker/rules/three_card.h"
#include "games/banker/three_card_poker_controller.h"

#include "app/app_utils.h"
#include "app/media_cache.h"
#include "net/requests.h"
#include "platform/engine/actions/actions.h"
#include "table/card_controller.h"
#include "table/player_controller.h"
#include "ui/view.h"
#include "ui/widgets/rich_text.h"

namespace key = extparamskey;
namespace act = engine::act;
using common_point::atOnce;

namespace {

// The single chip that brings a bet flies this long, and betArrived rebuilds the stack only when
// it lands, so a longer flight keeps the old total on the table longer.
constexpr float betFlightSeconds = 0.1f;
/// What a dealt card takes of the play time.
constexpr float dealtCardSeconds = 0.4f;
constexpr float resultsPause = 0.5f;
constexpr float seatPause = 0.2f;
constexpr float payoutFlightSeconds = 0.8f;
// These delays add up in showMoneyWinUer: lost chips leave after 1 second, won chips after 2.5 and
// the win label comes at 3.3. The payouts fly for 0.8 seconds, so they have landed before the
// losses move, and the label waits out the 0.4 seconds of the won chips' flight.
constexpr float lossDelay = 1;
constexpr float lossFlightSeconds = 0.8f;
constexpr float winDelay = 1.5f;
constexpr float winFlightSeconds = 0.4f;
constexpr float labelDelay = 0.8f;
constexpr engine::Vec2 lossPoint{0, 180};

} // namespace

void NewThreeCardPokerController::transformCoin(int seat, int key, std::int64_t amount) {
    // Seat and key pick a list of chips, so a pair out of range has to leave before the stack is
    // touched.
    if (!isSeat(seat) || key < 0 || key >= stackKeys)
        return;
    // The old chips go first, which makes a call replace the stack rather than add to it. Callers
    // therefore pass the whole amount of the bet, not the latest raise.
    clearStack(seat, key);
    auto& chips = stack(seat, key);
    for (const int face : facesOf(amount, betUnit_)) {
        DealerCoinController* chip = getCoin(face);
        chip->setCoinActive(true);
        link_node(chip->getView(), seat, key, atOnce);
        chips.push_back(chip);
    }
}

// The amount just bet tells which kind of bet has come, while the total of that kind goes to the
// label and to the rebuilt stack.
void NewThreeCardPokerController::betArrived(int seat, const Reply& reply) {
    int slot = anteKey;
    std::int64_t total = 0;
    if (reply.moneyOr(key::__MONEY_BET_PAIRMORE__, 0) > 0) {
        slot = pairPlusKey;
        total = reply.getMoney(key::__TOTAL_MONEY_BET_PAIRMORE__);
        showBetLabel(seat, 0, total, true);
    } else if (reply.moneyOr(key::__MONEY_BET_ANTE__, 0) > 0) {
        total = reply.getMoney(key::__TOTAL_MONEY_BET_ANTE__);
        showBetLabel(seat, 1, total);
    }
    // One chip stands for the whole bet while it flies: with a unit of 100 and a total of 500 its
    // face is chosen for 5 units. Before a minimum bet is known the unit is 0, and the test avoids
    // a division by zero.
    DealerCoinController* chip = getCoin(faceOfUnits(betUnit_ > 0 ? total / betUnit_ : 0));
    // The chip is linked to the seat's playKey only to take its starting place, then released so
    // that the link to the bet's slot can fly it from there.
    link_node(chip->getView(), seat, playKey, atOnce);
    un_link_node(chip->getView());
    chip->setCoinActive(true);
    // The chip joins the list before it lands, so that transformCoin replaces it together with the
    // older chips instead of leaving it on top of the new stack.
    stack(seat, slot).push_back(chip);
    link_node(chip->getView(), seat, slot, false, {}, betFlightSeconds,
              [this, seat, slot, total] { transformCoin(seat, slot, total); });
}

// The deal

void NewThreeCardPokerController::dealCards(const std::vector<DealtHand>& hands, int turn, float seconds) {
    std::vector<engine::Action> steps;
    // The cards are the outer loop, so each round gives one card to each hand: two hands A and B
    // get A0, B0, A1, B1, A2, B2.
    for (size_t c = 0; c < threecard::handSize; ++c) {
        for (const DealtHand& hand : hands)
            twitch(steps, [this, seat = hand.seat, card = hand.cards[c]] { dealOne(seat, card); });
    }
    // The deal takes its real time off the play time, and no more.
    const float left = seconds - dealtCardSeconds * static_cast<float>(hands.size() * threecard::handSize);
    // With two hands and 20 seconds, six cards take 2.4 seconds and 17.6 are left for the timer.
    // The hands are captured by copy because this step runs after dealCards has returned.
    steps.push_back(act::call([this, hands, turn, left] { showDealtTurn(hands, turn, left); }));
    runOnMarker(std::move(steps));
}

void NewThreeCardPokerController::dealOne(int seat, int card) {
    // The card is noted here so that clearTable can sweep it later. The dealer's cards go straight
    // to dealFromDeck, as dealerCards_ already lists them and they would otherwise be swept twice.
    tableCards_.push_back(card);
    dealFromDeck(seat, card);
}

void NewThreeCardPokerController::dealFromDeck(int id, int card) {
    CardController* shown = cards_.at(card);
    flyFromDeck(shown, id, cardsKey, [shown] { shown->setDownFlop(false); });
}

void NewThreeCardPokerController::showDealtTurn(const std::vector<DealtHand>& hands, int turn,
                                                float seconds) {
    // The names of the hands come up even when the turn belongs to no seat. The timer and the
    // buttons below need a player at a valid seat, and on_deal_card passes -3 when the reply names
    // no turn.
    for (const DealtHand& hand : hands)
        showRank(hand.seat, threecard::getRankCards(hand.cards, hand.handType));
    if (!isSeat(turn) || !get_player_info_at(turn))
        return;
    if (seconds > 0)
        setTimerToPlayer(turn, 100, seconds);
    // An own turn always opens the buttons, however long the deal took.
    if (seated() && isOwnSeat(turn)) {
        actionState_ = acting;
        showPlayControls();
    }
}

// The results

void NewThreeCardPokerController::showResults(const std::vector<connection_object>& results, int handType,
                                              bool qualify) {
    // The steps run in one sequence: the dealer's cards, the dealer's label, a pause, then the
    // seats one by one. Each seat step only starts its own 3.3 second course of chips, so with 0.2
    // seconds between them the seats' payouts overlap.
    std::vector<engine::Action> steps;
    for (const int card : dealerCards_)
        twitch(steps, [this, card] { dealFromDeck(dealerId, card); });
    steps.push_back(act::call([this, handType, qualify] {
        showRank(dealerId,
                 qualify ? threecard::getRankCards(dealerCards_, handType) : "Dealer Doesn't Qualify");
    }));
    steps.push_back(act::delay(resultsPause));
    for (const connection_object& result : results) {
        const int seat = result.intOr(key::__SEAT__, -1);
        if (!checkSeat(seat))
            continue;
        // A missing amount reads as 0, which showMoneyWinUer takes as no win on that bet.
        const auto amount = [&](const char* name) { return result.moneyOr(name, 0); };
        const std::int64_t antePlay = amount(key::__MONEY_WIN_ANTE_PLAY__);
        const std::int64_t pairPlus = amount(key::__MONEY_WIN_PAIRMORE__);
        const std::int64_t bonus = amount(key::__MONEY_WIN_BONUS_ANTE__);
        const std::int64_t total = amount(key::__TOTAL_MONEY_WIN__);
        const std::int64_t money = amount(key::__MONEY__);
        steps.push_back(act::call(
            [=, this] { showMoneyWinUer(seat, antePlay, pairPlus, bonus, total, money, qualify); }));
        steps.push_back(act::delay(seatPause));
    }
    runOnMarker(std::move(steps));
}

void NewThreeCardPokerController::payChips(int seat, int fromKey, int toKey,
                                           std::vector<DealerCoinController*>& won) {
    // The staked chips are only read and stay in their stack, so the payout matches the stake chip
    // for chip. A caller has to pay before it takes the stake away, since an empty stack pays
    // nothing.
    for (const DealerCoinController* staked : stack(seat, fromKey)) {
        DealerCoinController* chip = getCoin(staked->getIndexCoin());
        link_node(chip->getView(), dealerId, playKey, atOnce);
        un_link_node(chip->getView());
        chip->setCoinActive(true);
        link_node(chip->getView(), seat, toKey, false, {}, payoutFlightSeconds);
        won.push_back(chip);
    }
}

void NewThreeCardPokerController::showMoneyWinUer(int seat, std::int64_t winAntePlay,
                                                  std::int64_t winPairPlus, std::int64_t winBonus,
                                                  std::int64_t totalWin, std::int64_t money, bool qualify) {
    std::vector<DealerCoinController*> won;
    std::vector<DealerCoinController*> lost;
    // The stacks' chips leave their lists now, so that none is taken for another while it flies.
    const auto take = [&](int key, std::vector<DealerCoinController*>& into) {
        auto& chips = stack(seat, key);
        into.insert(into.end(), chips.begin(), chips.end());
        chips.clear();
    };
    // A win pays the ante, but the play bet only if the dealer qualifies; both stakes go back
    // either way. With three ante chips and three play chips, 12 chips fly to a winner against a
    // qualifying dealer and 9 otherwise.
    if (winAntePlay > 0) {
        payChips(seat, anteKey, anteWinKey, won);
        if (qualify)
            payChips(seat, playBetKey, playWinKey, won);
        take(playBetKey, won);
        take(anteKey, won);
    } else {
        take(anteKey, lost);
        take(playBetKey, lost);
    }
    if (winPairPlus > 0) {
        payChips(seat, pairPlusKey, pairPlusWinKey, won);
        take(pairPlusKey, won);
    } else {
        take(pairPlusKey, lost);
    }
    // The bonus has no stake to copy, so its chips are built from the amount at the seat and taken
    // into the winnings at once.
    if (winBonus > 0) {
        transformCoin(seat, bonusKey, winBonus);
        take(bonusKey, won);
    }
    if (!won.empty() || !lost.empty())
        media_cache::play("MOVE_CHIPS");

    const engine::Vec2 p = playerPosition(seat);
    // The steps outlive this call, so they hold copies of the chip lists and of the player's
    // position.
    std::vector<engine::Action> steps{act::delay(lossDelay),
                                      act::call([=, this] { flyAway(lost, lossPoint, lossFlightSeconds); }),
                                      act::delay(winDelay), act::call([=, this] {
                                          for (const auto& labels : betLabels_) {
                                              for (engine::Node* label : labels)
                                                  label->setVisible(false);
                                          }
                                          flyAway(won, p, winFlightSeconds);
                                      }),
                                      act::delay(labelDelay)};
    // After a win the new balance goes along with the label at the end of the sequence. Without
    // one there is nothing to wait for, and the balance is set at once.
    if (totalWin >= 1)
        steps.push_back(act::call([this, seat, totalWin, money] { showWinLabel(seat, totalWin, money); }));
    else if (get_player_info_at(seat))
        setPlayerMoney(seat, money);
    ui::find(this, "card_effect")->runAction(act::sequence(std::move(steps)));
}

// The sweep before the next match

void NewThreeCardPokerController::sweepCard(int card, engine::Vec2 firstStop) {
    // The number must be a card's before it is used to look one up in cards_.
    if (!threecard::isCard(card))
        return;
    // The class name is needed: this method hides the base's one of the same name, which takes the
    // card's controller instead of its number.
    DealerTable::sweepCard(cards_.at(card), firstStop);
}

void NewThreeCardPokerController::clearTable() {
    // The next match depends on this: on_begin_bet_ante opens the betting buttons only from idle,
    // and maySit allows a seat only then.
    actionState_ = idle;
    for (engine::Node* label : rankLabels_)
        label->setVisible(false);
    for (const int card : dealerCards_)
        sweepCard(card, dealerSweepPoint);
    for (const int card : tableCards_)
        sweepCard(card, seatSweepPoint);
    clearStacks();
    restoreNames();
    hideWinLabels();
    for (const auto& labels : betLabels_) {
        for (engine::Node* label : labels)
            label->setVisible(false);
    }
    if (seated())
        fadeOut("bottom_control_play");
}
