/*
 * Runs a five-seat table where two cards are dealt, one of them is opened by choice and three more
 * follow. The betting table underneath supplies seats, chips and timing; the code here answers the
 * server's commands and keeps card numbers in `cardValues_`, by seat and place in the hand. Once
 * the choice is made, place 0 holds the closed card and place 1 the opened one, and later steps
 * rely on that order. `dealtCards_` is both the count of cards out and the place that the next
 * card takes.
 */
#include "games/poker/xito_controller.h"

#include "app/game_type.h"
#include "app/media_cache.h"
#include "net/requests.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/log.h"
#include "table/betting_model.h"
#include "table/betting_widgets.h"
#include "table/card_controller.h"
#include "ui/view.h"

#include <fmt/core.h>

using namespace poker_namespace;
using common_game_card::noSeat;
using common_point::atOnce;
using common_point::gliding;
namespace act = engine::act;
namespace key = extparamskey;

namespace {

constexpr float dealInterval = 0.2f;
// Seconds by which the second own card appears after the first while both glide from the deck.
constexpr float secondCardLater = 0.05f;
constexpr float flipInterval = 0.5f;
// Half a flip; a full one takes 0.3 seconds, so the first own card has finished before the second
// starts at `flipInterval`.
constexpr float flipHalfSeconds = 0.15f;
constexpr float showFlipSeconds = 0.2f;
constexpr float boardSeconds = 0.5f;
// Far below the screen; `chooseBoardShown` takes half of it, −500, as the border between hidden
// and shown.
constexpr float hiddenBoardY = -1000;
constexpr float firstHintSeconds = 6;
constexpr float laterHintSeconds = 1;
constexpr float revealAtPotStep = 1.5f;
// The place of the fifth card, counted from 0. It stays hidden on other players' hands until
// `revealHands`.
constexpr int lastCard = 4;

BettingTable::Variant xitoVariant() {
    return {.game = &game_model::GameType::__XI_TO__,
            .screenName = "play_xito_screen",
            .layout = "xml/game/xito/xitoScene.xml",
            .strings = "config/xito.plist",
            .seats = XitoController::XITO_MAX_USERS,
            .handSize = XitoController::cardsInHand,
            .betChipSeconds = 0.25f,
            .relaySeconds = 0.3f,
            .bouncingBoards = false,
            .exchangeShortBy = 0,
            .potCancelsRelays = false,
            .rebuildsLabels = false,
            .foldGathering = BettingTable::FoldGathering::vanishing,
            .foldPayoutSeconds = 0.2f,
            .showsByChoice = false};
}

} // namespace

XitoController* XitoController::create() {
    return engine::createAndInit<XitoController>();
}

XitoController::XitoController() : BettingTable(xitoVariant()) {}

bool XitoController::init() {
    BettingTable::init();
    // The array starts as zeros, which would read as card numbers, so it takes the missing value
    // before anything shows a card.
    forgetCards();
    ui::onTap(this, "touchcard1", [this] { chooseOpenCard(0); });
    ui::onTap(this, "touchcard2", [this] { chooseOpenCard(1); });
    initChooseCardBoard();
    return true;
}

// Notes where the layout puts the board before moving it out of sight. The order matters:
// `showChooseCardBoard` slides back to the noted place, and a place noted after the move would be
// the hidden one.
void XitoController::initChooseCardBoard() {
    chooseBoard_ = ui::find(this, "chooseOpenCard");
    chooseBoardPlace_ = chooseBoard_->position();
    for (int i = 0; i < 2; ++i) {
        choose_[i] = ui::drive<CardController>(this, ui::find(this, fmt::format("card{}", i + 1)));
        // A model for each choice, since the two show different cards.
        choose_[i]->setModel(std::make_shared<game_model::Card>());
    }
    chooseBoard_->setPositionY(hiddenBoardY);
}

