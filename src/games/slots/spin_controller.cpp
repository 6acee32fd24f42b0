/*
 * Runs the card reels of a five-card hand, from the waiting animation to the marking of the cards
 * that count. SpinController owns the reels and the one model from which they take their positions
 * and timings. preSpin shows the spinners, then spinWithCallback hands out the cards, and each
 * reel drops its own by timed actions. update polls the reels until all are idle, calls the
 * callback once and then starts the card effects. SpinItem is a different kind of reel: it moves a
 * strip of cells itself, frame by frame, and settles when given a card.
 */
#include "games/slots/spin_controller.h"

#include "app/atlas_cache.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/random.h"
#include "platform/engine/render/sprite.h"
#include "ui/view.h"
#include "ui/widgets/image_view.h"

#include <fmt/core.h>

#include <algorithm>

namespace act = engine::act;

namespace {

constexpr char cardAtlas[] = "pack/cards.plist";
constexpr char machineAtlas[] = "pack/minipoker.plist";
constexpr int spinFrameCount = 5;
constexpr float spinFrameSeconds = 0.05f;
constexpr float dropHeight = 10;
constexpr float firstDropSeconds = 1;
constexpr float dropSeconds = 0.1f;
constexpr float blinkSeconds = 0.1f;
constexpr int cardZ = 5;
// Cards are numbered from 0 to 51, and the number goes straight into the picture's name.
constexpr int deckSize = 52;
/// The hand type with which the reels fly out all five cards, and the one with which a card blinks.
constexpr int flyOut = 6;
constexpr int blink = 1;
constexpr float flyOutDuration = 0.4f;
constexpr float blinkDuration = 2;

engine::Node* reelArea(engine::Node* view) {
    return ui::find(view, "bound");
}

void showCard(engine::Node* cardNode, int card) {
    auto* image = ui::find<CustomUIImageView>(cardNode, "image");
    image->setSpriteFrame(atlas_cache::getSpriteFrame(cardAtlas, fmt::format("card_{}.png", card)));
}

} // namespace

// A card reel

engine::Vec2 PokerItem::restingPlace() const {
    return {model_->getPositionX(index_), model_->originY};
}

// The index must be set before this call: it decides the column, the drawing order and the
// spinner's first frame.
void PokerItem::createItem(engine::Node* view, SpinModel* model) {
    model_ = model;
    engine::Node* bound = reelArea(view);
    // An empty node that carries the delayed return of showEffectSpecial, so that it runs apart
    // from the card's own actions.
    timer_ = engine::make<engine::Node>();
    bound->addChild(timer_);
    card_ = ui::buildRow(view, "item");
    card_->setAnchor({0.5f, 0.5f});
    card_->setVisible(true);
    bound->addChild(card_, index_ + cardZ);
    resetPosition();

    std::vector<std::string> names;
    // Each reel begins one frame further on, so neighbours do not flicker in step. Reel 3 plays
    // frames 4, 5, 1, 2, 3.
    for (int frame = 0; frame < spinFrameCount; ++frame)
        names.push_back(fmt::format("effect_cardspin_0{}.png", (index_ + frame) % spinFrameCount + 1));
    const slots::Frames frames = slots::atlasFrames(machineAtlas, names);
    spinner_ = engine::make<engine::Sprite>(frames.empty() ? nullptr : frames.front().get());
    spinner_->setScale(model_->itemScale);
    spinner_->setPosition(card_->position());
    spinner_->setVisible(false);
    // The animation is started once, while hidden; preSpin, spin and cancelSpin only switch the
    // spinner's visibility.
    spinner_->runAction(slots::playFrames(frames, spinFrameSeconds, true));
    bound->addChild(spinner_, index_ + cardZ);
}

void PokerItem::resetPosition() {
    card_->setPosition(restingPlace());
}

void PokerItem::setResult(int card) {
    cardNumber_ = card;
    showCard(card_, card);
}

void PokerItem::setVisible(bool shown) {
    card_->setVisible(shown);
}

// The card may still be flying or turning from the last hand, so its actions are stopped before
// rotation and place are reset. The reel's state is left alone.
void PokerItem::preSpin() {
    spinner_->setVisible(true);
    card_->setVisible(false);
    card_->stopAllActions();
    card_->setRotation(0);
    resetPosition();
}

void PokerItem::cancelSpin() {
    spinner_->setVisible(false);
    card_->setVisible(true);
    setState(SpinState::idle);
}

