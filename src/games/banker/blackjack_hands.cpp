// Blackjack: the card pool and the display nodes of each hand, its badge, the bust and blackjack over it,
// and its result against the dealer.
#include "games/banker/blackjack_controller.h"
#include "games/banker/rules/blackjack.h"

#include "app/atlas_cache.h"
#include "app/media_cache.h"
#include "platform/engine/actions/actions.h"
#include "table/card_controller.h"
#include "ui/view.h"
#include "ui/widgets/image_view.h"

namespace act = engine::act;
using common_point::atOnce;

namespace {

constexpr char atlas[] = "pack/blackjack.plist";
constexpr char badgeFrame[] = "score2.png";
constexpr char bustFrame[] = "bust.png";
// A namespace-scope empty hand gives hand() something to return by reference for a place that
// holds no cards, so the reference outlives the call.
const NewBlackJackController::Cards noCards;
constexpr float arrowSeconds = 0.5f;
constexpr engine::Vec2 arrowBounce{0, -20};

void showFrame(engine::Node* result, const char* frame) {
    ui::find<CustomUIImageView>(result, "result")->setSpriteFrame(atlas_cache::getSpriteFrame(atlas, frame));
    result->setVisible(true);
}

} // namespace

void NewBlackJackController::initCards() {
    engine::Node* center = gameCenter();
    for (int i = 0; i < blackjack::cardCount; ++i) {
        cardPool_.keepPlace(center, [this, i](engine::Node* standIn) {
            engine::Node* view = ui::buildCopy(this, "card");
            view->setPosition({});
            view->setVisible(false);
            view->takePlaceOf(standIn);
            auto* card = ui::drive<CardController>(this, view);
            card->setModel(std::make_shared<game_model::Card>());
            card->setValue(i);
            return card;
        });
    }
    // Each copy starts hidden and is linked at once to its point (id, key), so the code that shows
    // it later needs to change only its content and visibility.
    const auto build = [&](const char* templateKey, int id, int key) {
        engine::Node* node = ui::buildCopy(this, templateKey);
        node->setPosition({});
        node->setVisible(false);
        center->addChild(node);
        link_node(node, id, key, atOnce);
        return node;
    };
    // The bound includes dealerId, so the dealer gets nodes for two hands like a seat, though
    // hand() gives cards for his index 0 alone.
    for (int id = 0; id <= dealerId; ++id) {
        for (int index = 0; index < 2; ++index) {
            // Returns a reference to the array slot, so that assigning to the result stores the
            // new node there.
            const auto at = [&](auto& nodes) -> engine::Node*& {
                return nodes[static_cast<size_t>(id)][static_cast<size_t>(index)];
            };
            at(resultNodes_) = build("img_result", id, handKey(resultKey, index));
            at(blackjackNodes_) = build("img_blackjack", id, handKey(blackjackKey, index));
            at(scoreNodes_) = build("score", id, handKey(scoreKey, index));
        }
    }
    // The first half of a seat's labels takes consecutive keys from firstBetLabelKey; the second
    // half starts again secondHandKeys further on. Label 5, for example, gets firstBetLabelKey +
    // secondHandKeys + 1.
    for (int seat = 0; seat < seatCount; ++seat) {
        for (int i = 0; i < betLabelCount; ++i) {
            // Four labels of each hand's keys.
            const int key =
                i < betLabelCount / 2 ? firstBetLabelKey + i : firstBetLabelKey + secondHandKeys + i - 4;
            betLabels_[static_cast<size_t>(seat)][static_cast<size_t>(i)] =
                build("label_money_bet", seat, key);
        }
    }
}

// Any id or index out of range gives the empty hand, so callers can test empty() without checking
// the range first.
const NewBlackJackController::Cards& NewBlackJackController::hand(int id, int index) const {
    if (id == dealerId)
        return index == 0 ? dealerHand_ : noCards;
    if (!isSeat(id) || index < 0 || index > 1)
        return noCards;
    return hands_[static_cast<size_t>(id)][static_cast<size_t>(index)];
}

// Empty for a hidden badge too, so a hand on which showScore found a blackjack reads as having no
// badge text.
std::string NewBlackJackController::badge(int id, int index) const {
    if (id < 0 || id > dealerId || index < 0 || index > 1)
        return {};
    engine::Node* node = scoreNodes_[static_cast<size_t>(id)][static_cast<size_t>(index)];
    return node->visible() ? ui::text(node, "label") : std::string{};
}

