/*
 * Runs a table where the hand can be sorted by a button or rearranged by dragging. The rules
 * functions choose and order cards, while this class keeps hand_ and the card views in the same
 * order. A deal opens sorting through dealt_, and a reshuffle or either kind of finish closes it
 * again. Touches on a card end as a tap, which toggles it, or as a drag, which swaps it past its
 * neighbours.
 */
#include "games/tienlen/tlhk_controller.h"

#include "app/game_type.h"
#include "app/navigation.h"
#include "games/tienlen/rules/tlhk_rules.h"
#include "net/cmd.h"
#include "net/extparamskey.h"
#include "table/card_controller.h"
#include "ui/view.h"

using namespace tldl_namespace;
using common_point::gliding;
using engine::TouchPhase;
using tienlen::Cards;
namespace key = extparamskey;
namespace rules = tienlen::tlhk;

namespace {

/// A touch that moves less is a tap.
constexpr float dragDistance = 20;
/// Over the buttons, while the finger holds the card.
constexpr int draggedCardZ = 1000;
constexpr float sortSeconds = 0.02f;
constexpr float firstPlayToastSeconds = 3;
constexpr engine::Vec2 reshufflePosition{0, -50};
/// The notice takes the place of the centre row, so the hand that caused it lies above.
constexpr float reshuffledHandLift = 156;

} // namespace

TLHK_Controller::TLHK_Controller()
    : TienLenTable({.game = &game_model::GameType::__TIEN_LEN_HONG_KONG__,
                    .screenName = "play_tien_len_hong_kong_screen",
                    .layout = "xml/game/tlhk/tlhk.xml"}) {}

TLHK_Controller* TLHK_Controller::create(long maxPlayer) {
    return engine::createAndInit<TLHK_Controller>(maxPlayer);
}

bool TLHK_Controller::init(long maxPlayer) {
    // The base goes first, since the touch handler is attached to a widget of the layout that was
    // handed to the base.
    TienLenTable::init(maxPlayer);
    ui::onTouch(this, "xep_bai_touch", &TLHK_Controller::on_xep_bai_touch);
    command_handlers.add(cmd::__TLHK_RESHUFFLE__, this, &TLHK_Controller::on_reshuffle);
    return true;
}