// True also during a slide, as long as the board is above the border, so it tells of the position
// and not of a finished animation.
bool XitoController::chooseBoardShown() const {
    return chooseBoard_->position().y > hiddenBoardY / 2;
}

void XitoController::bindReplies() {
    BettingTable::bindReplies();
    using Self = XitoController;
    command_handlers.add(cmd::__INIT_BET__, this, &Self::on_initial_bet);
    command_handlers.add(cmd::__SHOW_ONE_CARD__, this, &Self::on_show_one_card);
    command_handlers.add(cmd::__NEW_CARD_OPEN__, this, &Self::on_new_card_open);
    // This handler and the next call the inherited ones themselves and then add what this game
    // needs.
    command_handlers.add(cmd::__FINISH_BY_FOLD__, this, &Self::on_finish_by_fold_here);
    command_handlers.add(cmd::__NEW_MATCH__, this, &Self::on_new_match_here);
}

void XitoController::restoreMatch(const Reply& match) {
    // Every record tells how many cards are out; the most of them counts, so that none overwrites an open
    // one.
    dealtCards_ = 2;
    for (const connection_object& state : match.getObjects(key::__LIST_PLAYER_STATE__)) {
        const auto open = state.getIntArray(key::__LIST_CARDS__);
        // The list leaves out the closed first card, hence the one added: three open cards mean
        // four dealt. With fewer than two open the count stays at 2, and the cap keeps it at 5.
        if (open->size() >= 2)
            dealtCards_ = std::max(dealtCards_, std::min(static_cast<int>(open->size()) + 1, cardsInHand));
    }
    BettingTable::restoreMatch(match);
}

// Rebuilds one hand from the server's record without animation. The views are hidden and unlinked
// first, so that cards left from an earlier state do not remain; then only the cards that the
// record accounts for are placed again.
void XitoController::restoreSeat(int seat, const Reply& state) {
    BettingTable::restoreSeat(seat, state);
    const auto& hand = data_.cards.at(seat).all();
    for (CardController* card : hand) {
        card->getView()->setVisible(false);
        un_link_node(card->getView());
    }
    const bool folded = seatWidget(seat)->getAction() == game_model::__FOLD__;
    auto open = *state.getIntArray(key::__LIST_CARDS__);
    // Open cards go one place further along than they stand in the list, so a fifth would land
    // outside the hand. The surplus is logged and cut off.
    if (std::ssize(open) > cardsInHand - 1) {
        engine::log::warning("Seat {} shows {} cards", seat, open.size());
        open.resize(cardsInHand - 1);
    }
    cardValues_[seat] = {game_model::Card::hidden, game_model::Card::hidden};
    hand[0]->setDownFlop(true);
    placeCard(seat, 0);
    // Nobody has opened a card at this seat yet, so it shows two backs and keeps both values
    // hidden.
    if (open.empty()) {
        hand[1]->setDownFlop(true);
        placeCard(seat, 1);
        return;
    }
    for (int j = 0; j < std::ssize(open); ++j) {
        // Place 0 is the closed card: an open list of 7 and 20 fills places 1 and 2.
        cardValues_[seat][j + 1] = open[j];
        hand[j + 1]->setDownFlop(false);
        hand[j + 1]->setValue(shownCard(open[j]));
        placeCard(seat, j + 1);
        hand[j + 1]->setHightlight(!folded);
    }
    hand[0]->setHightlight(!folded);
}

// Restoring, opening a card and adding a new one come through here, where no glide is wanted,
// unlike `dealCard`. The view is made visible because `restoreSeat` may have hidden it.
void XitoController::placeCard(int seat, int index) {
    engine::Node* view = handCard(seat, index)->getView();
    view->setVisible(true);
    link_node(view, centre(), _deal_card, atOnce);
    link_node(view, seat, _deal_card, atOnce);
}

