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

/// The chips of the five faces, in units of the table's minimum bet.
constexpr std::int64_t faceUnits[]{1, 5, 10, 50, 100};
/// However large a stack, no more chips than this are drawn for it.
constexpr std::size_t mostChips = 30;

constexpr float betFlightSeconds = 0.1f;
constexpr float markerSeconds = 0.2f;
constexpr engine::Vec2 markerNudge{10, 10};
constexpr float cardFlightSeconds = 0.1f;
/// What a dealt card takes of the play time.
constexpr float dealtCardSeconds = 2 * markerSeconds;
constexpr float resultsPause = 0.5f;
constexpr float seatPause = 0.2f;
constexpr float payoutFlightSeconds = 0.8f;
constexpr float lossDelay = 1;
constexpr float lossFlightSeconds = 0.8f;
constexpr float winDelay = 1.5f;
constexpr float winFlightSeconds = 0.4f;
constexpr float labelDelay = 0.8f;
constexpr engine::Vec2 lossPoint{0, 180};
constexpr float chipStep = 3;
constexpr engine::Vec2 dealerSweepPoint{-400, 150};
constexpr engine::Vec2 seatSweepPoint{-400, 70};
constexpr engine::Vec2 discardPoint{-431, 220};
/// A swept card leans as it slides onto the pile.
constexpr engine::Vec2 sweepSkew{14, 0};

int faceOfUnits(std::int64_t units) {
    for (size_t face = 0; face < std::size(faceUnits); ++face) {
        if (faceUnits[face] == units)
            return static_cast<int>(face) + 1;
    }
    return 1;
}

} // namespace

DealerCoinController* NewThreeCardPokerController::getCoin(int face) {
    for (DealerCoinController* chip : chipPool_) {
        if (!chip->getCoinActive()) {
            chip->setIndex(face);
            return chip;
        }
    }
    engine::Node* view = ui::buildCopy(this, "coin");
    view->setVisible(false);
    gameCenter()->addChild(view);
    auto* chip = ui::drive<DealerCoinController>(this, view);
    chip->setIndex(face);
    chip->setCoinActive(false);
    chipPool_.push_back(chip);
    return chip;
}

void NewThreeCardPokerController::clearStack(int seat, int key) {
    auto& stack = chipStacks_[static_cast<size_t>(seat)][static_cast<size_t>(key)];
    for (DealerCoinController* chip : stack) {
        chip->setCoinActive(false);
        un_link_node(chip->getView());
    }
    stack.clear();
}

void NewThreeCardPokerController::transformCoin(int seat, int key, std::int64_t amount) {
    if (!isSeat(seat) || key < 0 || key >= keyCount)
        return;
    clearStack(seat, key);
    auto& stack = chipStacks_[static_cast<size_t>(seat)][static_cast<size_t>(key)];
    for (const std::int64_t units : banker::splitChips(amount, betUnit_, faceUnits, mostChips)) {
        DealerCoinController* chip = getCoin(faceOfUnits(units));
        chip->setCoinActive(true);
        link_node(chip->getView(), seat, key, atOnce);
        stack.push_back(chip);
    }
}

void NewThreeCardPokerController::betArrived(int seat, const Reply& reply) {
    int slot = anteKey;
    std::int64_t total = 0;
    if (reply.containsKey(key::__MONEY_BET_PAIRMORE__) && reply.getLong(key::__MONEY_BET_PAIRMORE__) > 0) {
        slot = pairPlusKey;
        total = reply.getLong(key::__TOTAL_MONEY_BET_PAIRMORE__);
        showBetLabel(seat, 0, total, true);
    } else if (reply.containsKey(key::__MONEY_BET_ANTE__) && reply.getLong(key::__MONEY_BET_ANTE__) > 0) {
        total = reply.getLong(key::__TOTAL_MONEY_BET_ANTE__);
        showBetLabel(seat, 1, total);
    }
    DealerCoinController* chip = getCoin(faceOfUnits(betUnit_ > 0 ? total / betUnit_ : 0));
    link_node(chip->getView(), seat, playKey, atOnce);
    un_link_node(chip->getView());
    chip->setCoinActive(true);
    chipStacks_[static_cast<size_t>(seat)][static_cast<size_t>(slot)].push_back(chip);
    link_node(chip->getView(), seat, slot, false, {}, betFlightSeconds,
              [this, seat, slot, total] { transformCoin(seat, slot, total); });
}

// The deal

