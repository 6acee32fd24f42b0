// The deal, the squeeze of the own cards, the open button, and the opening of a seat's hand.
#include "games/phom_maubinh_bacay/bacay_controller.h"

#include "app/media_cache.h"
#include "games/phom_maubinh_bacay/rules/bacay_points.h"
#include "net/cmd.h"
#include "net/extparamskey.h"
#include "net/requests.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/log.h"
#include "platform/engine/widgets/widget.h"
#include "table/betting_model.h"
#include "table/betting_widgets.h"
#include "table/card_controller.h"
#include "table/clock_waiting_controller.h"
#include "ui/view.h"

#include <fmt/core.h>

using namespace bacay_namespace;
using common_game_card::noSeat;
using common_point::atOnce;
using common_point::byDistance;
using common_point::gliding;
namespace act = engine::act;
namespace key = extparamskey;

namespace {

constexpr float dealSeconds = 0.2f;
constexpr float dealInterval = 0.12f;
constexpr float ownDealInterval = 0.15f;
constexpr float dealSoundGap = 0.2f;
constexpr float flipInterval = 0.1f;
constexpr float flipSeconds = 0.12f;
constexpr int deckSize = 52;

// Gives the point that belongs to the touch's phase. A cancelled touch has none, so the caller
// must test the result.
std::optional<engine::Vec2> currentPoint(const engine::Widget* sender, engine::TouchPhase phase) {
    switch (phase) {
    case engine::TouchPhase::Began:
        return sender->touchBeganPosition();
    case engine::TouchPhase::Moved:
        return sender->touchMovePosition();
    case engine::TouchPhase::Ended:
        return sender->touchEndPosition();
    default:
        return std::nullopt;
    }
}

} // namespace

// Gives a hand only if it has exactly handSize cards, each from 0 to 51. One bad card drops the
// whole hand, so callers never get part of one.
std::optional<BacayController::Hand> BacayController::readHand(const Reply& reply) const {
    if (!reply.containsKey(key::__CARDS__)) {
        engine::log::warning("A hand without \"cards\"");
        return std::nullopt;
    }
    const auto cards = reply.getIntArray(key::__CARDS__);
    if (cards->size() != handSize) {
        engine::log::warning("Dropped a hand of {} cards", cards->size());
        return std::nullopt;
    }
    Hand hand{};
    for (size_t i = 0; i < handSize; ++i) {
        if ((*cards)[i] < 0 || (*cards)[i] >= deckSize) {
            engine::log::warning("Dropped a hand with card {}", (*cards)[i]);
            return std::nullopt;
        }
        hand[i] = (*cards)[i];
    }
    return hand;
}

// The special hand is tested first and shows its name alone, whatever number was passed as points.
std::string BacayController::pointsText(const Hand& cards, int points) const {
    if (bacay_rules::checkSap(cards))
        return getString("SAP");
    return fmt::format("{} {}", points, getString("POINT"));
}

void BacayController::on_deal_card(const Reply& reply) {
    // The division drops part seconds: 20500 gives 20. Without the key the length is 0 and
    // updateTimeBoard draws nothing.
    show_card_time = static_cast<float>(reply.intOr(key::__TIME_SHOW_CARD__, 0) / 1000);
    showRaiseBoard(false);
    // Only a player in the match has cards to read here. They are stored before dealCard, whose
    // last own card turns the hand up from own_cards.
    if (seatedAndPlaying()) {
        if (const auto hand = readHand(reply))
            own_cards = *hand;
    }
    dealCard();
    showTimeBoard(true, 1);
}

