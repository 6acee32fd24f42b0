// The end of a Mậu binh match: the branches compared one by one with their chi, money and results, the
// special hands, the ace bonus, the sweeps and the balances; or the end of a match that one player was left
// in.
#include "games/phom_maubinh_bacay/new_maubinh_controller.h"

#include "app/media_cache.h"
#include "games/phom_maubinh_bacay/maubinh/clock_controller.h"
#include "games/phom_maubinh_bacay/maubinh/finish_match_model.h"
#include "games/phom_maubinh_bacay/maubinh/finish_timeline.h"
#include "games/phom_maubinh_bacay/maubinh/scheduler_controller.h"
#include "net/extparamskey.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/log.h"
#include "table/card_controller.h"
#include "table/common_effect_controller.h"
#include "table/player_controller.h"
#include "ui/view.h"

#include <algorithm>

using namespace maubinh;
using common_point::atOnce;
using common_point::gliding;
namespace act = engine::act;
namespace key = extparamskey;

namespace {

constexpr const char* effectsAtlas = "pack/effects.plist";
constexpr float cardSeconds = 0.2f;
/// How long a branch's captions, money and result stand.
constexpr float branchShown = 4;

// The money that pops up: it rises from below while it fades in and grows.
constexpr float popRise = 60;
// Used twice by popNumber, once for the unseen drop and once for the rise, so a number is fully
// out 0.4 s after it starts.
constexpr float popStep = 0.2f;
constexpr float popScale = 1.6f;
constexpr float popFade = 0.5f;
// A result stamped over a seat.
constexpr float stampFrom = 3;
constexpr float stampTo = 1.4f;
constexpr float stampSeconds = 0.5f;
constexpr float stampFade = 0.2f;
// A branch's result grows out of nothing.
constexpr float branchStampSeconds = 0.4f;
// With the 0.4 s of growth and the 0.5 s of fading a branch's result lasts 3.9 s, just inside the
// 4 s of branchShown.
constexpr float branchStampStays = 3;
constexpr float branchStampFade = 0.5f;
// A sweep is stamped a moment before the seat's result, which waits for it.
constexpr float sweepSeconds = 0.2f;
constexpr float sweepStays = 1.2f;
constexpr float sweepFade = 0.5f;
// Must stay longer than the whole sweep, which takes 0.2 + 1.2 + 0.5 = 1.9 s, or the seat's result
// would be stamped over it at the same point.
constexpr float sweepDelay = 2;
// A special hand falls onto its seat.
constexpr float specialFrom = 4;
constexpr float specialWait = 0.5f;
constexpr float specialFadeIn = 0.1f;
constexpr float specialSeconds = 0.4f;
// The light behind a winner turns once a second.
constexpr float lightScale = 1.4f;
constexpr float lightTurn = 360;
// The aces of a bonus rise above the other cards and grow.
constexpr int aceRaise = 100;
constexpr float aceGrowth = 0.4f;
constexpr float aceGrowSeconds = 0.2f;
constexpr float aceShrinkSeconds = 0.3f;

const engine::Color captionBox = engine::white;
const engine::Color captionText = engine::black;

// Decides whether a hand sits out the branch comparison. A hand marked SPECIAL_BINHLUNG counts as
// special here too, so it is turned up with the special hands and not branch by branch.
bool special(const DataFinishMatch& entry) {
    return entry.getSpecialSet() != SPECIAL_NOTHING;
}

/// The compare place of a branch: the three-card one has its own.
int compareKey(int branch) {
    return branch == BRANCH_3_INDEX ? _three_card_show_key : _five_card_show_key;
}

// The first move takes the number down by popRise, so the rise that follows ends at the point it
// was placed on. Callers set the opacity to 0 right after creating the number, otherwise that drop
// would be seen. For shown = 4 the steps take 0.2 + 0.2 + 3 + 0.5 = 3.9 s; below 1 the delay is
// held at 0 and the number still takes 0.9 s.
engine::Action popNumber(float shown) {
    return act::sequence({act::moveBy(popStep, {0, -popRise}),
                          act::together({act::fadeIn(popStep), act::scaleTo(popStep, popScale),
                                         act::moveBy(popStep, {0, popRise})}),
                          act::delay(std::max(shown - 1, 0.0f)), act::fadeOut(popFade), act::removeSelf()});
}

// Shrinks an image that the caller has set to stampFrom, going slightly past stampTo before it
// settles. Only the stay in the middle equals shown, so the whole action runs 0.7 s longer; in the
// summary the final clearing of the effects falls before its end.
engine::Action stamp(float shown) {
    return act::sequence({act::easeBackOut(act::scaleTo(stampSeconds, stampTo)), act::delay(shown),
                          act::fadeOut(stampFade), act::removeSelf()});
}

// Judged by the sign of the money alone: zero is a draw with an image of its own, not a loss.
const char* branchResult(long money) {
    return money > 0 ? "mb_thang_small.png" : money < 0 ? "mb_thua_small.png" : "mb_hoa_small.png";
}

const char* matchResult(std::int64_t money) {
    return money > 0 ? "thang_small.png" : money < 0 ? "thua_small.png" : "hoa_small.png";
}

} // namespace

