/*
 * Turns touches and hints into raised cards of the own hand. A touch goes from on_card_touch
 * through toggleCard to setRaised, and suggestions reach the same end through raiseCards. Each
 * card's info record keeps the raised mark, while selection_ keeps the order of picking.
 */
#include "games/tienlen/tienlen_table.h"

#include "games/tienlen/rules/tldl_rules.h"
#include "table/card_controller.h"
#include "ui/view.h"

using namespace tldl_namespace;
using tienlen::Cards;
using tienlen::contains;

namespace {

constexpr common_point::play_point raisedOffset{.y = 33, .scale = 0};
constexpr float raiseSeconds = 0.1f;

card_player_info* infoOf(const engine::Node* view) {
    return dynamic_cast<card_player_info*>(view->userObject());
}

} // namespace

Cards TienLenTable::sortListCard(const Cards& cards) const {
    return tienlen::sortListCard(cards);
}

Cards TienLenTable::findAnswer(const Cards& table) const {
    return tienlen::tldl::findAnswer(hand_, table);
}

void TienLenTable::suggetsSelectedCard(const Cards& selection, int touched) {
    raiseCards(tienlen::tldl::complete(hand_, tableCards_, selection, touched));
}

void TienLenTable::suggestionCard(const Cards& table) {
    if (Cards answer = findAnswer(table); answer.empty())
        ui::setVisible(this, "arrow", true);
    else
        suggestion_ = std::move(answer);
}

void TienLenTable::showSuggestFight() {
    suggetsSelectedCard(selection_, lastTouched_);
}

// all_of also holds for an empty selection. With a suggestion of 20 and 24, a raised 20 is joined
// by 24, but a raised 30 blocks the suggestion.
void TienLenTable::showSuggest() {
    if (std::all_of(selection_.begin(), selection_.end(),
                    [this](int card) { return contains(suggestion_, card); }))
        raiseCards(suggestion_);
}

void TienLenTable::dealCards(const Cards& cards) {
    int order = 0;
    for (int number : cards) {
        CardController* card = cardWithId(number);
        card->setDownFlop(true);
        flyFromDeck(card->getView(), order++, ownSeat(), _card_on_hand_key_,
                    engine::whileAlive(card, [card] { card->setDownFlop(false); }));
    }
    visibleAllButtonControl(true);
}

void TienLenTable::on_card_touch(engine::Widget* sender, engine::TouchPhase phase) {
    if (const int card = handCardOf(sender); phase == engine::TouchPhase::Ended && card != tienlen::noCard)
        toggleCard(card);
}

int TienLenTable::handCardOf(const engine::Node* view) const {
    const card_player_info* info = infoOf(view);
    return info && contains(hand_, info->id) ? info->id : tienlen::noCard;
}

engine::Node* TienLenTable::viewOf(int card) const {
    return cardWithId(card)->getView();
}

// Lowering a card asks for no suggestion, or the card just put down could go straight up again.
// lastTouched_ is set first because showSuggestFight reads it.
void TienLenTable::toggleCard(int card) {
    const bool raise = !infoOf(viewOf(card))->raised;
    setRaised(card, raise);
    if (raise) {
        lastTouched_ = card;
        showSuggestFight();
    }
}

// Works on a sorted copy, so new cards join the selection in ascending order behind those already
// raised: with 9 raised, the cards 9, 7, 4 give the selection 9, 4, 7.
void TienLenTable::raiseCards(Cards cards) {
    std::sort(cards.begin(), cards.end());
    for (int card : cards) {
        if (contains(hand_, card))
            setRaised(card, true);
    }
}

void TienLenTable::setRaised(int card, bool raised) {
    engine::Node* view = viewOf(card);
    // exchange gives back the former mark. Leaving when it is unchanged keeps a card from entering
    // selection_ twice.
    if (std::exchange(infoOf(view)->raised, raised) == raised)
        return;
    if (raised)
        selection_.push_back(card);
    else
        std::erase(selection_, card);
    // The move cuts short a deal that would have turned the card over.
    cardWithId(card)->setDownFlop(false);
    set_node_offset(view, raised ? raisedOffset : common_point::noOffset, common_point::gliding, {},
                    raiseSeconds);
}

void TienLenTable::turnHandFaceUp() {
    for (int card : hand_)
        cardWithId(card)->setDownFlop(false);
}

void TienLenTable::cardsUnTouch() {
    turnHandFaceUp();
    // setRaised erases from selection_, so the loop takes the last card anew each time instead of
    // iterating.
    while (!selection_.empty())
        setRaised(selection_.back(), false);
}
