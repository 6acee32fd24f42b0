/*
 * Draws strokes in a Segments node and reads single points of the picture back, then checks when
 * the node asks for a new frame. Each test builds its own rig, so no stroke or wanted frame
 * carries over.
 */
#include "drawing.h"
#include "platform/engine/core/frames.h"
#include "platform/engine/render/segments.h"

#include <cmath>

using namespace engine;
using namespace test;

namespace {

TEST(Segments, DrawThickStrokesInTheirOwnColoursWithRoundEnds) {
    EngineRig rig;
    auto* lines = rig.show(create<Segments>());
    lines->add({100, 100}, {300, 100}, 4, red);
    lines->add({300, 100}, {300, 250}, 4, green);
    // A diagonal, and a stroke of no length, which is a dot.
    lines->add({400, 100}, {500, 200}, 6, blue);
    lines->add({600, 300}, {600, 300}, 5, red);

    // The third argument of add reaches to each side of the line: at 4, a point 3 away is coloured
    // and one 7 away is black. On the diagonal, (450, 140) lies about 7.1 off, past its 6.
    const std::pair<Vec2, Color> cases[]{
        {{200, 100}, red},   {{200, 103}, red},  {{200, 97}, red},    {{200, 108}, black},
        {{97, 100}, red},    {{93, 100}, black}, {{300, 200}, green}, {{303, 200}, green},
        {{307, 200}, black}, {{450, 150}, blue}, {{453, 147}, blue},  {{450, 140}, black},
        {{600, 303}, red},   {{603, 300}, red},  {{600, 307}, black},
    };
    for (const auto& [point, color] : cases)
        EXPECT_EQ(rig.colorAt(point), color) << point.x << ", " << point.y;

    // The node's colour tints every stroke, and they move with it.
    lines->setColor({255, 0, 0});
    // The tint multiplies, so green under pure red turns black.
    EXPECT_EQ(rig.colorAt({300, 200}), black);
    EXPECT_EQ(rig.colorAt({200, 100}), red);
    lines->setPosition({0, 50});
    EXPECT_EQ(rig.colorAt({200, 150}), red);
    EXPECT_EQ(rig.colorAt({200, 100}), black);
}

TEST(Segments, AskForAFrameWhenTheyChange) {
    EngineRig rig;
    auto* lines = rig.show(create<Segments>());
    rig.colorAt({0, 0});
    // Uses up the frame that showing the node asked for.
    takeWantedFrame();
    lines->add({10, 10}, {50, 10}, 2, red);
    EXPECT_EQ(lines->segments().size(), 1u);
    EXPECT_TRUE(std::isfinite(takeWantedFrame()));
    lines->add({10, 10}, {50, 10}, 0, red);
    EXPECT_EQ(lines->segments().size(), 1u) << "a stroke without thickness is nothing";
    lines->clear();
    EXPECT_TRUE(std::isfinite(takeWantedFrame()));
    EXPECT_EQ(rig.colorAt({30, 10}), black);
    // Clearing an empty node changes nothing, so no finite time is wanted.
    lines->clear();
    EXPECT_FALSE(std::isfinite(takeWantedFrame()));
}

} // namespace