// Sends the hidden cards from the centre to each seat in play, all seats at once. on_table_info
// also calls it, for a match whose cards are already out, so the waiting clock and its text are
// cleared here too.
void BacayController::dealCard() {
    cards_dealt = true;
    squeeze_step = 0;
    wait_clock->stopCounting();
    begin_text->stopAllActions();
    begin_text->setVisible(false);
    for (int seat = 0; seat < seatCount; ++seat) {
        if (playerAt(seat))
            cards_opened[seat] = false;
    }
    // Every card starts from the centre's deal point, wherever its view was left before.
    const common_point::play_point start = get_map_points(centreId, _deal_card)->front();
    for (int seat = 0; seat < seatCount; ++seat) {
        const PlayerPokerController* widget = seatWidget(seat);
        if (!widget || widget->playState != game_model::__PLAYING__)
            continue;
        const bool own = isOwnSeat(seat);
        const std::vector<CardController*>& cards = table_data.seat_cards[seat];
        // All three leave their old points before any is linked again, so that each finds its own
        // place.
        for (CardController* card : cards)
            un_link_node(card->getView());
        for (size_t i = 0; i < cards.size(); ++i) {
            CardController* card = cards[i];
            card->setDownFlop(true);
            card->setHightlight(true);
            engine::Node* view = card->getView();
            view->setVisible(true);
            const float index = static_cast<float>(i);
            if (!own) {
                // Cards of another seat leave 0.12 seconds apart, at 0, 0.12 and 0.24, and stay
                // face down.
                link_node_with_start(view, seat, _deal_card, start, act::delay(index * dealInterval),
                                     dealSeconds);
                continue;
            }
            // The own hand turns up when its last card has come.
            const auto arrived = i + 1 < cards.size() ? Callback{} : [this] {
                // Runs on landing and reads own_cards and the own seat at that moment, not as they
                // were when the deal began.
                for (size_t c = 0; c < handSize; ++c) {
                    table_data.seat_cards[ownSeat()][c]->setValue(own_cards[c]);
                    table_data.seat_cards[ownSeat()][c]->setDownFlop(false);
                }
            };
            // Own cards leave at 0, 0.15 and 0.3 seconds, so the last lands and the hand turns up
            // after 0.5.
            link_node_with_start(view, seat, _card_player, start, act::delay(index * ownDealInterval),
                                 dealSeconds, arrived);
        }
    }
    getView()->runAction(
        act::sequence({act::call([] { media_cache::play("CHIA_BAI"); }), act::delay(dealSoundGap),
                       act::call([] { media_cache::play("CHIA_BAI"); })}));
    if (seatedAndPlaying()) {
        lightButton(open_card_button, true);
        lightButton(bet_button, false);
    }
}

// Tells whether a point of the scene lies on the own hand's middle card, judged by its place in
// the point map and not by where the view is now, so a card being dragged does not move the spot.
// A card 100 wide at scale 0.5 reaches 25 to either side, edges included.
bool BacayController::onSquezeSpot(engine::Vec2 scenePoint) {
    const auto& points = *get_map_points(ownSeat(), _card_player);
    if (points.size() < 2)
        return false;
    const engine::Node* card = table_data.seat_cards[ownSeat()][1]->getView();
    const engine::Vec2 at = game_center->fromScene(scenePoint);
    // The absolute scale keeps the size positive for a mirrored card.
    const float width = card->width() * std::abs(card->scaleX());
    const float height = card->height() * std::abs(card->scaleY());
    return std::abs(at.x - points[1].x) <= width / 2 && std::abs(at.y - points[1].y) <= height / 2;
}

// Squeezes the own hand open by dragging. A touch that begins on the spot sets dragging, later
// phases move the card, and the end of the touch calls finishSqueeze. It stops working once the
// seat counts as opened, by the squeeze or by the button.
void BacayController::dragCard(engine::Widget* sender, engine::TouchPhase phase) {
    if (!cards_dealt || !seatedAndPlaying() || cards_opened[ownSeat()])
        return;
    const std::vector<CardController*>& cards = table_data.seat_cards[ownSeat()];
    // Step 0 drags the card at index 2, step 1 the one at index 1. The step goes no higher,
    // because finishing step 1 opens the seat.
    engine::Node* dragged = cards[2 - squeeze_step]->getView();
    // The flag is cleared and its old value tested in one go, so a cancelled touch that never
    // dragged leaves the card alone.
    if (phase == engine::TouchPhase::Cancelled) {
        // Nothing is squeezed: the card goes back on the stack.
        if (std::exchange(dragging, false))
            force_attched_node_to_point(dragged, gliding);
        return;
    }
    if (const auto point = currentPoint(sender, phase); point && dragging)
        dragged->setPosition(game_center->fromScene(*point));
    // The test takes the point where the touch began, so the finger may leave the spot during the
    // drag without breaking it off.
    if (!onSquezeSpot(sender->touchBeganPosition()))
        return;
    if (!dragging) {
        dragging = true;
        showTimeBoard(false, 1);
    }
    // No distance is required: a touch that begins and ends on the spot finishes the step as well.
    if (phase == engine::TouchPhase::Ended)
        finishSqueeze();
}