// Sets the hand's nodes to one of three states: bust, blackjack or a plain score. An empty hand
// returns early and leaves the nodes as they were. The id must be a seat or the dealer; hand()
// answers other values with the empty hand, which keeps them away from the array accesses below.
void NewBlackJackController::showScore(int id, int index, bool final) {
    const Cards& cards = hand(id, index);
    if (cards.empty())
        return;
    const std::string words = blackjack::getScore(cards, final);
    const int best = blackjack::getMaxScore(cards);
    engine::Node* badgeNode = scoreNodes_[static_cast<size_t>(id)][static_cast<size_t>(index)];
    engine::Node* result = resultNodes_[static_cast<size_t>(id)][static_cast<size_t>(index)];
    engine::Node* effect = blackjackNodes_[static_cast<size_t>(id)][static_cast<size_t>(index)];
    ui::setText(badgeNode, "label", words);
    if (best > blackjack::best) {
        // The dealer's id also comes through here, so isSeat is asked before isOwnSeat. A bust of
        // the local player takes the action buttons away.
        if (isSeat(id) && isOwnSeat(id))
            visibleAllButtons(false);
        effect->setVisible(false);
        showFrame(result, bustFrame);
        badgeNode->setVisible(true);
    } else if (blackjack::isBlackjack(cards)) {
        engine::Node* glow = ui::find(effect, "effect_blackjack");
        engine::Node* letters = ui::find(effect, "text_blackjack");
        // Running actions are stopped and both scales set to 0, so a repeated call starts the pop
        // afresh. The letters pulse between 1.2 and 1 for 1.4 seconds in all and end at scale 1.
        glow->stopAllActions();
        letters->stopAllActions();
        glow->setScale(0);
        letters->setScale(0);
        glow->runAction(act::scaleTo(0.3f, 1));
        letters->runAction(
            act::sequence({act::scaleTo(0.3f, 1.2f), act::scaleTo(0.3f, 1), act::scaleTo(0.2f, 1.2f),
                           act::scaleTo(0.2f, 1), act::scaleTo(0.2f, 1.2f), act::scaleTo(0.2f, 1)}));
        effect->setVisible(true);
        badgeNode->setVisible(false);
        media_cache::play("BLACKJACK");
    } else {
        effect->setVisible(false);
        badgeNode->setVisible(true);
    }
}

// Outcome none leaves the result node alone, so a picture already there, such as the bust from
// showScore, stays up. The dealer has no result of his own and is turned away by isSeat.
void NewBlackJackController::showImgResult(int dealerPoint, int seat, int index, bool dealerBlackjack) {
    if (!isSeat(seat))
        return;
    const blackjack::Outcome outcome = blackjack::outcomeOf(hand(seat, index), dealerPoint, dealerBlackjack);
    if (outcome != blackjack::Outcome::none)
        showFrame(resultNodes_[static_cast<size_t>(seat)][static_cast<size_t>(index)],
                  blackjack::resultFrame(outcome));
}

// Hand number 1 means index 0; any other number means index 1. Linking at once puts the arrow on
// the hand's point, and it is unlinked before the bounce starts to move it.
void NewBlackJackController::showArrow(int seat, int handNumber) {
    engine::Node* arrow = ui::find(this, "arrow");
    link_node(arrow, seat, handKey(arrowKey, handNumber == 1 ? 0 : 1), atOnce);
    un_link_node(arrow);
    arrow->setVisible(true);
    // The two moves cancel out, so the arrow returns to its starting point every second and
    // doesn't drift.
    arrow->runAction(act::forever(
        act::sequence({act::moveBy(arrowSeconds, arrowBounce), act::moveBy(arrowSeconds, -arrowBounce)})));
    // Runs beside the bounce and hides the arrow when the option time is up. A negative time
    // counts as 0.
    arrow->runAction(act::sequence({act::delay(static_cast<float>(std::max(optionTime_, 0))), act::hide()}));
}

// Hides the nodes of both hands of the seats and the dealer, and gives the badge its standard
// picture again so that a changed one doesn't carry over.
void NewBlackJackController::clearHandNodes() {
    for (int id = 0; id <= dealerId; ++id) {
        for (int index = 0; index < 2; ++index) {
            resultNodes_[static_cast<size_t>(id)][static_cast<size_t>(index)]->setVisible(false);
            blackjackNodes_[static_cast<size_t>(id)][static_cast<size_t>(index)]->setVisible(false);
            engine::Node* badgeNode = scoreNodes_[static_cast<size_t>(id)][static_cast<size_t>(index)];
            badgeNode->setVisible(false);
            ui::find<CustomUIImageView>(badgeNode, "img")
                ->setSpriteFrame(atlas_cache::getSpriteFrame(atlas, badgeFrame));
        }
    }
}