// The face is changed at once, behind the spinner, and shown only after the wait. If
// getTimeDelayEnd gave 0.2, reel 2 would appear after 0.2 * 2 + 1 = 1.4 s, drop for 0.1 s and be
// idle at 1.5 s. That last step is what SpinController::update waits for.
void PokerItem::spin(int card) {
    setState(SpinState::spinning);
    setResult(card);
    card_->stopAllActions();
    card_->setPosition(restingPlace() + engine::Vec2{0, dropHeight});
    const float wait = model_->getTimeDelayEnd() * static_cast<float>(index_) + firstDropSeconds;
    card_->runAction(act::sequence({act::delay(wait), act::call([this] {
                                        card_->setVisible(true);
                                        spinner_->setVisible(false);
                                    }),
                                    act::easeBackOut(act::moveTo(dropSeconds, restingPlace())),
                                    act::call([this] { setState(SpinState::idle); })}));
}

// The blink has no end of its own; it lasts until stopEffects or another effect stops it.
void PokerItem::showEffect(int type, float) {
    if (type != blink)
        return;
    engine::Node* effect = ui::find(card_, "effect");
    effect->stopAllActions();
    effect->runAction(act::forever(act::sequence({act::fadeOut(blinkSeconds), act::fadeIn(blinkSeconds)})));
}

// Flies the card to its place in the row, then brings it home. With delay 0 and duration 0.4, the
// card of order 4 leaves at 0.6 s and lands at 1.0 s. The timer does not depend on order, so all
// cards return together at 0.2 + 0.5 + 0.4 + 1 = 2.1 s.
void PokerItem::showEffectSpecial(int type, float delay, float duration, int order) {
    if (type != flyOut)
        return;
    engine::Node* effect = ui::find(card_, "effect");
    effect->stopAllActions();
    effect->runAction(act::sequence({act::fadeIn(blinkSeconds), act::fadeOut(blinkSeconds)}));
    // Later cards of the row lie over earlier ones until the timer restores the reel's own order.
    card_->setLocalZ(order + cardZ);
    card_->stopAllActions();
    card_->setRotation(0);
    const engine::Vec2 place{model_->getEffectPositionX(order), model_->getEffectPositionY()};
    card_->runAction(
        act::sequence({act::delay(delay + 0.2f + static_cast<float>(order) * 0.1f),
                       act::together({act::moveTo(duration, place), act::rotateBy(duration, 360)})}));
    timer_->stopAllActions();
    timer_->runAction(act::sequence({act::delay(delay + 0.2f + 0.5f + duration + 1), act::call([this] {
                                         card_->setRotation(0);
                                         card_->setLocalZ(index_ + cardZ);
                                         resetPosition();
                                     })}));
}

void PokerItem::stopEffects() {
    engine::Node* effect = ui::find(card_, "effect");
    effect->stopAllActions();
    // Stopping a blink can leave the effect at any opacity, so it is faded out from there.
    effect->runAction(act::fadeOut(blinkSeconds));
}

// The strip reel

void SpinItem::createItem(engine::Node* view, SpinModel* model, int index) {
    model_ = model;
    index_ = index;
    engine::Node* bound = reelArea(view);
    // Whole cells that fit the span, plus two. A span of 300 with cells 100 high gives 3 + 2 = 5.
    // The inner max keeps a height below 1 from dividing by zero.
    const int count = std::max(2, static_cast<int>(model_->maxY - model_->minY) /
                                          std::max(1, static_cast<int>(model_->item.height)) +
                                      2);
    for (int cell = 0; cell < count; ++cell) {
        engine::Node* node = ui::buildRow(view, "item");
        node->setAnchor({0.5f, 0.5f});
        node->setVisible(true);
        node->setPosition(
            {model_->getPositionX(index), model_->originY + model_->item.height * static_cast<float>(cell)});
        bound->addChild(node);
        cells_.emplace_back(node);
        // Makes the entry that showCard writes to on the next line.
        cards_.push_back(-1);
        showCard(static_cast<size_t>(cell), engine::random::integer(0, deckSize - 1));
    }
}

void SpinItem::showCard(size_t cell, int card) {
    cards_[cell] = card;
    ::showCard(cells_[cell], card);
}

// Reels start one after another: with a delay of 0.3, reel 2 waits 0.6 s. The result of the last
// spin is cleared.
void SpinItem::spin() {
    state_ = SpinState::starting;
    wait_ = model_->delay * static_cast<float>(index_);
    speed_ = model_->spinVelocity;
    result_ = -1;
}

// An idle reel ignores the call. A reel still waiting to start skips the rest of its wait, and a
// negative card does not settle it.
void SpinItem::stopSpin(int card) {
    if (state_ == SpinState::idle)
        return;
    result_ = card;
    state_ = SpinState::stopping;
}

