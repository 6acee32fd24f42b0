/*
 * Runs a match by the server's replies, from the countdown and the deal through turns, plays and
 * passes to the next round. A touch on a turn button only sends a request; cards leave the hand
 * when on_fight brings the accepted play. tableCards_ is the play to beat, and roundCards_ gathers
 * all plays until on_new_round or clearCards empties both.
 */
#include "games/tienlen/tienlen_table.h"

#include "app/media_cache.h"
#include "app/navigation.h"
#include "net/requests.h"
#include "platform/engine/actions/actions.h"
#include "table/card_controller.h"
#include "table/clock_waiting_controller.h"
#include "ui/view.h"

using namespace tldl_namespace;
using common_point::atOnce;
using common_point::gliding;
namespace act = engine::act;
namespace key = extparamskey;

namespace {

constexpr int countdownSeconds = 15;
constexpr float dealInterval = 0.05f;
constexpr float firstFlightSeconds = 0.05f;
constexpr float extraFlightSeconds = 0.01f;
constexpr float playSeconds = 0.05f;
/// Wraps around to an opacity of 56.
constexpr float beatenBrightness = 200;
constexpr engine::Color beatenColor{100, 100, 100};

} // namespace

void TienLenTable::on_new_match(const Reply&) {
    // A watcher has no seat of their own and keeps the view as it was turned last. Turning comes
    // first, so that clearMatch sends the widgets to the new points.
    reseating(seated() ? ownSeat() : rotatedSeat_);
    clearMatch();
    // Has to follow clearMatch, which stops the countdown.
    if (!isHost())
        showStartText();
}

void TienLenTable::on_reset_match(const Reply&) {
    clearMatch();
}

void TienLenTable::clearMatch() {
    ui::setVisible(this, "arrow", false);
    visibleAllButtonControl(false);
    stopStartText();
    stopTimers();
    clearCards();
    hideBadges();
    for (int seat = 0; seat < seatCount; ++seat)
        movePlayerToSeat(seat);
}

// Cards are lowered first, while selection_ still names the raised ones. The views are reused, and
// a card left marked as raised would be ignored by setRaised in the next match.
void TienLenTable::clearCards() {
    cardsUnTouch();
    data_.cards.forEachMade([this](CardController* card) { takeAway(card); });
    takeAwayCenterCards();
    for (Cards* cards : {&hand_, &tableCards_, &roundCards_, &suggestion_})
        cards->clear();
    pile_.clear(*this);
}

// Undoes whatever a deal, a play or dimming did to the view: link, running moves, face,
// brightness, tint and veil. Anything left would show up when the card is used again.
void TienLenTable::takeAway(CardController* card) {
    un_link_node(card->getView());
    card->getView()->stopAllActions();
    card->getView()->setVisible(false);
    card->setDownFlop(false);
    card->setBrightness(1);
    card->setHightlight(true);
    ui::find(card, "cardImage")->setColor(engine::white);
    ui::setVisible(card, "veil", false);
}

void TienLenTable::takeAwayCenterCards() {
    data_.center_cards.forEachMade([this](CardController* card) { takeAway(card); });
}

void TienLenTable::showStartText() {
    // The clock takes milliseconds, 15 * 1000, while the ticking below counts seconds: 15 sounds,
    // the first after one second.
    countdown_->startCountSorting(countdownSeconds * 1000);
    const engine::Action tick =
        act::sequence({act::delay(1), act::call([] { media_cache::play("DEM_GIO"); })});
    engine::Node* startText = ui::find(this, "begin_text");
    startText->setVisible(true);
    // The ticking runs on the text node itself, so stopStartText silences it by stopping that
    // node's actions.
    startText->runAction(act::repeat(tick, countdownSeconds));
}

void TienLenTable::stopStartText() {
    countdown_->stopCounting();
    engine::Node* startText = ui::find(this, "begin_text");
    startText->stopAllActions();
    startText->setVisible(false);
}