// Resets the table, lays the own hand as the server reports it, then plans the whole display. The
// own cards have to lie in their play branches before doFinishMatch, because the comparison moves
// them from there and puts them back there.
void New_MauBinh_Controller::on_finish_match(const Reply& reply) {
    finishReset();
    const auto model = std::make_shared<const FinishMatchModel>(reply);
    if (seated()) {
        // The cards of the old arrangement are released and hidden while user_cards still names
        // them; after the clear below nothing here could find them again.
        for (int card : table_data.user_cards) {
            engine::Node* view = cardWithId(card)->getView();
            un_link_node(view);
            view->setVisible(false);
        }
        table_data.user_cards.clear();
        // The model may have no entry for the own seat, and at() would throw then. In that case
        // the hand stays empty and layBranches has nothing to move.
        if (model->hasSeat(ownSeat()))
            table_data.user_cards = model->getDatas().at(ownSeat()).getAllCards();
        layBranches(_card_user_play_branch_1_key, 0);
    }
    doFinishMatch(model);
}

// Everything is put on the scheduler in one go, with the start times taken from the plan. The
// steps run long after this method has returned, so each of them holds the shared model and keeps
// it alive.
void New_MauBinh_Controller::doFinishMatch(const std::shared_ptr<const FinishMatchModel>& model) {
    // Has to come before the first step is planned, since it empties the scheduler. It also drops
    // what is left of the deal, such as its sounds and card moves.
    scheduler->clearAllActions();
    // The own hand counts as special only for a player who is seated, takes part in this match and
    // has an entry in the result. A spectator gets the display without it.
    const bool ownSpecial = seated() && table_data.is_playing && model->hasSeat(ownSeat()) &&
                            special(model->getDatas().at(ownSeat()));
    const FinishTimeline plan = planFinish(*model, ownSpecial);
    if (!plan.shown)
        return;
    moveOtherPlayerToComparePosition();
    // In the special plan no branches are compared and all the hands are turned up together.
    // Otherwise the special hands are turned up on their own, the three branches follow at their
    // planned times, and the remaining hands come last.
    if (plan.special) {
        moveMainPlayerToViewPosition(plan.ownBack);
        showAllCards(model, plan.allFaceUp, true);
    } else {
        if (plan.ownToCompare)
            moveMainPlayerToComparePosition();
        moveMainPlayerToViewPosition(plan.ownBack);
        showAllCardsSpecialOnly(model, plan.specialsFaceUp);
        for (int branch = BRANCH_1_INDEX; branch <= BRANCH_3_INDEX; ++branch)
            showBranch(model, branch, plan.compare[static_cast<size_t>(branch)]);
        showAllCards(model, plan.allFaceUp, false);
    }
    showSpecialText(model, plan.specialImages);
    // showAceCards takes one second off the span it is given for the growing and shrinking of the
    // cards, so that second is added here. An aceDuration of 3 gives a span of 4 and leaves the
    // aces enlarged for 3.
    if (plan.ace)
        showAceCards(model, *plan.ace, *plan.ace + plan.aceDuration + 1);
    showSumaryMatch(model, plan.summary, plan.end);
}

