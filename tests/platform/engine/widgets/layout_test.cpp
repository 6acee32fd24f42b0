/*
 * Places widgets in layouts of each type and compares the bottom-left corners they get, then
 * checks a layout's background and clipping and the size of an ImageView. Positions are worked out
 * when the rig steps a frame, so the tests change margins, sizes or children first, step, and then
 * compare. The y axis points up, which is why a vertical stack counts down from the layout's
 * height.
 */
#include "platform/engine/widgets/image_view.h"
#include "support/engine/boxes.h"
#include "support/engine/engine_rig.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using test::box;

Layout* showLayout(test::EngineRig& rig, LayoutType type) {
    Layout* layout = rig.show(box({0, 0, 400, 300}));
    layout->setLayoutType(type);
    return layout;
}

// The parameter is fetched after the widget has joined the layout, whose type must already be set.
// The cast is unchecked, so Parameter has to match that type: LinearLayoutParameter for a stack,
// RelativeLayoutParameter for relative placing.
template <class Parameter>
Widget* addWidget(Layout* layout, Size size, Parameter** parameter = nullptr) {
    auto* widget = create<Widget>();
    widget->setContentSize(size);
    layout->addChild(widget);
    if (parameter)
        *parameter = static_cast<Parameter*>(widget->layoutParameter());
    return widget;
}

Vec2 cornerOf(const Node* node) {
    return node->boundsInParent().origin();
}

TEST(Layout, StacksChildrenByMarginAndGravityAndFollowsChanges) {
    test::EngineRig rig;
    Layout* layout = showLayout(rig, LayoutType::Vertical);
    LinearLayoutParameter* parameter = nullptr;
    Widget* first = addWidget(layout, {100, 40}, &parameter);
    parameter->margin = {.left = 5, .top = 10, .bottom = 20};
    Widget* hidden = addWidget(layout, {100, 30}, &parameter);
    hidden->setVisible(false);
    Widget* last = addWidget(layout, {100, 50}, &parameter);
    parameter->gravity = Gravity::Right;
    rig.step();
    // The top edge is 300, less the margin of 10 and the height of 40, which gives 250.
    EXPECT_EQ(cornerOf(first), (Vec2{5, 250}));
    // The hidden widget keeps its room: 250 - 20 - 30 - 50 = 150. Gravity to the right gives x =
    // 400 - 100 = 300.
    EXPECT_EQ(cornerOf(last), (Vec2{300, 150}));

    first->setContentSize({100, 60});
    rig.step();
    EXPECT_EQ(cornerOf(last), (Vec2{300, 130}));
    hidden->removeFromParent();
    rig.step();
    // Once removed, the hidden widget frees its 30, and the last one rises from 130 to 160.
    EXPECT_EQ(cornerOf(last), (Vec2{300, 160}));
    layout->setContentSize({200, 400});
    rig.step();
    EXPECT_EQ(cornerOf(last), (Vec2{100, 260}));

    // The pointer still belongs to the last widget. In a row it starts after the first one, at 5 +
    // 100 = 105, and is centred at (400 - 50) / 2 = 175.
    parameter->gravity = Gravity::CenterVertical;
    layout->setLayoutType(LayoutType::Horizontal);
    rig.step();
    EXPECT_EQ(cornerOf(first), (Vec2{5, 330}));
    EXPECT_EQ(cornerOf(last), (Vec2{105, 175}));
}