void TienLenTable::on_deal_card(const Reply& reply) {
    // The reply gives milliseconds, so 20000 becomes 20 seconds. It is set before giveTurn starts
    // the first ring with it.
    turnSeconds_ = static_cast<float>(reply.getInt(key::__TIME_WAIT__)) / 1000;
    deal(reply);
    giveTurn(reply.getInt(key::__FIGHT_TURN__));
}

// clearCards empties hand_, so it has to run before the new hand is stored. The table is turned
// before any card flies. A watcher gets no hand but sees the others being dealt to.
void TienLenTable::deal(const Reply& reply) {
    media_cache::play("DEAL_CARD");
    stopStartText();
    clearCards();
    if (seated()) {
        hand_ = sortListCard(readCards(reply, key::__CARDS__, variant_.handSize));
        reseating(ownSeat());
        dealCards(hand_);
    }
    hideBadges();
    dealToOpponents();
    for (int seat = 0; seat < seatCount; ++seat) {
        movePlayerToPlayingSeat(seat);
        setCardCount(seat, variant_.handSize);
    }
}

void TienLenTable::dealToOpponents() {
    for (size_t index = 0; index < tableData_.players.size(); ++index) {
        const Slot& slot = *tableData_.players[index];
        if (!slot.record || isOwnSeat(slot.seat()))
            continue;
        showBadge(slot);
        int order = 0;
        for (int card = 0; card < data_.dealt_cards[index].size(); ++card) {
            engine::Node* view = data_.dealt_cards[index].at(card)->getView();
            // On arrival the card vanishes, and the badge with the count stands for the whole
            // hand.
            flyFromDeck(view, order++, slot.seat(), _card_remain_key_, [view] { view->setVisible(false); });
            // It flies on, and leaves the point to the next card.
            un_link_node(view);
        }
    }
}

// The first link puts the card on the deck at once; without it the flight would start wherever the
// view was last. Later cards start later and fly longer: the thirteenth, with order 12, waits 12 *
// 0.05 = 0.6 seconds and flies 0.05 + 0.12 = 0.17.
void TienLenTable::flyFromDeck(engine::Node* card, int order, int seat, int key, const Callback& arrived) {
    const auto place = static_cast<float>(order);
    card->setVisible(true);
    link_node(card, _center_bundle_, _center_key_, atOnce);
    link_node(card, seat, key, gliding, act::delay(place * dealInterval),
              firstFlightSeconds + place * extraFlightSeconds, arrived);
}

// Both buttons are dimmed first, and only the play button is lit here. Passing depends on the
// server's word, which on_fight_turn reads.
void TienLenTable::giveTurn(int seat) {
    seatState()->giveTurn(seat);
    disableTurnButtons();
    stopTimers();
    setTimerToPlayer(seat, 100, turnSeconds_);
    enableButton("button_danh", isOwnSeat(seat));
}

void TienLenTable::disableTurnButtons() {
    enableButton("button_danh", false);
    enableButton("button_boluot", false);
}

void TienLenTable::on_fight_turn(const Reply& reply) {
    const int seat = reply.getInt(key::__FIGHT_TURN__);
    giveTurn(seat);
    if (!isOwnSeat(seat))
        return;
    // One who may not pass gets the picked cards completed. Otherwise the pass button is lit,
    // which must follow giveTurn because that dims it, and an answer to the table is looked up.
    if (reply.getInt(key::__CAN_SKIP__) != 1)
        return showSuggestFight();
    enableButton("button_boluot", true);
    suggestionCard(tableCards_);
}

// The cards stay raised and in the hand until the reply, so after a refusal the player can change
// the selection and try again.
void TienLenTable::on_danh_touch(engine::Widget*, engine::TouchPhase phase) {
    if (!isPressed("button_danh", phase))
        return;
    if (selection_.empty())
        return navigation::toast(text("CHUA_CHON_BAI"));
    net::sendToRoom(this, cmd::__GAME__, cmd::__FIGHT__,
                    {{key::__SEAT__, ownSeat()}, {key::__CARDS__, selection_}});
    ui::setVisible(this, "arrow", false);
}

