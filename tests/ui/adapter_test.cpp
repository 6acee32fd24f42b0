/*
 * Checks which picture a character gets in each number style, and how a widget with a click
 * listener reacts to press, move and release.
 */
#include "ui/adapter.h"

#include "app/atlas_cache.h"
#include "platform/engine/render/sprite.h"
#include "support/engine/boxes.h"
#include "support/engine/engine_rig.h"
#include "ui/widgets/image_view.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

TEST(Adapter, ACharacterShowsTheGlyphOfItsStyle) {
    test::EngineRig rig;
    // A style need not have a glyph of its own for each character: K in the big style comes from
    // the dark set.
    const std::tuple<char, int, const char*> glyphs[] = {
        {'0', Adapter::bigNumbers, "big_numbers_0.png"},
        {'4', Adapter::darkNumbers, "dark_number_4.png"},
        {'7', Adapter::yellowNumbers, "yellow_number_7.png"},
        {'K', Adapter::bigNumbers, "dark_k.png"},
        {'b', Adapter::yellowNumbers, "yellow_b.png"},
        {'.', Adapter::yellowNumbers, "yellow_dot.png"},
        {'-', Adapter::darkNumbers, "dark_minus.png"},
    };
    for (const auto& [character, style, frame] : glyphs) {
        EXPECT_EQ(Adapter::getNumberFrame(character, style)->sprite()->frame(),
                  atlas_cache::getSpriteFrame("pack/numbers.plist", frame))
            << frame;
    }
    // A space has no picture, but still takes up room between its neighbours.
    EXPECT_EQ(Adapter::getNumberFrame(' ', Adapter::bigNumbers)->contentSize(), (engine::Size{20, 10}));
}

TEST(Adapter, APressedWidgetShrinksUntilTheTouchMovesAndActsOnceItHasGrownBack) {
    test::EngineRig rig;
    auto* widget = rig.show(test::box<engine::Widget>({100, 100, 200, 200}));
    int clicks = 0;
    Adapter::addOnClickListener(widget, 1, [&] { ++clicks; });

    rig.press({200, 200});
    rig.stepSeconds(0.1f);
    EXPECT_FLOAT_EQ(widget->scaleX(), 0.95f);
    rig.release({200, 200});
    // The release only starts the growing back; the listener runs when that is over.
    EXPECT_EQ(clicks, 0);
    rig.stepSeconds(0.2f);
    EXPECT_EQ(clicks, 1);

    rig.press({200, 200});
    // The touch is still well inside the widget, so it is the movement itself that undoes the
    // press.
    rig.moveTo({210, 200});
    rig.stepSeconds(0.1f);
    EXPECT_FLOAT_EQ(widget->scaleX(), 1) << "also when it moves before it has shrunk";
}

} // namespace
