#pragma once

#include "games/slots/minipoker_cardset.h"
#include "games/slots/spin_frames.h"
#include "games/slots/spin_model.h"
#include "platform/engine/core/object.h"
#include "platform/engine/render/sprite.h"

#include <functional>
#include <memory>
#include <vector>

/// One card reel: a looping spin picture while the bet is on its way, then the dealt card drops into place;
/// afterwards a blink or a fly-out when its card scores.
class PokerItem : public SpinItemInterface {
public:
    /// Builds the reel in the reel area "bound" of `view`, from its template "item".
    void createItem(engine::Node* view, SpinModel* model);

    void showEffect(int type, float duration) override;
    void showEffectSpecial(int type, float delay, float duration, int order) override;
    void stopEffects() override;
    void update(float) override {}
    void spin(int card) override;
    void setResult(int card) override;
    void stopSpin() override {}
    void preSpin() override;
    /// Back to the card that it showed, as if the spin had never been asked for.
    void cancelSpin();
    void restart() override { resetPosition(); }
    void setVisible(bool shown) override;
    void resetPosition();

    engine::Node* cardNode() const { return card_; }
    engine::Sprite* spinSprite() const { return spinner_; }
    int card() const { return cardNumber_; }

private:
    engine::Vec2 restingPlace() const;

    engine::Ptr<engine::Node> card_;
    engine::Ptr<engine::Sprite> spinner_;
    engine::Ptr<engine::Node> timer_;
    SpinModel* model_ = nullptr;
    int cardNumber_ = -1;
};

/// The strip reel: a column of cards that runs and comes to rest on the result. The machine has card reels
/// instead; this one shares their model.
class SpinItem {
public:
    static constexpr float fastest = -1000;
    static constexpr float slowest = 100;

    void createItem(engine::Node* view, SpinModel* model, int index);
    void spin();
    void stopSpin(int card);
    void update(float dt);
    SpinState getState() const { return state_; }
    /// The card on each cell, from the first.
    std::vector<int> cards() const { return cards_; }
    const std::vector<engine::Ptr<engine::Node>>& cells() const { return cells_; }

private:
    void showCard(size_t cell, int card);

    std::vector<engine::Ptr<engine::Node>> cells_;
    std::vector<int> cards_;
    SpinModel* model_ = nullptr;
    int index_ = 0;
    float speed_ = 0;
    float wait_ = 0;
    int result_ = -1;
    SpinState state_ = SpinState::idle;
};

/// The five card reels of the mini poker machine, left to right in its reel area.
class SpinController {
public:
    /// Builds the reels in `view`'s "bound" from its template "item"; they show five different cards.
    explicit SpinController(engine::Node* view);

    void preSpin();
    /// Lands the reels on the dealt cards, calls `done` on the frame after the last has landed, and then
    /// marks the scoring cards of the hand.
    void spinWithCallback(int handType, const std::vector<int>& cards, std::function<void()> done);
    void spin(const std::vector<int>& cards);
    void stopSpinWhenCannotBet();
    /// Every reel shows its card again, for a spin that the server refused.
    void cancelSpin();
    void restart();
    void setVisible(bool shown);
    void update(float dt);

    SpinState getState() const { return state_; }
    void setState(SpinState state) { state_ = state; }
    const PokerCardset& cardSet() const { return cardSet_; }
    const std::vector<std::unique_ptr<PokerItem>>& reels() const { return reels_; }
    const SpinModel& model() const { return model_; }

private:
    std::function<void()> done_;
    SpinState state_ = SpinState::idle;
    SpinModel model_;
    PokerCardset cardSet_;
    std::vector<std::unique_ptr<PokerItem>> reels_;
};