void TienLenTable::on_fight(const Reply& reply) {
    if (reply.getInt(key::__CAN_FIGHT__) != 1)
        return showRefusal(reply);
    const int seat = reply.getInt(key::__PLAYER_FIGHT__);
    if (!checkSeat(seat))
        return;
    media_cache::play("DANH_BAI");
    // Runs before the new play replaces tableCards_ and joins roundCards_, so that only the
    // earlier plays are dimmed and veiled.
    dimBeatenCards();
    for (int card : roundCards_)
        ui::setVisible(cardWithId(card), "veil", true);
    if (isOwnSeat(seat)) {
        cardsUnTouch();
        disableTurnButtons();
    }
    tableCards_ = arrangePlay(readCards(reply, key::__CARDS__, variant_.handSize));
    for (int card : tableCards_)
        layDown(seat, card);
    layOnPile(tableCards_, playSeconds);
    // From 13 cards a play of 3 leaves 10. The lower bound matters because setCardCount would
    // reject a negative number and keep the old count.
    setCardCount(seat, std::max(cardCounts_.at(seat) - tienlen::count(tableCards_), 0));
}

// Another player's card is first put at their badge, so that it glides out from there; an own card
// starts from its place in the hand. For cards that are not in the hand the erase does nothing.
void TienLenTable::layDown(int seat, int card) {
    setRaised(card, false);
    std::erase(hand_, card);
    if (!isOwnSeat(seat))
        move_card(card, seat, _card_remain_key_, atOnce);
    move_card(card, seat, _card_fight_key_, gliding, {}, playSeconds);
    roundCards_.push_back(card);
}

void TienLenTable::layOnPile(const Cards& play, float seconds) {
    std::vector<engine::Node*> views;
    for (int card : play)
        views.push_back(viewOf(card));
    pile_.lay(*this, views, seconds);
}

void TienLenTable::dimBeatenCards() {
    for (int card : tableCards_)
        cardWithId(card)->setBrightness(beatenBrightness);
    for (int card : roundCards_)
        ui::find(cardWithId(card), "cardImage")->setColor(beatenColor);
}

void TienLenTable::showRefusal(const Reply& reply) {
    navigation::toast(text("DANH_BAI_KHONG_HOP_LE"));
    // The card the match must open with becomes the whole suggestion, for showSuggest to raise.
    // The turn goes on, with ring and buttons untouched.
    if (reply.getInt(key::__REASON__) == mustPlayCard)
        suggestion_ = {reply.getInt(key::__CARD_MUST_FIGHT__)};
}

void TienLenTable::on_boluot_touch(engine::Widget*, engine::TouchPhase phase) {
    if (!isPressed("button_boluot", phase))
        return;
    net::sendToRoom(this, cmd::__GAME__, cmd::__SKIP__, {{key::__SEAT__, ownSeat()}});
    cardsUnTouch();
    ui::setVisible(this, "arrow", false);
}

// Anybody's pass stops the ring and shows the caption, but only the own pass dims the buttons and
// lowers the cards.
void TienLenTable::on_skip(const Reply& reply) {
    if (reply.getInt(key::__CAN_SKIP__) != 1)
        return;
    const int seat = reply.getInt(key::__ID__);
    if (isOwnSeat(seat)) {
        disableTurnButtons();
        cardsUnTouch();
    }
    setTimerToPlayer(seat, 0, 0);
    ui::setVisible(this, "arrow", false);
    showCaption(seat, text("SKIP"), {.seconds = 1, .scale = 0.8f});
}

// Clears only what was played: the hands, the badges and the counts carry over. An empty
// tableCards_ means that there is no play to beat.
void TienLenTable::on_new_round(const Reply&) {
    for (int card : std::exchange(roundCards_, {}))
        takeAway(cardWithId(card));
    tableCards_.clear();
    takeAwayCenterCards();
    pile_.clear(*this);
}
