#pragma once

#include "platform/engine/widgets/widget.h"

#include <functional>

namespace engine {

class Sprite;

/// A bar that chooses a whole percent from 0 to 100: the bar's picture, a progress picture over the part up
/// to the percent and a knob picture at its end. Touch it anywhere along the bar, or drag the knob: the
/// percent follows the touch. It reads touches in its own space, so a slider that is rotated, or stands in a
/// rotated node, still follows the finger along its bar.
///
/// The listener hears `KnobPressed` when a touch begins (after the percent has moved to it),
/// `PercentChanged` whenever a touch changes the percent, and `Released` or `Cancelled` when the touch ends
/// on the slider or away from it. `setPercent` tells nobody.
class Slider : public Widget {
public:
    enum class EventType { PercentChanged, KnobPressed, Released, Cancelled };
    using Listener = std::function<void(Slider* sender, EventType event)>;

    static constexpr int fullPercent = 100;

    Slider();
    ~Slider() override;

    /// The bar sets the slider's natural size. A file that cannot be read is warned of and shows nothing.
    void loadBarTexture(std::string_view path);
    void loadProgressBarTexture(std::string_view path);
    void loadKnobTexture(std::string_view path);

    /// Clamped to 0 to 100.
    void setPercent(int percent);
    int percent() const { return percent_; }
    void setEventListener(Listener listener) { listener_ = std::move(listener); }

    /// The whole percent along `bar` of a point of the scene, from the bar's left edge (0) to `shortBy`
    /// before its right edge (100), clamped; 0 for a bar no longer than `shortBy`. The point is read in the
    /// bar's own space, so that a turned bar still counts along its length.
    static int percentAlong(const Node& bar, Vec2 scenePoint, float shortBy = 0);

    Size naturalSize() const override;
    /// The bar, widened by half the knob at each end and heightened to the knob, takes touches.
    bool takesTouchAt(Vec2 point) const override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void initRenderer() override;
    void onSizeChanged() override;

private:
    void follow(Vec2 scenePoint);
    void tell(EventType event);
    void fitParts();

    Ptr<Sprite> bar_;
    Ptr<Sprite> progress_;
    Ptr<Sprite> knob_;
    Listener listener_;
    int percent_ = 0;
};

} // namespace engine