// Seats without a player or without a record are left alone. The cast to maubinh_player_info is
// unchecked, so it relies on each slot of this table being of that type. The back card is hidden
// and released because from here on the hand is shown by its real cards.
void New_MauBinh_Controller::returnPlayer(int seat, int place) {
    const auto slot = get_player_info_at(seat);
    if (!slot || !slot->record)
        return;
    link_node(slot->controller->getView(), seat, place, gliding);
    slot->controller->setName(slot->record->textOr(key::__NICK__, ""));
    CardController* back = static_cast<maubinh_player_info&>(*slot).back_card;
    back->getView()->setVisible(false);
    un_link_node(back->getView());
}

// Goes through every seat, the own one included. When the plan wants the own player at the compare
// place, moveMainPlayerToComparePosition must therefore run after this one, or its move would be
// undone.
void New_MauBinh_Controller::moveOtherPlayerToComparePosition() {
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        returnPlayer(seat, _player_view_key);
}

void New_MauBinh_Controller::moveMainPlayerToComparePosition() {
    if (!seated())
        return;
    if (const auto slot = get_player_info_at(ownSeat()); slot && table_data.is_playing)
        returnPlayer(ownSeat(), _user_play_compare_key);
}

// The own seat is looked up when the step runs and not when it is planned, so a player who is no
// longer seated by then is simply skipped.
void New_MauBinh_Controller::moveMainPlayerToViewPosition(float at) {
    scheduler->schedule(at, [this] {
        if (seated())
            returnPlayer(ownSeat(), _player_view_key);
    });
}

// The card is released from its present place before it gets a new one. An own card already lies
// open on the table and starts from there; another player's card has no visible place yet and
// starts at the first point of his hand, or at a default point if none is listed.
void New_MauBinh_Controller::flyFromHand(int card, int seat, int place) {
    engine::Node* view = cardWithId(card)->getView();
    un_link_node(view);
    if (seated() && isOwnSeat(seat)) {
        move_card(card, seat, place, gliding, {}, cardSeconds);
        return;
    }
    const auto hand = get_map_points(seat, _on_hand_card_key);
    move_card_with_start(card, seat, place, hand->empty() ? common_point::play_point{} : hand->front(), {},
                         cardSeconds);
}

// The predicate is copied into the step, because the caller's function object is gone by the time
// the step runs. Hands it refuses stay as they are, which lets the special hands and the others be
// turned up at different times.
void New_MauBinh_Controller::showHands(const std::shared_ptr<const FinishMatchModel>& model, float at,
                                       const std::function<bool(const DataFinishMatch&)>& which) {
    scheduler->schedule(at, [this, model, which] {
        for (const auto& [seat, entry] : model->getDatas()) {
            if (!which(entry))
                continue;
            for (int branch = BRANCH_1_INDEX; branch <= BRANCH_3_INDEX; ++branch)
                for (int card : entry.getCardsAtBranch(branch))
                    flyFromHand(card, seat, _card_show_branch_1_key + branch);
        }
    });
}

// With all false the special hands are left out, since showAllCardsSpecialOnly has already turned
// them up earlier in the same plan.
void New_MauBinh_Controller::showAllCards(const std::shared_ptr<const FinishMatchModel>& model, float at,
                                          bool all) {
    showHands(model, at, [all](const DataFinishMatch& entry) { return all || !special(entry); });
}

void New_MauBinh_Controller::showAllCardsSpecialOnly(const std::shared_ptr<const FinishMatchModel>& model,
                                                     float at) {
    showHands(model, at, special);
}

// Plans both the showing of a branch and its clearing, comparisonLength later, so the two always
// come as a pair. Special hands take no part and get neither captions nor money here.
void New_MauBinh_Controller::showBranch(const std::shared_ptr<const FinishMatchModel>& model, int branch,
                                        float at) {
    scheduler->schedule(at, [] { media_cache::play("SO_BAI"); });
    scheduler->schedule(at, [this, model, branch] {
        for (const auto& [seat, entry] : model->getDatas()) {
            if (special(entry))
                continue;
            const bool own = seated() && isOwnSeat(seat);
            // The own cards are taken from user_cards, the arrangement that lies on the table, and
            // clearCardShowing reads the same list to put them back. Both have to use one source,
            // or a card could be left at the compare place.
            for (int card : own ? branchOf(table_data.user_cards, branch) : entry.getCardsAtBranch(branch))
                flyFromHand(card, seat, compareKey(branch));
            showMoneyChange(seat, branch, entry, branchShown);
        }
    });
    clearCardShowing(model, branch, at + comparisonLength);
}