// Stores the player's own two cards before `dealCard` reads them. A list with fewer than two
// counts as unknown as a whole: a single card 12 leaves both places hidden and logs a warning,
// while an empty list does so silently. A reply without a bet time keeps the previous one.
void XitoController::on_deal_card(const Reply& reply) {
    const auto cards = reply.getIntArray(key::__CARDS__);
    if (isSeat(ownSeat())) {
        auto& own = cardValues_[ownSeat()];
        own[0] = cards->size() >= 2 ? (*cards)[0] : game_model::Card::hidden;
        own[1] = cards->size() >= 2 ? (*cards)[1] : game_model::Card::hidden;
        if (!cards->empty() && cards->size() < 2)
            engine::log::warning("A deal of {} cards", cards->size());
    }
    turnTime_ = reply.intOr(key::__BET_TIME__, turnTime_);
    dealCard();
}

void XitoController::dealCard() {
    float at = 0;
    for (int seat = 0; seat < XITO_MAX_USERS; ++seat) {
        PlayerPokerController* widget = seatWidget(seat);
        // An empty seat takes no turn in the deal and does not move `at` on.
        if (!widget)
            continue;
        // `on_show_one_card` looks at this state to decide whether the player gets the betting
        // buttons.
        widget->playState = game_model::__PLAYING__;
        const bool own = ownHand(seat);
        for (int k = 0; k < 2; ++k) {
            CardController* card = cardOnDeck(seat, k);
            engine::Node* view = card->getView();
            if (!own) {
                link_node(view, seat, _deal_card, gliding);
                continue;
            }
            link_node(view, seat, _deal_card, gliding,
                      shownAfter(at + secondCardLater * static_cast<float>(k)));
            if (cardValues_[seat][k] > game_model::Card::hidden)
                continue;
            // Taken now and copied into the flip, which runs later, when `cardValues_` may already
            // have changed.
            const int value = shownCard(cardValues_[seat][k]);
            const auto points = get_map_points(seat, _deal_card);
            // The flip has to end at the size that the seat gives this card; where the map has no
            // point for it, the full size serves.
            const float scale = points->size() > static_cast<size_t>(k) ? (*points)[k].scale : 1;
            // The width shrinks to nothing, the face changes while the card cannot be seen, and
            // the width grows back. With the player in the third occupied seat, `at` is 0.4, so
            // the cards start to flip at 0.4 and 0.9 seconds.
            card->getView()->runAction(
                act::sequence({act::delay(at + flipInterval * static_cast<float>(k)),
                               act::scaleTo(flipHalfSeconds, 0, scale), act::call([card, value] {
                                   card->setValue(value);
                                   card->setDownFlop(false);
                               }),
                               act::scaleTo(flipHalfSeconds, scale, scale)}));
        }
        at += dealInterval;
    }
    media_cache::play("CHIA_BAI");
}

void XitoController::on_initial_bet(const Reply& reply) {
    ante(reply);
    // Someone who only watches sees the antes but has no card to choose.
    if (!seatedAndPlaying_ || !isSeat(ownSeat()))
        return;
    for (int i = 0; i < 2; ++i) {
        // The choices repeat the values that `on_deal_card` stored, so the deal has to come before
        // the ante.
        choose_[i]->setValue(shownCard(cardValues_[ownSeat()][i]));
        choose_[i]->setDownFlop(false);
    }
    showChooseCardBoard(true);
}

void XitoController::showChooseCardBoard(bool shown) {
    // A slide still running in the other direction would pull against the new one. Hiding a board
    // that is already hidden moves it nowhere, so callers need not ask first.
    chooseBoard_->stopAllActions();
    if (shown)
        return chooseBoard_->runAction(act::easeBackOut(act::moveTo(boardSeconds, chooseBoardPlace_)));
    chooseBoard_->runAction(act::easeBackIn(act::moveTo(boardSeconds, {chooseBoardPlace_.x, hiddenBoardY})));
}