TEST(Layout, PlacesByEveryRelativeAlignment) {
    using enum RelativeAlign;
    // Four different margins show which side each case applies. Centring uses both: x = 180 + 1 -
    // 4 = 177 and y = 140 + 8 - 2 = 146. Beside the middle widget a single side counts, as in
    // LeftOf, where x = 150 - 4 - 40 = 106.
    const std::pair<RelativeAlign, Vec2> cases[] = {
        {TopLeft, {1, 278}},      {TopCenter, {177, 278}},     {TopRight, {356, 278}},
        {LeftCenter, {1, 146}},   {Center, {177, 146}},        {RightCenter, {356, 146}},
        {BottomLeft, {1, 8}},     {BottomCenter, {177, 8}},    {BottomRight, {356, 8}},
        {AboveLeft, {151, 208}},  {AboveCenter, {177, 208}},   {AboveRight, {206, 208}},
        {LeftOfTop, {106, 178}},  {LeftOfCenter, {106, 146}},  {LeftOfBottom, {106, 108}},
        {RightOfTop, {251, 178}}, {RightOfCenter, {251, 146}}, {RightOfBottom, {251, 108}},
        {BelowLeft, {151, 78}},   {BelowCenter, {177, 78}},    {BelowRight, {206, 78}},
    };
    test::EngineRig rig;
    for (const auto& [align, corner] : cases) {
        Layout* layout = showLayout(rig, LayoutType::Relative);
        RelativeLayoutParameter* parameter = nullptr;
        Widget* widget = addWidget(layout, {40, 20}, &parameter);
        parameter->margin = {.left = 1, .top = 2, .right = 4, .bottom = 8};
        parameter->align = align;
        parameter->relativeTo = "middle";
        // The scale of 2 must not count: neighbours are placed against the unscaled square from
        // (150, 100) to (250, 200), so AboveLeft has y = 200 + 8. It is also added after the
        // widget that refers to it.
        addWidget(layout, {100, 100}, &parameter)->setScale(2);
        parameter->align = Center;
        parameter->name = "middle";
        rig.step();
        EXPECT_EQ(cornerOf(widget), corner) << static_cast<int>(align);
    }
}

TEST(Layout, ResolvesChainsInAnyOrderAndSurvivesRings) {
    test::EngineRig rig;
    Layout* layout = showLayout(rig, LayoutType::Relative);
    const auto add = [&](const char* name, const char* after) {
        RelativeLayoutParameter* parameter = nullptr;
        Widget* widget = addWidget(layout, {50, 50}, &parameter);
        parameter->name = name;
        parameter->relativeTo = after;
        // An empty name refers to nothing, so that widget starts the chain in the corner.
        parameter->align = *after ? RelativeAlign::RightOfTop : RelativeAlign::BottomLeft;
        return widget;
    };
    // Refers to itself and can never be resolved; it stays at the origin, and the layout must
    // still finish placing the others.
    Widget* ring = add("ring", "ring");
    Widget* third = add("third", "second");
    add("second", "first");
    add("first", "");
    rig.step();
    // The chain was added backwards: "first" stands at 0, "second" at 50 and "third" at 100.
    EXPECT_EQ(cornerOf(third), (Vec2{100, 0}));
    EXPECT_EQ(ring->position(), Vec2{});
}

TEST(Layout, DrawsItsBackgroundAndClipsItsChildren) {
    constexpr Color red{255, 0, 0};
    constexpr Color blue{0, 0, 255};
    test::EngineRig rig;
    Layout* layout = rig.show(box({100, 100, 10, 10}));
    layout->setBackgroundColor(red);
    // Growing after the colour was set checks that the background follows the new size, to (300,
    // 300) in the scene.
    layout->setContentSize({200, 200});
    Layout* child = box({100, 100, 200, 200});
    child->setBackgroundColor(blue);
    layout->addChild(child);
    // The child covers 200 to 400 in the scene, so this point lies outside the layout and shows
    // until clipping cuts it off.
    EXPECT_EQ(rig.colorAt({350, 350}), blue);

    layout->setClipping(true);
    EXPECT_EQ(rig.colorAt({150, 150}), red);
    EXPECT_EQ(rig.colorAt({250, 250}), blue);
    EXPECT_EQ(rig.colorAt({350, 350}), black);
}

TEST(ImageView, HasItsPicturesSizeUntilToldToKeepItsOwn) {
    test::EngineRig rig;
    const std::string path = rig.writableDirectory() + "white.png";
    ASSERT_TRUE((Image{30, 20, std::vector<std::uint8_t>(30 * 20 * 4, 255)}.savePng(path)));
    auto* view = rig.show(box<ImageView>({0, 0, 200, 100}));
    view->loadTexture(path);
    // The picture's 30 x 20 replaces the 200 x 100 the view was given, so a point near the far
    // corner is bare.
    EXPECT_EQ(view->contentSize(), (Size{30, 20}));
    EXPECT_EQ(rig.colorAt({190, 90}), black);

    // From here the view keeps its own size and stretches the picture over it. The picture is
    // white, so the tint appears unchanged.
    view->ignoreContentAdaptWithSize(false);
    view->loadTexture(path);
    view->setColor({0, 255, 0});
    EXPECT_EQ(view->contentSize(), (Size{200, 100}));
    EXPECT_EQ(rig.colorAt({190, 90}), (Color{0, 255, 0}));
}

} // namespace
} // namespace engine