// The own cards glide back to their play branches, while the cards of the others are released and
// hidden until their hands are turned up. Only the type captions are cleared, by their tag; the
// chi, money and result carry another tag and end by their own duration or action.
void New_MauBinh_Controller::clearCardShowing(const std::shared_ptr<const FinishMatchModel>& model,
                                              int branch, float at) {
    scheduler->schedule(at, [this, model, branch] {
        for (const auto& [seat, entry] : model->getDatas()) {
            if (special(entry))
                continue;
            if (seated() && isOwnSeat(seat)) {
                for (int card : branchOf(table_data.user_cards, branch)) {
                    un_link_node(cardWithId(card)->getView());
                    move_card(card, seat, _card_user_play_branch_1_key + branch, gliding, {}, cardSeconds);
                }
                continue;
            }
            for (int card : entry.getCardsAtBranch(branch)) {
                engine::Node* view = cardWithId(card)->getView();
                un_link_node(view);
                view->setVisible(false);
            }
        }
        effects->clearAllEffect(TAG_BRANCH_COMPARING_TYPE);
    });
}

// Shows four things for one seat and branch: the type, the chi, the money and the win, loss or
// draw. The own seat has separate places for the last three. The type caption is given no duration
// and stays until clearCardShowing removes its tag.
void New_MauBinh_Controller::showMoneyChange(int seat, int branch, const DataFinishMatch& entry,
                                             float shown) {
    const bool own = seated() && isOwnSeat(seat);
    const int typeKey = branch == BRANCH_3_INDEX ? _three_card_type_show : _five_card_type_show;
    effects->showText(maubinh::MauBinhCardHelper::checkDisplayCardHint(entry.getSpecialSet(),
                                                                       entry.getTypeAtBranch(branch), branch),
                      pointOf(seat, typeKey), alignOf(seat, typeKey), TAG_BRANCH_COMPARING_TYPE, 0);

    const int chiKey = own ? _effect_user_number_chi_key : _effect_number_chi_key;
    effects->showText(getNumberChi(entry.getNumberChiAtBranch(branch)), pointOf(seat, chiKey),
                      alignOf(seat, chiKey), captionBox, captionText, TAG_USER_BRANCH_TYPE, 0, shown);

    const long money = entry.getMoneyResultAtBranch(branch);
    const int moneyKey = own ? _effect_user_money_change_key : _effect_money_change_key;
    // Invisible at first, because popNumber begins with a move down and only then fades the number
    // in.
    effects
        ->showNumber(money, pointOf(seat, moneyKey), alignOf(seat, moneyKey), TAG_USER_BRANCH_TYPE,
                     popNumber(shown))
        ->setOpacity(0);

    const int resultKey = own ? _effect_user_result_key : _effect_result_key;
    // Starts from scale 0, so that the action makes it grow out of its point.
    effects
        ->showTextImage(
            effectsAtlas, branchResult(money), pointOf(seat, resultKey), alignOf(seat, resultKey),
            TAG_USER_BRANCH_TYPE,
            act::sequence({act::easeBackOut(act::scaleTo(branchStampSeconds, stampTo)),
                           act::delay(branchStampStays), act::fadeOut(branchStampFade), act::removeSelf()}))
        ->setScale(0);
}