// Sends the choice and puts the board away without waiting. The hand itself changes only when
// `on_show_one_card` brings the server's answer.
void XitoController::chooseOpenCard(int index) {
    if (!isSeat(ownSeat()))
        return;
    net::sendToRoom(this, cmd::__GAME__, cmd::__SHOW_ONE_CARD__,
                    {{key::__SEAT__, ownSeat()}, {key::__CARD_ID__, cardValues_[ownSeat()][index]}});
    showChooseCardBoard(false);
}

void XitoController::on_show_one_card(const Reply& reply) {
    // The answer also comes to a player who tapped nothing, whose board is still up.
    showChooseCardBoard(false);
    // A watcher loses the buttons and a player in the match gets them; one who is seated but not
    // playing keeps them as they are.
    if (!seatedAndPlaying_) {
        setDisableControlButtonAuto();
        setDisableControlButton();
    } else if (const PlayerPokerController* own = seatWidget(ownSeat());
               own && own->playState == game_model::__PLAYING__) {
        showButtonControlAuto();
    }
    for (const connection_object& shown : reply.getObjects(key::__CARD_INFO_ARR__)) {
        const int seat = shown.intOr(key::__SEAT__, noSeat);
        if (!checkSeat(seat))
            continue;
        const int open = shown.getInt(key::__CARD_OPEN__);
        auto& values = cardValues_[seat];
        const auto& hand = data_.cards.at(seat).all();
        if (ownHand(seat)) {
            // Puts the opened card in place 1 and the other in place 0. With 7 and 20 in hand,
            // opening 7 gives 20, 7, and opening 20 leaves 7, 20.
            const int other = open == values[0] ? values[1] : values[0];
            values[1] = open;
            values[0] = other;
            for (int k = 0; k < 2; ++k) {
                CardController* card = hand[k];
                card->setValue(shownCard(values[k]));
                card->setDownFlop(false);
                placeCard(seat, k);
                // The height is read because the flip changes only the width.
                const float scale = card->getView()->scaleY();
                card->getView()->runAction(act::sequence(
                    {act::scaleTo(showFlipSeconds, 0, scale), act::scaleTo(showFlipSeconds, scale, scale)}));
            }
            hand[0]->setHightlight(false);
        } else {
            // Another player's first card stays unknown; only the opened one gets a face.
            values[0] = game_model::Card::hidden;
            values[1] = open;
            hand[1]->setValue(shownCard(open));
            hand[1]->setDownFlop(false);
            placeCard(seat, 1);
        }
    }
}

void XitoController::on_card_hint(const Reply& reply) {
    if (hintForWatcher())
        return;
    handType_ = reply.getInt(key::__HAND_TYPE__);
    // With just the two first cards out the hint waits six seconds, later one second.
    hintDelay_ = dealtCards_ == 2 ? firstHintSeconds : laterHintSeconds;
    hintPending_ = true;
}

void XitoController::on_new_card_open(const Reply& reply) {
    media_cache::play("NEW_CARD");
    potTotal_ = reply.getMoney(key::__TOTAL_BET__);
    if (dealtCards_ >= cardsInHand)
        return engine::log::warning("A card beyond the fifth");
    // The count before this card is its place: with two cards out, the new one goes to place 2. It
    // is raised once after the loop, not per record, so every seat of one reply fills the same
    // place.
    const int p = dealtCards_;
    for (const connection_object& dealt : reply.getObjects(key::__NEW_CARD_INFO__)) {
        const int seat = dealt.intOr(key::__SEAT__, noSeat);
        if (!checkSeat(seat))
            continue;
        const int value = dealt.getInt(key::__CARD_ID__);
        cardValues_[seat][p] = value;
        CardController* card = handCard(seat, p);
        card->setDownFlop(false);
        if (p != lastCard) {
            card->setValue(shownCard(value));
        } else if (ownHand(seat)) {
            card->setValue(shownCard(value));
            card->setHightlight(false);
        } else {
            // The number is kept in `cardValues_`, but the card on the table shows the hidden
            // value.
            card->setValue(game_model::Card::hidden);
        }
        placeCard(seat, p);
    }
    newRoundTimer_ = secondNewRoundDelay_ = DELAY_WHEN_NEW_ROUND;
    newRoundPending_ = true;
    // The pot move is due only if some seat has a visible coin; a round without bets has none.
    potMovePending_ = false;
    for (int seat = 0; seat < XITO_MAX_USERS; ++seat) {
        data_.coins.at(seat).forEachMade([this](CoinController* coin) {
            potMovePending_ = potMovePending_ || coin->getView()->visible();
        });
    }
    dealtCards_ = std::min(dealtCards_ + 1, cardsInHand);
}

