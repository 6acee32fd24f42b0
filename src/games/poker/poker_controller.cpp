/*
 * Runs the hold'em table on top of BettingTable, with replies driving the deal, the blinds and the
 * board. The role reply stores seats and stakes, deals the hands and lays out three face-down
 * board cards. Later replies first write values into communityValues_, and the widgets are then
 * turned up from that array. When a running match is restored, the number of board cards sent
 * decides how much is shown. A value of -1 means a card not yet known, so resetMatch must restore
 * those before the next match.
 */
#include "games/poker/poker_controller.h"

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
using common_point::atOnce;
using common_point::byDistance;
using common_point::gliding;
namespace act = engine::act;
namespace key = extparamskey;

namespace {

constexpr float dealInterval = 0.2f;
// Half of dealInterval, so the cards leave the deck evenly: 0.0 and 0.1 seconds for the first
// seat, 0.2 and 0.3 for the second.
constexpr float secondCardLater = 0.1f;
constexpr float ownCardSeconds = 0.15f;
// Longer than a whole flip of twice flipHalfSeconds, so one flop card has finished turning, after
// 0.4 seconds, before the next starts at 0.5.
constexpr float flopInterval = 0.5f;
constexpr float flipHalfSeconds = 0.2f;
constexpr float singleFlipDelay = 0.3f;
constexpr int flopCards = 3;
// An index into the board, as is riverCard, while flopCards is a count: the flop fills places 0 to
// 2, so the fourth card lies at 3.
constexpr int turnCard = 3;
constexpr int riverCard = 4;
/// Labels at these places round the table hang to the right of their chips.
constexpr int firstRightPlace = 5;

BettingTable::Variant pokerVariant() {
    return {.game = &game_model::GameType::__POKER__,
            .screenName = "play_poker_screen",
            .layout = "xml/game/poker/pokerScene.xml",
            .strings = "config/poker.plist",
            .seats = PokerController::MAX_USERS,
            .handSize = 2};
}

// Looks only at the first `count` cards. The clamp keeps a count outside 0 to 5 from running past
// the array, and a count of 0 matches nothing.
bool among(int value, const std::array<int, 5>& cards, int count) {
    return std::find(cards.begin(), cards.begin() + std::clamp(count, 0, 5), value) !=
           cards.begin() + std::clamp(count, 0, 5);
}

} // namespace

PokerController* PokerController::create() {
    return engine::createAndInit<PokerController>();
}

PokerController::PokerController() : BettingTable(pokerVariant()) {}

bool PokerController::init() {
    BettingTable::init();
    for (int number = 1; number <= communityCount; ++number) {
        auto* card = ui::drive<CardController>(this, ui::find(this, fmt::format("communitycard_{}", number)));
        card->setModel(std::make_shared<game_model::Card>());
        card->getView()->setVisible(false);
        community_.push_back(card);
    }
    // Read once from the first card and used for all five, before any flip or deal changes a
    // scale.
    communityScale_ = community_.front()->getView()->scaleX();
    return true;
}

void PokerController::bindReplies() {
    BettingTable::bindReplies();
    command_handlers.add(cmd::__PLAYER_ROLE__, this, &PokerController::on_player_role);
    command_handlers.add(cmd::__OPEN_CARD__, this, &PokerController::on_open_card);
}

// Places below 5 and the centre take the left template. The centre needs its own test because its
// place number may lie past the right-hand ones.
const char* PokerController::betLabelTemplate(int place) const {
    return place < firstRightPlace || place == centre() ? "labelbetLeft" : "labelbetRight";
}

// The fields must be filled before the three calls at the end, which read them: dealCard starts at
// the small blind's seat, and the other two place the dealer mark and the blinds. The small
// blind's bet also becomes the chip unit, and a reply without a bet time leaves the old one
// standing.
void PokerController::on_player_role(const Reply& reply) {
    dealerSeat_ = reply.intOr(key::__DEALER_ID__, noSeat);
    smallBlindSeat_ = reply.intOr(key::__SMALL_ID__, noSeat);
    bigBlindSeat_ = reply.intOr(key::__BIG_ID__, noSeat);
    chipUnit_ = reply.getMoney(key::__SMALL_BET_MONEY__);
    smallBlindStack_ = reply.getMoney(key::__SMALL_PLAYER_TOTAL_MONEY__);
    bigBlindBet_ = reply.getMoney(key::__BIG_BET_MONEY__);
    bigBlindStack_ = reply.getMoney(key::__BIG_PLAYER_TOTAL_MONEY__);
    turnTime_ = reply.intOr(key::__BET_TIME__, turnTime_);
    dealCard();
    createDealer();
    createSmallAndBigBlindCoin();
}