// Dims the cards and lifts the aces of the winners out of them for the time of the bonus. The aces
// need 0.2 s to grow and 0.3 s to shrink around their stay, which fits into the second that is
// subtracted from the span.
void New_MauBinh_Controller::showAceCards(const std::shared_ptr<const FinishMatchModel>& model, float from,
                                          float to) {
    const float shown = to - from - 1;
    const int fee = table_data.table_fee;
    // The chi are the money divided by the fee, so without a positive fee only the chi caption is
    // dropped. The money and the raised aces are still shown.
    if (fee <= 0)
        engine::log::warning("A Mậu binh table fee of {} shows no ace bonus in chi", fee);
    scheduler->schedule(from, [this, model, shown, fee] {
        // Captured by value in the action of each ace, so the model lives until the last of them
        // has ended.
        const auto lightAll = [this, model] {
            for (const auto& [seat, entry] : model->getDatas())
                for (int card : entry.getAllCards())
                    cardWithId(card)->setHightlight(true);
        };
        // Each hand is dimmed as a whole first and its aces are lit afterwards; the other order
        // would dim the aces again.
        for (const auto& [seat, entry] : model->getDatas()) {
            for (int card : entry.getAllCards())
                cardWithId(card)->setHightlight(false);
            const int ace = entry.getMoneyAce();
            if (ace > 0) {
                for (int card : entry.getACards()) {
                    CardController* controller = cardWithId(card);
                    controller->setHightlight(true);
                    engine::Node* view = controller->getView();
                    // Order and scale are remembered before the ace is changed, and set back
                    // exactly at the end. A card at scale 0.6 grows to 1.0 and returns to 0.6.
                    // Only the horizontal scale is read, so the view is taken to be scaled evenly.
                    const int z = view->localZ();
                    const float scale = view->scaleX();
                    view->setLocalZ(z + aceRaise);
                    view->runAction(act::sequence({act::scaleTo(aceGrowSeconds, scale + aceGrowth),
                                                   act::delay(shown), act::scaleTo(aceShrinkSeconds, scale),
                                                   act::callWithNode([z, scale, lightAll](auto& node) {
                                                       node.setLocalZ(z);
                                                       node.setScale(scale);
                                                       lightAll();
                                                   })}));
                }
            }
            // A seat that neither wins nor pays for aces shows nothing. A negative amount goes on
            // and shows its chi and money, but lifts no cards.
            if (ace == 0)
                continue;
            // The division is whole: an ace amount of 2000 at a fee of 1000 gives 2 chi, and -2000
            // gives -2. The own seat uses the same places as the others here, unlike in the branch
            // comparison.
            if (fee > 0)
                effects->showText(getNumberChi(ace / fee), pointOf(seat, _effect_number_chi_key),
                                  alignOf(seat, _effect_number_chi_key), captionBox, captionText,
                                  TAG_USER_BRANCH_TYPE, 0, shown);
            effects
                ->showNumber(ace, pointOf(seat, _effect_money_change_key),
                             alignOf(seat, _effect_money_change_key), TAG_USER_BRANCH_TYPE, popNumber(shown))
                ->setOpacity(0);
        }
    });
}

// The image waits unseen at four times its size, appears after half a second and drops to stampTo,
// one second in all. The action does not remove it, so it stands until the summary clears
// TAG_EFFECT_SPECIAL. A sound is played only for the own hand.
void New_MauBinh_Controller::showSpecialText(const std::shared_ptr<const FinishMatchModel>& model, float at) {
    scheduler->schedule(at, [this, model] {
        for (const auto& [seat, entry] : model->getDatas()) {
            if (!special(entry))
                continue;
            engine::Node* image = effects->showTextImage(
                effectsAtlas, maubinh::MauBinhCardHelper::getTextureForSpecialSet(entry.getSpecialSet()),
                pointOf(seat, _effect_result_key), alignOf(seat, _effect_result_key), TAG_EFFECT_SPECIAL,
                act::sequence({act::delay(specialWait), act::fadeIn(specialFadeIn),
                               act::easeBackOut(act::scaleTo(specialSeconds, stampTo))}));
            image->setScale(specialFrom);
            image->setOpacity(0);
            if (seated() && isOwnSeat(seat))
                media_cache::play(entry.getSpecialSet() == SPECIAL_BINHLUNG ? "BINH_LUNG" : "MAU_BINH");
        }
    });
}

// The special images are cleared first, because the results use the same point on each seat. At
// the end all effects go, whatever their tag, which also takes those that would run on, such as
// the light behind a winner.
void New_MauBinh_Controller::showSumaryMatch(const std::shared_ptr<const FinishMatchModel>& model, float from,
                                             float to) {
    scheduler->schedule(from, [this, model, shown = to - from] {
        effects->clearAllEffect(TAG_EFFECT_SPECIAL);
        for (const auto& [seat, entry] : model->getDatas()) {
            // The player may have left his seat by now. His balance is then not set, but the
            // result of his entry is still shown.
            if (playerAt(seat))
                setPlayerMoney(seat, entry.getTotalMoney());
            showMoneyChangeSumary(model, seat, entry, shown);
        }
    });
    scheduler->schedule(to, [this] { effects->clearAllEffect(); });
}

