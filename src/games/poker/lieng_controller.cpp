/*
 * Runs the three-card game Liêng on top of BettingTable by supplying its variant settings and
 * overriding the steps where the game differs. A deal stores the own cards, type and points,
 * starts the hint timer and sends cards from the deck to the seats; the own hand turns once its
 * first card has arrived. At the end the base reads the results through readWinningHand, and the
 * banner names the hand of winnerSeat_ alone. cardType_, points_ and winnerSeat_ are cleared by
 * resetMatch.
 */
#include "games/poker/lieng_controller.h"

#include "app/app_utils.h"
#include "app/game_type.h"
#include "app/media_cache.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/log.h"
#include "table/betting_model.h"
#include "table/betting_widgets.h"
#include "table/card_controller.h"
#include "ui/view.h"

#include <fmt/core.h>

using namespace poker_namespace;
using common_game_card::noSeat;
using common_point::gliding;
namespace act = engine::act;
namespace key = extparamskey;

namespace {

constexpr float dealInterval = 0.3f;
constexpr float nextCardLater = 0.1f;
constexpr float ownCardSeconds = 0.15f;
constexpr float turnHalfSeconds = 0.2f;
constexpr float turnInterval = 0.3f;
/// The hint waits for the deal: half a second and five steps of 0.15.
constexpr float hintDelay = 0.5f + 5 * 0.15f;
constexpr float revealAtPotStep = 1.5f;

// With boxesAfterOwnBet false, afterOwnBet(true) leaves the boxes alone; with showsByChoice false,
// the hands in the results are shown and __MONEY_FINISH__ decides who won.
BettingTable::Variant liengVariant() {
    return {.game = &game_model::GameType::__LIENG__,
            .screenName = "play_lieng_screen",
            .layout = "xml/game/lieng/liengScene.xml",
            .strings = "config/lieng.plist",
            .seats = LiengController::MAX_USERS,
            .handSize = 3,
            .betChipSeconds = 0.25f,
            .relaySeconds = 0.25f,
            .bouncingBoards = false,
            .exchangeShortBy = 0,
            .everyTurnSounds = false,
            .boxesAfterOwnBet = false,
            .sendsAutoSeat = true,
            .potCancelsRelays = false,
            .rebuildsLabels = false,
            .foldGathering = BettingTable::FoldGathering::stoppedAndFlying,
            .leaverCardsHideEach = true,
            .showsByChoice = false};
}

} // namespace

LiengController* LiengController::create() {
    return engine::createAndInit<LiengController>();
}

LiengController::LiengController() : BettingTable(liengVariant()) {}

void LiengController::bindReplies() {
    BettingTable::bindReplies();
    command_handlers.add(cmd::__INIT_BET__, [this](const Reply& reply) { ante(reply); });
    // Liêng names the hand with the deal, and leaves the table as it is until it is reset.
    command_handlers.add(cmd::__CARD_HINT__, [](const Reply&) {});
    command_handlers.add(cmd::__NEW_MATCH__, [](const Reply&) {});
    // Calls resetMatch alone, without the changes to buttons and boxes that on_reset_match makes.
    command_handlers.add(cmd::__RESET_MATCH__, [this](const Reply&) { resetMatch(); });
}

// The deal is played for watchers too, whose card list is empty. A list that is too short is
// logged, and the cards still fly while ownCards_ keeps its former values.
void LiengController::on_deal_card(const Reply& reply) {
    const auto cards = reply.getIntArray(key::__CARDS__);
    if (std::ssize(*cards) >= variant_.handSize) {
        ownCards_.assign(cards->begin(), cards->begin() + variant_.handSize);
        cardType_ = reply.intOr(key::__CARD_TYPE__, 0);
        points_ = reply.intOr(key::__POINTS__, 0);
        hintDelay_ = hintDelay;
        hintPending_ = true;
    } else if (!cards->empty()) {
        engine::log::warning("A deal of {} cards for a hand of {}", cards->size(), variant_.handSize);
    }
    dealCard();
    if (!seatedAndPlaying_)
        setDisableControlButton();
}