void PokerController::dealCard() {
    float at = 0;
    const int start = isSeat(smallBlindSeat_) ? smallBlindSeat_ : 0;
    for (int i = 0; i < MAX_USERS; ++i) {
        const int seat = (start + i) % MAX_USERS;
        PlayerPokerController* widget = seatWidget(seat);
        if (!widget)
            continue;
        widget->playState = game_model::__PLAYING__;
        const bool own = isOwnSeat(seat) && seatedAndPlaying_;
        for (int card = 0; card < variant_.handSize; ++card) {
            engine::Node* view = cardOnDeck(seat, card)->getView();
            const engine::Action leading = shownAfter(at + static_cast<float>(card) * secondCardLater);
            // Other players' cards, and those of a seat that is not playing itself, go to the
            // `_deal_card` places; only the own hand goes to `_card_in_hand`.
            if (!own) {
                link_node(view, seat, _deal_card, gliding, leading);
                continue;
            }
            if (card > 0) {
                link_node(view, seat, _card_in_hand, gliding, leading);
                continue;
            }
            link_node(view, seat, _card_in_hand, gliding, leading, ownCardSeconds, [this, seat] {
                if (ownCards_[0] > game_model::Card::hidden)
                    return;
                for (int k = 0; k < variant_.handSize; ++k) {
                    handCard(seat, k)->setValue(shownCard(ownCards_[k]));
                    handCard(seat, k)->setDownFlop(false);
                }
            });
        }
        at += dealInterval;
    }
    std::vector<engine::Action> sounds;
    for (int k = 0; static_cast<float>(k) < at / dealInterval; ++k) {
        // No pause before the first sound, so it falls together with the first card.
        if (k > 0)
            sounds.push_back(act::delay(dealInterval));
        sounds.push_back(act::call([] { media_cache::play("CHIA_BAI"); }));
    }
    if (!sounds.empty())
        getView()->runAction(act::sequence(std::move(sounds)));
    for (int k = 0; k < flopCards; ++k) {
        engine::Node* view = community_[k]->getView();
        view->stopAllActions();
        // With no width the card stays unseen although it is set visible; the scaling below opens
        // it once the hands are dealt.
        view->setScale(0, communityScale_);
        community_[k]->setDownFlop(true);
        view->setVisible(true);
        view->runAction(act::sequence({act::delay(at + flopInterval * static_cast<float>(k)),
                                       act::scaleTo(flipHalfSeconds, communityScale_, communityScale_)}));
    }
}

void PokerController::createDealer() {
    if (!isSeat(dealerSeat_))
        return;
    dealer_ = ui::buildCopy(this, "dealer");
    gameCenter()->addChild(dealer_);
    dealer_->setVisible(true);
    link_node(dealer_, dealerSeat_, _dealer, atOnce);
}

void PokerController::createSmallAndBigBlindCoin() {
    blind(smallBlindSeat_, 1, chipUnit_, smallBlindStack_, game_model::__SMALL_BLIND__,
          getString("SMALL_BLIND"));
    blind(bigBlindSeat_, 2, bigBlindBet_, bigBlindStack_, game_model::__BIG_BLIND__, getString("BIG_BLIND"));
}

// Shows one forced bet: a single chip, the bet label, the stack and the action text. A seat that
// fails checkSeat is left out altogether.
void PokerController::blind(int seat, int face, std::int64_t bet, std::int64_t stack, int action,
                            const std::string& text) {
    if (!checkSeat(seat))
        return;
    CoinController* first = chip(seat, 0);
    first->getView()->setVisible(true);
    first->setValue(face);
    // The two links belong in this order: the chip is first put at the `_coin_win` point at once,
    // and then glides from there to the seat's bet.
    link_node(first->getView(), seat, _coin_win, atOnce);
    link_node(first->getView(), seat, _coin, gliding);
    showLabel(seat, bet);
    if (PlayerPokerController* widget = seatWidget(seat)) {
        // The player's record and the widget get the same stack, so they agree afterwards.
        get_player_info_at(seat)->record->put(key::__MONEY__, stack);
        widget->setMoney(stack);
        widget->setAction(action, text);
        widget->setTimeRenderAfterAction(2);
    }
}