void SpinItem::update(float dt) {
    if (state_ == SpinState::idle)
        return;
    if (state_ == SpinState::starting) {
        wait_ -= dt;
        if (wait_ > 0)
            return;
        state_ = SpinState::spinning;
    }
    // The lower bound comes first, so fastest is the smaller number: cells fall as y shrinks, and
    // a quicker fall is a more negative speed.
    speed_ = std::clamp(speed_ + model_->spinAcceleration * dt, fastest, slowest);
    const float span = model_->maxY - model_->minY;
    for (size_t cell = 0; cell < cells_.size(); ++cell) {
        engine::Node* node = cells_[cell];
        float y = node->position().y + speed_ * dt;
        // Adding the span, rather than setting the top, keeps the overshoot and so the spacing.
        // With minY 0 and a span of 300, y = -4 becomes 296.
        if (y < model_->minY) {
            y += span;
            showCard(cell, engine::random::integer(0, deckSize - 1));
        }
        node->setPositionY(y);
    }
    if (state_ == SpinState::stopping && result_ >= 0) {
        // The result comes in on the first cell, which settles on the resting height with the rest above it.
        showCard(0, result_);
        for (size_t cell = 0; cell < cells_.size(); ++cell)
            cells_[cell]->setPositionY(model_->originY + model_->item.height * static_cast<float>(cell));
        state_ = SpinState::idle;
    }
}

// The reel set

SpinController::SpinController(engine::Node* view) {
    engine::Node* bound = reelArea(view);
    // The model must be ready before any reel is built, since createItem reads positions from it.
    model_.setupForMinipoker({bound->width(), bound->height()});
    model_.initialize();
    // Takes the scale of the card image from a copy of the row, so that the spinners match the
    // cards in size.
    if (engine::Node* probe = ui::buildCopy(view, "item")) {
        if (engine::Node* image = ui::findOptional(probe, "image"))
            model_.itemScale = image->scaleX();
    }
    std::vector<int> shown;
    // Draws until the opening hand has no card twice, which can end only with at most 52 reels.
    while (shown.size() < static_cast<size_t>(model_.items)) {
        const int card = engine::random::integer(0, deckSize - 1);
        if (std::ranges::find(shown, card) == shown.end())
            shown.push_back(card);
    }
    for (int index = 0; index < model_.items; ++index) {
        auto reel = std::make_unique<PokerItem>();
        reel->setIndex(index);
        // The reel keeps this pointer, so the controller has to stay where it was built. The reels
        // are held by unique_ptr because their actions capture their address.
        reel->createItem(view, &model_);
        reel->setResult(shown[static_cast<size_t>(index)]);
        reels_.push_back(std::move(reel));
    }
}

void SpinController::preSpin() {
    for (const auto& reel : reels_)
        reel->preSpin();
}

// Replaces any callback still waiting. The hand type and cards are stored for update, which reads
// the marked cards once the reels have stopped.
void SpinController::spinWithCallback(int handType, const std::vector<int>& cards,
                                      std::function<void()> done) {
    for (const auto& reel : reels_)
        reel->stopEffects();
    done_ = std::move(done);
    spin(cards);
    cardSet_.setResult(handType, cards);
}

// With fewer cards than reels, the remaining reels stay as they are and do not hold up the end if
// idle.
void SpinController::spin(const std::vector<int>& cards) {
    for (size_t index = 0; index < reels_.size() && index < cards.size(); ++index)
        reels_[index]->spin(cards[index]);
    state_ = SpinState::spinning;
}

void SpinController::stopSpinWhenCannotBet() {
    for (const auto& reel : reels_)
        reel->stopSpin();
}

// The callback is dropped without being called.
void SpinController::cancelSpin() {
    for (const auto& reel : reels_)
        reel->cancelSpin();
    state_ = SpinState::idle;
    done_ = {};
}

void SpinController::restart() {
    for (const auto& reel : reels_)
        reel->restart();
}

void SpinController::setVisible(bool shown) {
    for (const auto& reel : reels_)
        reel->setVisible(shown);
}

void SpinController::update(float dt) {
    for (const auto& reel : reels_)
        reel->update(dt);
    if (state_ != SpinState::spinning)
        return;
    if (!std::ranges::all_of(reels_, [](const auto& reel) { return reel->getState() == SpinState::idle; }))
        return;
    // Set before the callback runs, so the end of a spin is reported once and a callback that
    // spins again is not overwritten.
    state_ = SpinState::idle;
    if (!done_)
        return;
    // Moved out first, so that done_ is free for a new callback set from inside this one.
    const std::function<void()> done = std::exchange(done_, {});
    done();
    const std::vector<int> marked = cardSet_.getSpecialsIndex();
    // Marks on all reels make the hand fly out; fewer make single cards blink. With five reels,
    // marks 1 and 3 blink, while five marks fly out in the order listed.
    const bool wholeHand = marked.size() >= reels_.size();
    for (size_t order = 0; order < marked.size(); ++order) {
        const auto reel = static_cast<size_t>(marked[order]);
        // A negative index turns into a huge number in the cast, so this one test skips it too.
        if (reel >= reels_.size())
            continue;
        if (wholeHand)
            reels_[reel]->showEffectSpecial(flyOut, 0, flyOutDuration, static_cast<int>(order));
        else
            reels_[reel]->showEffect(blink, blinkDuration);
    }
}