// Gives an empty string for a number outside the deck. The ace has a word of its own in the string
// table, so the first entry of `faces` is a blank that keeps the others at their face numbers:
// face 1 reads "2".
std::string TLHK_Controller::getCardName(int card) {
    constexpr std::array suits{"TLHK_CO", "TLHK_RO", "TLHK_TEP", "TLHK_BICH"};
    constexpr std::array faces{"", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    if (card < 0 || card >= tienlen::deckSize)
        return {};
    const int face = tienlen::faceOf(card);
    return (face == tienlen::ace ? text("TLHK_AT") : faces[face]) + " " + text(suits[tienlen::suitOf(card)]);
}

Cards TLHK_Controller::sortListCard(const Cards& cards) const {
    return rules::sortListCard(cards);
}

Cards TLHK_Controller::findAnswer(const Cards& table) const {
    return rules::findAnswer(hand_, table);
}

Cards TLHK_Controller::arrangePlay(const Cards& play) const {
    return rules::arrangePlay(play);
}

// Keeps the player's own choice, sorted, in selection_, but raises the cards that the rules make
// of it together with the hand and the table.
void TLHK_Controller::suggetsSelectedCard(const Cards& selection, int) {
    selection_ = sortListCard(selection);
    raiseCards(rules::complete(hand_, tableCards_, selection_));
}

// Sets up the sort button before the base deals: the first press after a deal sorts by suit, the
// next by the game's own order, and so on in turn.
void TLHK_Controller::dealCards(const Cards& cards) {
    dealt_ = true;
    nextSortBySuit_ = true;
    enableButton("button_xep_bai", true);
    TienLenTable::dealCards(cards);
}

void TLHK_Controller::dimBeatenCards() {
    for (int card : tableCards_)
        cardWithId(card)->setHightlight(false);
}

void TLHK_Controller::showRefusal(const Reply& reply) {
    // Just one reason names a card, the one that has to be in the first play; other refusals share
    // a general text.
    if (reply.getInt(key::__REASON__) != mustPlayCard)
        return navigation::toast(text("DANH_BAI_KHONG_HOP_LE"));
    navigation::toast(text("TLHK_FAILED_FIRST_FIGHT") + getCardName(reply.getInt(key::__CARD_MUST_FIGHT__)),
                      firstPlayToastSeconds);
}

void TLHK_Controller::on_xep_bai_touch(engine::Widget*, TouchPhase phase) {
    const bool sorts = phase == TouchPhase::Ended && dealt_;
    // The button goes off when the touch begins and comes back when it ends or is cancelled. If it
    // ends while dealt_ is false, the button stays off until dealCards turns it on.
    enableButton("button_xep_bai", sorts || phase == TouchPhase::Cancelled);
    if (!sorts)
        return;
    // Lowers the raised cards before the new order gives them other places.
    cardsUnTouch();
    hand_ = nextSortBySuit_ ? sortListCardBySuit(hand_) : sortListCard(hand_);
    nextSortBySuit_ = !nextSortBySuit_;
    for (int card : hand_)
        move_card(card, ownSeat(), _card_on_hand_key_, gliding, {}, sortSeconds);
}

// Sorts out the phases of a touch on a hand card. A move of 20 or more drags the card, and a
// shorter touch toggles it on release. A release while the card still has an action running does
// not toggle it, but sends it gliding to its point.
void TLHK_Controller::on_card_touch(engine::Widget* sender, TouchPhase phase) {
    const int card = handCardOf(sender);
    if (card == tienlen::noCard || phase == TouchPhase::Began)
        return;
    const engine::Vec2 finger =
        phase == TouchPhase::Moved ? sender->touchMovePosition() : sender->touchEndPosition();
    const bool dragged = engine::distance(finger, sender->touchBeganPosition()) >= dragDistance;
    // Moving cards about cuts short a deal that would have turned them over.
    turnHandFaceUp();
    if (phase == TouchPhase::Moved) {
        if (dragged)
            dragCard(card, finger);
    } else if (phase == TouchPhase::Ended && !dragged && sender->runningActionCount() == 0) {
        toggleCard(card);
    } else {
        if (phase == TouchPhase::Cancelled)
            setRaised(card, false);
        // A quick hand outruns the move events, so the card takes the place where it was let go.
        else if (dragged)
            dragCard(card, finger);
        force_attched_node_to_point(sender, gliding);
    }
}

// Moves the card through the hand one neighbour at a time, so the others keep their order: in A B
// C D, dragging A to place 2 passes B, then C, and leaves B C A D. `card` must be in hand_, as its
// index is where the swaps start.
void TLHK_Controller::dragCard(int card, engine::Vec2 finger) {
    engine::Node* view = viewOf(card);
    const engine::Vec2 position = view->parent()->fromScene(finger);
    auto place = static_cast<size_t>(std::find(hand_.begin(), hand_.end(), card) - hand_.begin());
    // The points stand still while the cards glide, so they, not the cards, tell the places apart.
    const size_t target = placeUnder(position.x);
    for (; place > target; --place)
        passNeighbour(place, place - 1);
    for (; place < target; ++place)
        passNeighbour(place, place + 1);
    // The finger's position is set after the attaching, so that it wins over the card's point in
    // the row.
    force_attched_node_to_point(view, common_point::atOnce);
    view->setPosition(position);
    view->setLocalZ(draggedCardZ);
}

// Looks at no more points than there are cards. With points at 0, 40 and 80, x = 55 gives place 1;
// at x = 60 the tie goes to the lower place, also 1. An empty hand gives 0.
size_t TLHK_Controller::placeUnder(float x) {
    const auto points = get_map_points(ownSeat(), _card_on_hand_key_);
    const size_t places = std::min(hand_.size(), points->size());
    size_t nearest = 0;
    for (size_t place = 1; place < places; ++place) {
        if (std::abs((*points)[place].x - x) < std::abs((*points)[nearest].x - x))
            nearest = place;
    }
    return nearest;
}

// Swaps the views and the entries of hand_ together; if one were done without the other, later
// touches would work on the wrong place. The neighbour is lowered if it was raised.
void TLHK_Controller::passNeighbour(size_t place, size_t neighbourPlace) {
    setRaised(hand_[neighbourPlace], false);
    swap_node(viewOf(hand_[place]), viewOf(hand_[neighbourPlace]), gliding);
    std::swap(hand_[place], hand_[neighbourPlace]);
}

void TLHK_Controller::on_reshuffle(const Reply& reply) {
    // Stops the sort button from working until the next deal.
    dealt_ = false;
    showSpecialCard(reply, key::__CARDS__, reshuffledHandLift);
    stopTimers();
    setControlVisible(passControl, false);
    setControlVisible(playControl, false);
    showPicture("dark_back.png", reshufflePosition);
    showPicture("chialaibai.png", reshufflePosition);
    for (int card : hand_)
        cardWithId(card)->setHightlight(false);
}

void TLHK_Controller::on_finish_match(const Reply& reply) {
    dealt_ = false;
    // Without this key in the reply the value is noSeat, which stands for no payer, so the losers
    // get the ordinary pictures.
    const int payingSeat = reply.intOr(key::__PENALTY_NOTIFY_ONE__, common_game_card::noSeat);
    settle(reply, [&](const SeatResult& result) {
        showResult(result, payingSeat);
        return SummaryLine{result.outcomeText(), result.change};
    });
}

void TLHK_Controller::on_finish_match_special(const Reply& reply) {
    // Cleared before the base shows the result, so the hand can no longer be sorted.
    dealt_ = false;
    TienLenTable::on_finish_match_special(reply);
}

void TLHK_Controller::showResult(const SeatResult& result, int payingSeat) {
    present(result,
            countedLook(result, result.seat == payingSeat ? paysForAllPictures : lossPictures, "BET"));
}
