#include "platform/engine/widgets/slider.h"

#include "platform/engine/render/image.h"
#include "support/engine/engine_rig.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Event = Slider::EventType;

/// A slider of a 200 x 10 bar with a 20 x 20 knob, its events written down as it hears them.
struct Sliders : testing::Test {
    Sliders() {
        const auto picture = [&](const char* name, int width, int height) {
            Image image = Image::blank(width, height);
            std::ranges::fill(image.pixels, std::uint8_t{255});
            const std::string path = rig.writableDirectory() + name;
            image.savePng(path);
            return path;
        };
        slider->loadBarTexture(picture("bar.png", 200, 10));
        slider->loadProgressBarTexture(picture("progress.png", 8, 10));
        slider->loadKnobTexture(picture("knob.png", 20, 20));
        slider->setEventListener([this](Slider* sender, Event event) {
            log += event == Event::PercentChanged ? std::to_string(sender->percent()) + " "
                   : event == Event::KnobPressed  ? "pressed "
                   : event == Event::Released     ? "released "
                                                  : "cancelled ";
        });
    }

    test::EngineRig rig;
    /// The slider, as the bottom-left corner of its bar sees it, on a holder at (600, 300).
    Node* holder = rig.show(create<Node>());
    Slider* slider = [this] {
        auto* made = create<Slider>();
        made->setAnchor({0, 0.5f});
        holder->setPosition({600, 300});
        holder->addChild(made);
        return made;
    }();
    std::string log;
};

TEST_F(Sliders, FollowsATouchAlongTheBarAndTellsEachStep) {
    EXPECT_EQ(slider->contentSize(), (Size{200, 10}));
    rig.press({650, 300});
    EXPECT_EQ(slider->percent(), 25);
    rig.moveTo({750, 304});
    rig.moveTo({750, 295});
    // Past the end it stays at the end, and the finger may leave the bar sideways while it holds.
    rig.moveTo({900, 330});
    rig.release({700, 300});
    EXPECT_EQ(log, "25 pressed 75 100 50 released ");
    EXPECT_EQ(slider->percent(), 50);

    log.clear();
    rig.press({600 - 9, 300});
    rig.release({600, 400});
    EXPECT_EQ(log, "0 pressed cancelled ");

    // Too far beside the bar, or away from the knob's reach beyond its ends, a touch is not the slider's.
    log.clear();
    rig.tapAt({700, 320});
    rig.tapAt({600 - 12, 300});
    slider->setPercent(140);
    EXPECT_EQ(slider->percent(), 100);
    EXPECT_EQ(log, "");
}

TEST_F(Sliders, TurnsWithItsNode) {
    // Turned a quarter clockwise the bar runs downwards from the holder.
    holder->setRotation(90);
    rig.press({600, 250});
    rig.moveTo({600, 150});
    rig.release({600, 150});
    EXPECT_EQ(log, "25 pressed 75 released ");
    EXPECT_EQ(Slider::percentAlong(*slider, {600, 140}, 40), 100);
    EXPECT_EQ(Slider::percentAlong(*slider, {600, 220}, 40), 50);
}

} // namespace
} // namespace engine