std::vector<NewThreeCardPokerController::DealtHand>
NewThreeCardPokerController::dealingOrder(std::vector<DealtHand> hands) const {
    const auto place = [this](const DealtHand& hand) {
        return (hand.seat - viewSeat_ + seatCount) % seatCount;
    };
    if (hands.empty() || hands.size() > seatCount)
        return {};
    std::ranges::stable_sort(hands, [&](const DealtHand& a, const DealtHand& b) {
        // The place at the right of the bottom is dealt first, the others from the bottom round.
        const auto order = [&](const DealtHand& hand) { return place(hand) == 2 ? -1 : place(hand); };
        return order(a) < order(b);
    });
    if (hands.size() == seatCount && place(hands.front()) != 2)
        return {};
    return hands;
}

void NewThreeCardPokerController::dealCards(const std::vector<DealtHand>& hands, int turn, float seconds) {
    engine::Node* marker = ui::find(this, "card_effect");
    marker->stopAllActions();
    marker->setPosition(cardEffectOrigin_);
    std::vector<engine::Action> steps;
    for (size_t c = 0; c < threecard::handSize; ++c) {
        for (const DealtHand& hand : hands) {
            steps.push_back(act::moveTo(markerSeconds, cardEffectOrigin_ - markerNudge));
            steps.push_back(
                act::call([this, seat = hand.seat, card = hand.cards[c]] { dealOne(seat, card); }));
            steps.push_back(act::moveTo(markerSeconds, cardEffectOrigin_));
        }
    }
    // The deal takes its real time off the play time, and no more.
    const float left = seconds - dealtCardSeconds * static_cast<float>(hands.size() * threecard::handSize);
    steps.push_back(act::call([this, hands, turn, left] { showDealtTurn(hands, turn, left); }));
    marker->runAction(act::sequence(std::move(steps)));
}

void NewThreeCardPokerController::dealOne(int seat, int card) {
    tableCards_.push_back(card);
    dealFromDeck(seat, card);
}

void NewThreeCardPokerController::dealFromDeck(int id, int card) {
    CardController* shown = cards_[static_cast<size_t>(card)];
    engine::Node* view = shown->getView();
    view->stopAllActions();
    view->setRotation(0);
    view->setSkew({});
    shown->setDownFlop(true);
    view->setVisible(true);
    link_node(view, deckId, deckKey, atOnce);
    un_link_node(view);
    media_cache::play("CHIA_BAI");
    move_card(card, id, cardsKey, false, {}, cardFlightSeconds, [shown] { shown->setDownFlop(false); });
}

void NewThreeCardPokerController::showDealtTurn(const std::vector<DealtHand>& hands, int turn,
                                                float seconds) {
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
    engine::Node* marker = ui::find(this, "card_effect");
    marker->stopAllActions();
    marker->setPosition(cardEffectOrigin_);
    std::vector<engine::Action> steps;
    for (const int card : dealerCards_) {
        steps.push_back(act::moveTo(markerSeconds, cardEffectOrigin_ - markerNudge));
        steps.push_back(act::call([this, card] { dealFromDeck(dealerId, card); }));
        steps.push_back(act::moveTo(markerSeconds, cardEffectOrigin_));
    }
    steps.push_back(act::call([this, handType, qualify] {
        showRank(dealerId,
                 qualify ? threecard::getRankCards(dealerCards_, handType) : "Dealer Doesn't Qualify");
    }));
    steps.push_back(act::delay(resultsPause));
    for (const connection_object& result : results) {
        const int seat = result.intOr(key::__SEAT__, -1);
        if (!checkSeat(seat))
            continue;
        const auto amount = [&](const char* name) {
            return result.containsKey(name) ? result.getLong(name) : 0;
        };
        const std::int64_t antePlay = amount(key::__MONEY_WIN_ANTE_PLAY__);
        const std::int64_t pairPlus = amount(key::__MONEY_WIN_PAIRMORE__);
        const std::int64_t bonus = amount(key::__MONEY_WIN_BONUS_ANTE__);
        const std::int64_t total = amount(key::__TOTAL_MONEY_WIN__);
        const std::int64_t money = amount(key::__MONEY__);
        steps.push_back(act::call(
            [=, this] { showMoneyWinUer(seat, antePlay, pairPlus, bonus, total, money, qualify); }));
        steps.push_back(act::delay(seatPause));
    }
    marker->runAction(act::sequence(std::move(steps)));
}