void XitoController::on_finish_by_fold_here(const Reply& reply) {
    on_finish_by_fold(reply);
    // The match can end while the player is still choosing, and the board would otherwise stay
    // over the result.
    showChooseCardBoard(false);
}

void XitoController::on_new_match_here(const Reply& reply) {
    on_new_match(reply);
    // The buttons need an opponent at the table; the seats are rearranged either way.
    if (seatedAndPlaying_ && anotherSeated())
        showButtonControlAuto();
    rearrage();
}

float XitoController::revealSeconds() const {
    return revealAtPotStep;
}

void XitoController::revealHands() {
    hintLabel_->getView()->setVisible(false);
    for (const auto& hand : data_.cards)
        hand.forEachMade([](CardController* card) { card->setMark(false); });
    for (const ShownHand& shown : shownHands_) {
        // The player's own cards are known already, and hands that are not shown or whose player
        // has left stay closed.
        if (!shown.shown || ownHand(shown.seat) || !playerAt(shown.seat))
            continue;
        const auto& hand = data_.cards.at(shown.seat).all();
        // The first two shown cards may come in either order, so the one that equals the opened
        // card is passed over. With 20 open, both 20, 7 and 7, 20 give 7 as the closed card.
        const int first = shown.cards[0] == cardValues_[shown.seat][1] ? shown.cards[1] : shown.cards[0];
        // Only the first and the last card were closed, so the three between them are left alone.
        for (const auto& [index, value] : {std::pair{0, first}, std::pair{lastCard, shown.cards[lastCard]}}) {
            cardValues_[shown.seat][index] = value;
            hand[index]->setValue(shownCard(value));
            hand[index]->setDownFlop(false);
        }
    }
}

void XitoController::highlightWinner(const Winner& winner) {
    for (const auto& hand : data_.cards) {
        hand.forEachMade([](CardController* card) {
            if (card->getView()->visible())
                card->setHightlight(false);
        });
    }
    // Only the first `significant` entries of `highest` count, and the clamp keeps the search
    // within five. A value of 2 marks cards equal to the first two entries; 0 marks none.
    const int marked = std::clamp(winner.significant, 0, 5);
    for (CardController* card : data_.cards.at(winner.seat).all()) {
        card->setMark(false);
        if (!card->getView()->visible())
            continue;
        // Compares the value that the card shows, so a card must have been turned by `revealHands`
        // before it can match.
        if (std::find(winner.highest.begin(), winner.highest.begin() + marked, card->getValue()) !=
            winner.highest.begin() + marked) {
            card->setMark(true);
            card->setHightlight(true);
        }
    }
}

void XitoController::endWinner(const Winner& winner) {
    if (checkSeat(winner.seat)) {
        for (CardController* card : data_.cards.at(winner.seat).all())
            card->setMark(false);
    }
    BettingTable::endWinner(winner);
}

void XitoController::forgetCards() {
    // An own card that has not come shows its back, not the last match's.
    for (auto& values : cardValues_)
        values.fill(missingCard);
}

void XitoController::resetMatch() {
    BettingTable::resetMatch();
    // The first two cards arrive together through `on_deal_card` and are not counted, so
    // `on_new_card_open` has to start from 2 in each match.
    dealtCards_ = 2;
    forgetCards();
}

void XitoController::standup() {
    BettingTable::standup();
    // A player who has left the seat has no choice to make any more.
    showChooseCardBoard(false);
}