// Sweeps are shown only between the local player and others, read from the two lists of his own
// entry. A spectator, or a player without an entry, sees none, and the own seat goes straight to
// its result.
void New_MauBinh_Controller::showMoneyChangeSumary(const std::shared_ptr<const FinishMatchModel>& model,
                                                   int seat, const DataFinishMatch& entry, float shown) {
    bool sweptByOwn = false;
    bool sweptOwn = false;
    if (seated() && !isOwnSeat(seat) && model->hasSeat(ownSeat())) {
        const DataFinishMatch& own = model->getDatas().at(ownSeat());
        sweptByOwn = std::ranges::count(own.getListBatSap(), seat) > 0;
        sweptOwn = std::ranges::count(own.getListBiSap(), seat) > 0;
    }
    const auto sweep = [&](const char* frame) {
        effects
            ->showTextImage(effectsAtlas, frame, pointOf(seat, _effect_result_key),
                            alignOf(seat, _effect_result_key), TAG_USER_BRANCH_TYPE,
                            act::sequence({act::scaleTo(sweepSeconds, stampTo), act::delay(sweepStays),
                                           act::fadeOut(sweepFade), act::removeSelf()}))
            ->setScale(stampFrom);
    };
    if (sweptOwn)
        sweep("mb_sup_ham_minh.png");
    if (sweptByOwn)
        sweep("mb_sap3chi_small.png");
    // After a sweep the result comes sweepDelay later and is shown that much shorter, so both
    // kinds of seat finish together. With shown = 6 it starts at 2 and gets 4. The entry is copied
    // for the delayed step.
    if (!sweptOwn && !sweptByOwn)
        return showSeatResult(seat, entry, shown);
    // The seat's result waits for the sweep.
    scheduler->schedule(
        sweepDelay, [this, model, seat, entry, shown] { showSeatResult(seat, entry, shown - sweepDelay); });
}

void New_MauBinh_Controller::showSeatResult(int seat, const DataFinishMatch& entry, float shown) {
    const std::int64_t money = entry.getMoneyChange();
    const long chi = entry.getNumberChi();
    // The chi take their sign from the money: a loss with 5 chi is passed on as -5, a win or a
    // draw as it is.
    effects->showText(getNumberChi(money < 0 ? -chi : chi), pointOf(seat, _effect_number_chi_key),
                      alignOf(seat, _effect_number_chi_key), captionBox, captionText, TAG_USER_BRANCH_TYPE, 0,
                      shown);
    effects
        ->showNumber(money, pointOf(seat, _effect_money_change_key), alignOf(seat, _effect_money_change_key),
                     TAG_USER_BRANCH_TYPE, popNumber(shown))
        ->setOpacity(0);
    // The light turns without end and never removes itself. It goes with the clearing of all
    // effects at the end of the summary.
    if (money > 0)
        effects
            ->showTextImage(effectsAtlas, "light_back.png", pointOf(seat, _effect_result_key),
                            alignOf(seat, _effect_result_key), TAG_USER_BRANCH_TYPE,
                            act::forever(act::rotateBy(1, lightTurn)))
            ->setScale(lightScale);
    // Only a loss has a sound of its own; a draw plays the same one as a win.
    if (seated() && isOwnSeat(seat))
        media_cache::play(money < 0 ? "BET" : "NHAT");
    effects
        ->showTextImage(effectsAtlas, matchResult(money), pointOf(seat, _effect_result_key),
                        alignOf(seat, _effect_result_key), TAG_USER_BRANCH_TYPE, stamp(shown))
        ->setScale(stampFrom);
}

void New_MauBinh_Controller::showSuphamPlayerLeave(const std::shared_ptr<const FinishMatchModel>& model,
                                                   float from, float to) {
    scheduler->schedule(from, [this, model] {
        for (int seat : model->getListPlayerLeave())
            if (checkSeat(seat))
                effects->showTextImage(effectsAtlas, "mb_sup_ham_minh.png", pointOf(seat, _effect_result_key),
                                       alignOf(seat, _effect_result_key), TAG_EFFECT_SUP_HAM);
    });
    scheduler->schedule(to, [this] { effects->clearAllEffect(TAG_EFFECT_SUP_HAM); });
}

// With one player left there are no branches to compare, so the reply is not read and nothing is
// planned. The players go back to their seats and the table is reset and emptied at once.
void New_MauBinh_Controller::on_finish_match_remain_one(const Reply&) {
    restorePlayers();
    finishReset();
    takeAwayAllCards();
}