void NewThreeCardPokerController::payChips(int seat, int fromKey, int toKey,
                                           std::vector<DealerCoinController*>& won) {
    for (const DealerCoinController* staked :
         chipStacks_[static_cast<size_t>(seat)][static_cast<size_t>(fromKey)]) {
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
    auto& stacks = chipStacks_[static_cast<size_t>(seat)];
    std::vector<DealerCoinController*> won;
    std::vector<DealerCoinController*> lost;
    // The stacks' chips leave their lists now, so that none is taken for another while it flies.
    const auto take = [&](int key, std::vector<DealerCoinController*>& into) {
        auto& stack = stacks[static_cast<size_t>(key)];
        into.insert(into.end(), stack.begin(), stack.end());
        stack.clear();
    };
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
    if (winBonus > 0) {
        transformCoin(seat, bonusKey, winBonus);
        take(bonusKey, won);
    }
    if (!won.empty() || !lost.empty())
        media_cache::play("MOVE_CHIPS");

    const PlayerController* player = playerAt(seat);
    const engine::Vec2 p = player ? player->getView()->position() : engine::Vec2{};
    const auto fly = [this](const std::vector<DealerCoinController*>& chips, engine::Vec2 to, float seconds) {
        for (size_t i = 0; i < chips.size(); ++i) {
            DealerCoinController* chip = chips[i];
            un_link_node(chip->getView());
            chip->getView()->stopAllActions();
            chip->getView()->runAction(
                act::sequence({act::moveTo(seconds, to + engine::Vec2{0, chipStep * static_cast<float>(i)}),
                               act::call([chip] { chip->setCoinActive(false); })}));
        }
    };
    engine::Node* win = winLabels_[static_cast<size_t>(seat)];
    std::vector<engine::Action> steps{act::delay(lossDelay),
                                      act::call([=] { fly(lost, lossPoint, lossFlightSeconds); }),
                                      act::delay(winDelay), act::call([=, this] {
                                          for (const auto& labels : betLabels_) {
                                              for (engine::Node* label : labels)
                                                  label->setVisible(false);
                                          }
                                          fly(won, p, winFlightSeconds);
                                      }),
                                      act::delay(labelDelay)};
    if (totalWin >= 1) {
        steps.push_back(act::call([this, win, p, totalWin, seat, money] {
            win->setPosition(p);
            ui::setText(win, "label", "+" + app_utils::getSplitMoney2(totalWin));
            win->setScale(0);
            win->setVisible(true);
            win->runAction(
                act::sequence({act::scaleTo(0.2f, 0.45f), act::scaleTo(0.2f, 0.4f), act::scaleTo(0.3f, 0.45f),
                               act::scaleTo(0.3f, 0.4f), act::delay(1), act::moveBy(0.2f, {0, -35}),
                               act::hide(), act::call([this, seat, money] {
                                   if (get_player_info_at(seat))
                                       setPlayerMoney(seat, money);
                               })}));
        }));
    } else if (get_player_info_at(seat)) {
        setPlayerMoney(seat, money);
    }
    ui::find(this, "card_effect")->runAction(act::sequence(std::move(steps)));
}

// The sweep before the next match

void NewThreeCardPokerController::sweepCard(int card, engine::Vec2 firstStop) {
    if (!threecard::isCard(card))
        return;
    CardController* shown = cards_[static_cast<size_t>(card)];
    engine::Node* view = shown->getView();
    un_link_node(view);
    view->stopAllActions();
    view->runAction(act::together(
        {act::sequence({act::scaleTo(0.12f, 0, 0.8f), act::call([shown] { shown->setDownFlop(true); }),
                        act::scaleTo(0.12f, 0.8f), act::moveTo(0.3f, firstStop), act::delay(0.3f),
                        act::moveTo(0.3f, discardPoint), act::call([view] { view->setSkew({}); }),
                        act::hide()}),
         act::sequence({act::delay(0.24f), act::scaleTo(0.3f, 0.7f, 0.4f)}),
         act::sequence({act::rotateTo(0.54f, 0), act::skewTo(0.3f, sweepSkew)})}));
}

void NewThreeCardPokerController::clearTable() {
    actionState_ = idle;
    for (engine::Node* label : rankLabels_)
        label->setVisible(false);
    for (const int card : dealerCards_)
        sweepCard(card, dealerSweepPoint);
    for (const int card : tableCards_)
        sweepCard(card, seatSweepPoint);
    for (int seat = 0; seat < seatCount; ++seat) {
        for (int key = 0; key < keyCount; ++key)
            clearStack(seat, key);
        if (PlayerController* player = playerAt(seat)) {
            player->getView()->unschedule("play_name");
            player->setName(seatNicks_[static_cast<size_t>(seat)]);
            player->getView()->setOpacity(255);
        }
    }
    for (const auto& labels : betLabels_) {
        for (engine::Node* label : labels)
            label->setVisible(false);
    }
    if (seated())
        fadeOut("bottom_control_play");
}