// The first call opens one card and takes away the front chip and the bet label. The second opens
// the other two and shows the points. Nothing is sent to the room here, unlike in openCardClick.
void BacayController::finishSqueeze() {
    const int seat = ownSeat();
    const std::vector<CardController*>& cards = table_data.seat_cards[seat];
    if (squeeze_step == 0) {
        link_node(cards[2]->getView(), seat, _card_open, gliding);
        table_data.coin_stacks[seat].front()->getView()->setVisible(false);
        table_data.bet_labels[seat]->getView()->setVisible(false);
        squeeze_step = 1;
    } else {
        // From here dragCard, openCardClick and on_show_cards all leave this seat alone.
        cards_opened[seat] = true;
        for (int i : {0, 1})
            link_node(cards[i]->getView(), seat, _card_open, gliding);
        LabelController* label = table_data.point_labels[seat];
        label->setText(pointsText(own_cards, bacay_rules::points(own_cards)));
        label->getView()->setVisible(true);
        link_node(label->getView(), seat, _point_open_card, atOnce);
    }
    dragging = false;
}

void BacayController::openCardClick(engine::Widget*, engine::TouchPhase phase) {
    if (phase != engine::TouchPhase::Ended || !cards_dealt || !seatedAndPlaying() || cards_opened[ownSeat()])
        return;
    // The hand opens at once, without waiting for the room. openCard marks the seat as opened, so
    // a "show_cards" that comes back for it is ignored by on_show_cards.
    openCard(own_cards, ownSeat(), bacay_rules::points(own_cards));
    net::sendToRoom(this, cmd::__GAME__, cmd::__SHOW_CARDS__, {{key::__SEAT__, ownSeat()}});
    setVisibleAllButton();
}

// Opens another player's hand with the total that the room sends, 0 if it is missing; the own
// hand's points are worked out from the rules instead.
void BacayController::on_show_cards(const Reply& reply) {
    const int seat = reply.intOr(key::__SEAT__, noSeat);
    if (!checkPlayer(seat, "show_cards") || cards_opened[seat])
        return;
    if (const auto hand = readHand(reply))
        openCard(*hand, seat, reply.intOr(key::__TOTAL_POINTS__, 0));
}

void BacayController::openCard(const Hand& cards, int seat, int points) {
    cards_opened[seat] = true;
    media_cache::play("NEW_CARD");
    // The scale of the seat's deal place is what each flip returns to. The height keeps it
    // throughout, and only the width goes to zero and back.
    const float scale = get_map_points(seat, _deal_card)->front().scale;
    const std::vector<CardController*>& views = table_data.seat_cards[seat];
    // All leave first, so that each comes back to its own place.
    for (CardController* card : views)
        un_link_node(card->getView());
    for (size_t i = 0; i < views.size(); ++i) {
        CardController* card = views[i];
        engine::Node* view = card->getView();
        view->setVisible(true);
        // The value is set before the flip turns the face up. initPools gives each seat handSize
        // cards, so the index fits both lists.
        card->setValue(cards[i]);
        // The card narrows to nothing in 0.12 seconds, turns its face while it has no width, and
        // widens again. The last card waits 0.2 seconds, so its flip is over 0.44 seconds after it
        // starts.
        const auto flip = [card, view, scale, delay = static_cast<float>(i) * flipInterval] {
            view->runAction(act::sequence({act::delay(delay), act::scaleTo(flipSeconds, 0, scale),
                                           act::call([card] { card->setDownFlop(false); }),
                                           act::scaleTo(flipSeconds, scale, scale)}));
        };
        link_node(view, seat, _deal_card, gliding, {}, byDistance, flip);
    }
    table_data.bet_labels[seat]->getView()->setVisible(false);
    for (CoinController* chip : table_data.coin_stacks[seat])
        chip->getView()->setVisible(false);
    LabelController* label = table_data.point_labels[seat];
    label->setText(pointsText(cards, points));
    label->getView()->setVisible(true);
    link_node(label->getView(), seat, _lbPoint, atOnce);
}
