#pragma once

/// The state of a reel, and of the reel set: idle or spinning. The values 1 and 3 serve the strip reel.
enum class SpinState { idle = 0, starting = 1, spinning = 2, stopping = 3 };

/// The geometry and timing of the card reels, and of the strip reel that shares them.
class SpinModel {
public:
    struct Size {
        float width = 0;
        float height = 0;
    };

    /// The mini poker's values, for a reel area of that size.
    void setupForMinipoker(Size box);
    /// The cell size and the three heights from the box and the number of items.
    void initialize();

    float getPositionX(int index) const { return (static_cast<float>(index) + 0.5f) * item.width; }
    /// The place of the k-th card of the five-card fly-out.
    float getEffectPositionX(int order) const {
        return box.width * 0.5f - 80 + 40.0f * static_cast<float>(order);
    }
    float getEffectPositionY() const { return originY - 80; }
    float getTimeDelayEnd() const { return endDelay; }

    Size box;
    Size item;
    int items = 5;
    float endDelay = 0.4f;
    float itemScale = 0.7f;
    float originY = 0;
    float minY = 0;
    float maxY = 0;
    // The strip reel's
    int listItemSize = 1;
    float delay = 0.05f;
    float spinTime = 3;
    float spinVelocity = 1;
    float spinAcceleration = -1500;
    float lerpRatio = 0.2f;
};

/// A reel of the machine: a card that spins and lands, and the marks of a scoring card.
class SpinItemInterface {
public:
    virtual ~SpinItemInterface() = default;

    virtual void showEffect(int type, float duration) = 0;
    virtual void showEffectSpecial(int type, float delay, float duration, int order) = 0;
    virtual void stopEffects() = 0;
    virtual void update(float dt) = 0;
    virtual void spin(int card) = 0;
    virtual void setState(SpinState state) { state_ = state; }
    virtual void setResult(int card) = 0;
    virtual void stopSpin() = 0;
    virtual void preSpin() = 0;
    virtual void restart() = 0;
    virtual void setVisible(bool shown) = 0;

    void setIndex(int index) { index_ = index; }
    int getIndex() const { return index_; }
    SpinState getState() const { return state_; }

protected:
    int index_ = 0;
    SpinState state_ = SpinState::idle;
};