// Rebuilds the board by its size: 0 cards give three backs, 3 are flipped one after another
// without sound, and 4 or 5 are shown at once. Any other size is only logged and leaves the board
// as it is.
void PokerController::restoreMatch(const Reply& match) {
    betRound_ = match.intOr(key::__BET_ROUND__, 0);
    BettingTable::restoreMatch(match);
    const auto cards = *match.getIntArray(key::__COMMUNITY_CARDS__);
    switch (cards.size()) {
    case 0:
        return createDownFlopCardWhenView();
    case flopCards:
        // The result can be ignored in this switch, since each case has already fixed the size
        // that keepCommunity checks.
        keepCommunity(cards, 0, flopCards);
        for (int k = 0; k < flopCards; ++k)
            flipCommunity(k, flopInterval * static_cast<float>(k), false);
        return;
    case flopCards + 1:
        keepCommunity(cards, 0, flopCards + 1);
        return createTurnCardWhenView();
    case communityCount:
        keepCommunity(cards, 0, communityCount);
        return createRiverCardWhenView();
    default:
        engine::log::warning("A board of {} cards", cards.size());
    }
}

void PokerController::createDownFlopCardWhenView() {
    for (int k = 0; k < flopCards; ++k) {
        community_[k]->setDownFlop(true);
        community_[k]->getView()->setScale(communityScale_);
        community_[k]->getView()->setVisible(true);
    }
}

void PokerController::createTurnCardWhenView() {
    for (int k = 0; k <= turnCard; ++k)
        showCommunity(k);
}

void PokerController::createRiverCardWhenView() {
    for (int k = 0; k <= riverCard; ++k)
        showCommunity(k);
}

// Copies cards[0] up to cards[count - 1] to the places from `first` on, so first + count must not
// exceed 5. For the turn, first 3 and count 1 put cards[0] at place 3. With too few cards it
// returns false and changes nothing, and callers then leave the widgets alone.
bool PokerController::keepCommunity(const std::vector<int>& cards, int first, int count) {
    if (std::ssize(cards) < count) {
        engine::log::warning("{} cards for {} places on the board", cards.size(), count);
        return false;
    }
    for (int k = 0; k < count; ++k)
        communityValues_[first + k] = cards[k];
    return true;
}

void PokerController::showCommunity(int index) {
    engine::Node* view = community_[index]->getView();
    // A flip or deal still running would go on changing the scale set next.
    view->stopAllActions();
    view->setScale(communityScale_);
    turnUp(index);
}

// Takes the value from communityValues_, so keepCommunity has to run first.
void PokerController::turnUp(int index) {
    CardController* card = community_[index];
    card->setValue(shownCard(communityValues_[index]));
    card->setDownFlop(false);
    card->getView()->setVisible(true);
}

// Narrows the card to nothing, swaps its face while it has no width, and widens it again. Stopping
// earlier actions first also cancels a deal animation that is still waiting to open the card.
void PokerController::flipCommunity(int index, float delay, bool sounds) {
    CardController* card = community_[index];
    engine::Node* view = card->getView();
    view->stopAllActions();
    view->runAction(act::sequence({act::delay(delay), act::scaleTo(flipHalfSeconds, 0, communityScale_),
                                   act::call([this, index, sounds] {
                                       turnUp(index);
                                       if (sounds)
                                           media_cache::play("NEW_CARD");
                                   }),
                                   act::scaleTo(flipHalfSeconds, communityScale_, communityScale_)}));
}

// Round 1 brings the three flop cards, round 2 the turn and round 3 the river. In the last two the
// new card is read from the front of the reply, not from its place on the board.
void PokerController::showRoundCards(const Reply& reply) {
    BettingTable::showRoundCards(reply);
    const auto cards = *reply.getIntArray(key::__CARDS__);
    switch (betRound_) {
    case 1:
        if (keepCommunity(cards, 0, flopCards)) {
            for (int k = 0; k < flopCards; ++k)
                flipCommunity(k, flopInterval * static_cast<float>(k), true);
        }
        return;
    case 2:
    case 3: {
        const int index = betRound_ == 2 ? turnCard : riverCard;
        if (!keepCommunity(cards, index, 1))
            return;
        // The deal lays out only three backs, so the fourth and fifth cards must first appear face
        // down to have something to flip.
        community_[index]->setDownFlop(true);
        community_[index]->getView()->setVisible(true);
        return flipCommunity(index, singleFlipDelay, true);
    }
    default:
        return;
    }
}