void LiengController::dealCard() {
    // From a clear felt: a card taken from its place while others are dealt would shift the ones behind it.
    for (const auto& hand : data_.cards)
        hand.forEachMade([this](CardController* card) { un_link_node(card->getView()); });
    // Each occupied seat starts 0.3 seconds after the one before, and its cards follow 0.1 apart:
    // the third card of the third occupied seat starts at 0.6 + 0.2 = 0.8 seconds. Empty seats
    // take no time.
    float at = 0;
    for (int seat = 0; seat < MAX_USERS; ++seat) {
        PlayerPokerController* widget = seatWidget(seat);
        if (!widget)
            continue;
        widget->playState = game_model::__PLAYING__;
        const bool own = isOwnSeat(seat) && seatedAndPlaying_;
        for (int card = 0; card < variant_.handSize; ++card) {
            engine::Node* view = cardOnDeck(seat, card)->getView();
            const engine::Action leading = shownAfter(at + nextCardLater * static_cast<float>(card));
            if (!own) {
                link_node(view, seat, _deal_card, gliding, leading);
            } else if (card == 0) {
                // The first own card alone carries the callback, as one call of turnOwnCards turns
                // the whole hand.
                link_node(view, seat, _card_win, gliding, leading, ownCardSeconds,
                          [this, seat] { turnOwnCards(seat); });
            } else {
                link_node(view, seat, _card_win, gliding, leading);
            }
        }
        at += dealInterval;
    }
    media_cache::play("CHIA_BAI");
}

void LiengController::turnOwnCards(int seat) {
    if (ownCards_[0] > game_model::Card::hidden)
        return;
    const auto points = get_map_points(seat, _card_win);
    // The cards must return to the scale of their place after the turn; 1 serves when the seat has
    // no such place.
    const float scale = points->empty() ? 1 : points->front().scale;
    for (int k = 0; k < variant_.handSize; ++k) {
        CardController* card = handCard(seat, k);
        const int value = shownCard(ownCards_[k]);
        // The three cards narrow together in 0.2 seconds, then wait 0, 0.3 and 0.6 seconds at zero
        // width, so they open one after another, at 0.2, 0.5 and 0.8. The value changes while the
        // card has no width, so the swap is not seen. It is copied into the callback, which runs
        // after this loop has ended.
        card->getView()->runAction(
            act::sequence({act::scaleTo(turnHalfSeconds, 0, scale),
                           act::delay(turnInterval * static_cast<float>(k)), act::call([card, value] {
                               card->setValue(value);
                               card->setDownFlop(false);
                           }),
                           act::scaleTo(turnHalfSeconds, scale, scale)}));
    }
}

void LiengController::on_finish_match(const Reply& reply) {
    // The base reads the winners and sets their timers; winnerSeat_ is filled in the same call,
    // before those timers can run out and the banner needs it.
    BettingTable::on_finish_match(reply);
    winnerSeat_ = reply.intOr(key::__WINNER_ID__, noSeat);
}

void LiengController::readWinningHand(Winner& winner, const Reply& result) const {
    winner.handType = result.intOr(key::__CARD_TYPE__, 0);
    winner.points = result.intOr(key::__TOTAL_POINTS__, 0);
}

std::int64_t LiengController::bettorMoney(const Reply& reply) const {
    return reply.getMoney(key::__PLAYER_MONEY__);
}

// Equal to the 1.5 seconds of the pot step that on_finish_match sets, so both timers start with
// the same length.
float LiengController::revealSeconds() const {
    return revealAtPotStep;
}

void LiengController::revealHands() {
    hintLabel_->getView()->setVisible(false);
    BettingTable::revealHands();
}

// points matters for _POINT alone. A type other than these four gives an empty text, which
// updateCardHint does not write to the label.
std::string LiengController::handText(int cardType, int points) const {
    switch (cardType) {
    case _SAP:
        return getString("SAP");
    case _LIENG:
        return getString("LIENG");
    case _ANH:
        return getString("ANH");
    case _POINT:
        return fmt::format(" {} {} ", points, getString("POINT"));
    default:
        return "";
    }
}

// More than one seat may have won money, but the hand is named just for winnerSeat_. A seat
// without a player record gives an empty name.
std::string LiengController::winnerBanner(const Winner& winner) const {
    const auto slot = get_player_info_at(winner.seat);
    std::string banner = (slot ? *slot->record->getString(key::__NICK__) : "") + " : " +
                         app_utils::checkDisplayMoney(winner.moneyWin);
    if (winner.seat == winnerSeat_)
        banner += " : " + winnerHand(winner);
    return banner;
}

std::string LiengController::winnerHand(const Winner& winner) const {
    return handText(winner.handType, winner.points);
}

void LiengController::endWinner(const Winner& winner) {
    hintLabel_->getView()->setVisible(false);
    BettingTable::endWinner(winner);
}

void LiengController::updateCardHint(float dt) {
    if (!hintPending_)
        return;
    if (hintDelay_ > 0) {
        hintDelay_ -= dt;
        return;
    }
    hintDelay_ = 0;
    hintPending_ = false;
    if (const std::string text = handText(cardType_, points_); !text.empty())
        hintLabel_->setText(text);
    hintLabel_->getView()->setVisible(true);
}

void LiengController::resetMatch() {
    BettingTable::resetMatch();
    cardType_ = points_ = 0;
    winnerSeat_ = noSeat;
}