// Tells the stage from what is still unknown, not from the round. With places 0 to 2 filled and
// place 3 at -1, the reply is taken as the turn. Cards appear without a flip, and a full board
// ignores the reply.
void PokerController::on_open_card(const Reply& reply) {
    const auto cards = *reply.getIntArray(key::__CARDS__);
    if (communityValues_[flopCards - 1] < 0) {
        if (keepCommunity(cards, 0, flopCards)) {
            for (int k = 0; k < flopCards; ++k)
                showCommunity(k);
        }
    } else if (communityValues_[turnCard] < 0) {
        if (keepCommunity(cards, turnCard, 1))
            showCommunity(turnCard);
    } else if (communityValues_[riverCard] < 0) {
        if (keepCommunity(cards, riverCard, 1))
            showCommunity(riverCard);
    }
}

void PokerController::updateCardHint(float dt) {
    if (hintDelay_ > 0) {
        // The call that brings the delay to zero still returns, so the hint appears on the next
        // one.
        hintDelay_ -= dt;
        return;
    }
    // Clearing the flag as it is read makes the hint run once per request.
    if (!std::exchange(hintPending_, false))
        return;
    std::vector<CardController*> cards(community_);
    if (isSeat(ownSeat()))
        cards.insert(cards.end(), data_.cards.at(ownSeat()).all().begin(),
                     data_.cards.at(ownSeat()).all().end());
    // Old marks go first, since an earlier hint may have marked cards that no longer count.
    for (CardController* card : cards)
        card->setMark(false);
    hintLabel_->setText(checkDisplayCardHint(handType_));
    hintLabel_->getView()->setVisible(true);
    for (CardController* card : cards) {
        // Hidden board cards are passed over because resetMatch hides them without clearing the
        // widget's value.
        if (card->getView()->visible() && among(card->getValue(), highestCards_, significantCards_))
            card->setMark(true);
    }
}

// All five of the winner's cards are lit, but only the leading `significant` ones are marked: with
// 2, those equal to highest[0] or highest[1].
void PokerController::light(const std::vector<CardController*>& cards, const Winner& winner) {
    for (CardController* card : cards) {
        if (among(card->getValue(), winner.highest, 5))
            card->setHightlight(true);
        if (among(card->getValue(), winner.highest, winner.significant))
            card->setMark(true);
    }
}

// Takes the light from the whole board first, so that only the winning cards stand out. The
// winner's hand is touched only if it is the own one or was shown; otherwise just the board is
// lit.
void PokerController::highlightWinner(const Winner& winner) {
    for (CardController* card : community_) {
        card->setHightlight(false);
        card->setMark(false);
    }
    const bool own = isOwnSeat(winner.seat) && seatedAndPlaying_;
    const auto shown = std::ranges::find_if(
        shownHands_, [&](const ShownHand& hand) { return hand.shown && hand.seat == winner.seat; });
    if (own || shown != shownHands_.end()) {
        std::vector<CardController*> hand = data_.cards.at(winner.seat).all();
        for (CardController* card : hand)
            card->setHightlight(false);
        light(hand, winner);
    }
    light(community_, winner);
}

void PokerController::endWinner(const Winner& winner) {
    for (CardController* card : community_) {
        // Lit is the normal state of a board card, which resetMatch restores as well.
        card->setHightlight(true);
        card->setMark(false);
    }
    BettingTable::endWinner(winner);
}

void PokerController::resetMatch() {
    if (isSeat(dealerSeat_)) {
        const auto points = get_map_points(dealerSeat_, _dealer);
        for (const auto& point : *points) {
            if (point.node) {
                // Keeps the node alive through the unlinking and the removal from its parent,
                // either of which may drop a reference to it.
                engine::Ptr<engine::Node> held = point.node;
                held->setVisible(false);
                un_link_node(held.get());
                held->removeFromParent();
            }
        }
    }
    for (CardController* card : community_) {
        card->getView()->stopAllActions();
        card->getView()->setScale(communityScale_);
        card->getView()->setVisible(false);
        card->setHightlight(true);
        card->setMark(false);
    }
    // on_open_card depends on these to find the flop again in the next match.
    communityValues_ = {-1, -1, -1, -1, -1};
    BettingTable::resetMatch();
}
