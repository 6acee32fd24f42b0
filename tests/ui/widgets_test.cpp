/*
 * Checks widgets by what they put on the screen: a layout is shown, a widget is changed, and
 * single pixels, sizes or positions are read back. The larger part concerns an image view that
 * draws its pictures into a reserved region of a shared atlas, including queueing, saving, failing
 * and redrawing there. The rest covers clipping, pages, skeletons, alignment and the adapter's
 * helpers. Pixel checks rest on the widget sitting at the bottom left, so widget and screen
 * coordinates agree.
 */
#include "ui/layout_test_base.h"

#include "app/atlas_cache.h"
#include "platform/engine/input/events.h"
#include "platform/engine/render/texture.h"
#include "ui/adapter.h"
#include "ui/alignment.h"

#include <span>

using namespace engine;
using Widgets = LayoutTest;

namespace {

constexpr Color red{255, 0, 0};
constexpr Color green{0, 255, 0};
constexpr Color blue{0, 0, 255};

/// A view at the bottom left of a blue screen, whose region is the 40 x 40 of an icon.
class ReservedRegion : public LayoutTest {
protected:
    void SetUp() override {
        show(
            R"(<img hashkey="it" align="left_bottom" preserve_atlas="pack/ui.plist" preserve_frame="icon_star.png"/>)");
        // With a blue background, a pixel that the region leaves transparent reads as blue,
        // distinct from the red and green of the pictures. The reference cast throws if the view
        // is no layout.
        dynamic_cast<Layout&>(*view).setBackgroundColor(blue);
        image = node<CustomUIImageView>("it");
    }

    /// A square with a green frame of that thickness around `color`.
    std::string picture(int side, Color color, int frame = 0) {
        Image square{side, side};
        for (int i = 0; i < side * side; ++i) {
            // The smallest distance to the four sides decides. With side 60 and frame 10, the
            // pixel at (9, 30) has distance 9 and is green, while (10, 30) has distance 10 and
            // takes the colour. A frame of 0 leaves no green border.
            const bool inner =
                std::min({i % side, i / side, side - 1 - i % side, side - 1 - i / side}) >= frame;
            const Color pixel = inner ? color : green;
            square.pixels.insert(square.pixels.end(), {pixel.r, pixel.g, pixel.b, opaque});
        }
        const std::string path = file("") + ".png";
        square.savePng(path);
        return path;
    }

    // Runs a frame first, so that a change made just before is drawn when the pixel is read.
    Color at(float x, float y) {
        rig.step();
        return rig.colorAt({x, y});
    }

    CustomUIImageView* image = nullptr;
};

} // namespace

TEST_F(ReservedRegion, PicturesAreCentredUnscaled) {
    // Centring 60 in 40 cuts 10 from each side, exactly the green frame, so the corner is red. A
    // picture scaled down to fit would show green there.
    image->setImage(picture(60, red, 10));
    EXPECT_EQ(image->contentSize(), (Size{40, 40}));
    EXPECT_EQ(at(2, 2), red);

    // With false the picture goes to the top left corner, x 0 to 20 and y 20 to 40, and what was
    // drawn earlier stays around it: (25, 15) is still red.
    image->setImage(picture(20, green), false);
    EXPECT_EQ(at(5, 35), green);
    EXPECT_EQ(at(25, 15), red);

    // Centred, the picture covers 10 to 30 both ways, and the rest of the region is cleared first,
    // so (8, 20) shows the background.
    image->setImage(picture(20, green));
    EXPECT_EQ(at(12, 12), green);
    EXPECT_EQ(at(8, 20), blue);

    image->setClipCircle(true);
    image->setImage(picture(40, red));
    // The circle has radius 20 around (20, 20). The point (3, 20) is 17 away and kept; (3, 3) is
    // about 24 away and cut off.
    EXPECT_EQ(at(3, 20), red);
    EXPECT_EQ(at(3, 3), blue);
}

TEST_F(ReservedRegion, WhatIsRedrawnIsSavedIfItCanBe) {
    image->setImage(picture(20, red));
    ASSERT_EQ(image->getOffscreenFile(), rig.writableDirectory() + "cache_preserve_image.png");
    const Image saved = Image::load(image->getOffscreenFile()).value();
    ASSERT_EQ(saved.width, 40 * shippedPixelsPerUnit);
    EXPECT_THAT(std::span(saved.at(40, 40), Image::channels), testing::ElementsAre(255, 0, 0, opaque));
    // The margin around the smaller picture is saved as transparent, not filled.
    EXPECT_EQ(saved.at(5, 5)[3], 0);

    const std::string next = picture(40, green);
    // A path below an ordinary file can never be a folder, so saving must fail. The picture is
    // still drawn, and the empty file name tells that nothing was saved.
    files::setWritableDirectory(next + "/no_folder");
    image->setImage(next);
    EXPECT_EQ(image->getOffscreenFile(), "");
    EXPECT_EQ(at(20, 20), green);
}

TEST_F(ReservedRegion, AShippedPictureLooksAsItDoesOnItsOwn) {
    rig.resizeWindow({2400, 1350});
    // The negative margins push the plain logo so far off the corner that its middle part remains
    // visible there, the same part that the region crops from the centre.
    show(R"(<img src="images/logo.png" align="left_bottom" margin_left="-180" margin_bottom="-115"/>
            <img src="images/logo.png" align="left_bottom" margin_left="600" preserve_atlas="pack/ui.plist" preserve_frame="icon_star.png"/>)");
    const Image screen = rig.picture();
    // The window has two pixels to a unit, so the region is 80 pixels wide and 4 are skipped at
    // each edge. The second view's margin of 600 units is 1200 pixels, at four bytes each. The row
    // is the one halfway up the region, and the first channel may differ by 2.
    for (int x = 4; x < 76; ++x) {
        const size_t own = (static_cast<size_t>(screen.height - 40) * screen.width + x) * 4;
        EXPECT_NEAR(screen.pixels[own], screen.pixels[own + 1200 * 4], 2) << x;
    }
}

TEST_F(ReservedRegion, FailuresLeaveSomethingToShow) {
    image->setImage(picture(40, red));
    bool done = false;
    test::expectWarning("gone.png");
    // The callback runs even though loading fails, so a caller waiting for it is not left hanging,
    // and the earlier picture stays.
    image->setImage("gone.png", true, false, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(at(20, 20), red);

    // An unknown region turns the view back into an ordinary one: the atlas name is emptied and
    // the view takes the picture's own size.
    image->setPreserve("pack/ui.plist", "no_such_region.png");
    image->setImage(picture(60, green));
    EXPECT_EQ(image->getPreserveAtlas(), "");
    EXPECT_EQ(image->contentSize(), (Size{60, 60}));
}

TEST_F(ReservedRegion, QueuedPicturesShareABudget) {
    std::string log;
    image->setImage(picture(40, green), true, true, [&] { log += "replaced "; });
    // Replaces the request still waiting in this view, whose callback is therefore never run.
    // Nothing is loaded before the next frame.
    image->setImage(picture(40, red), true, true, [&] { log += "first "; });
    EXPECT_EQ(log, "");
    rig.step();
    image->setImage(picture(40, green), true, true, [&] { log += "second "; });
    rig.stepSeconds(0.9f);
    // The first picture used up the budget, so the second is still waiting after 0.9 seconds and
    // is done by 1.05.
    EXPECT_EQ(log, "first ");
    rig.stepSeconds(0.15f);
    EXPECT_EQ(log, "first second ");
}

TEST_F(ReservedRegion, IsRedrawnOnReturnToTheForeground) {
    image->setImage(picture(40, red));
    auto* other = CustomUIImageView::create();
    other->setPreserve(image->getPreserveAtlas(), image->getPreserveFrame());
    // This view is never added to the scene, yet its green appears in the other one, because both
    // name the same region. The event makes the shown view draw its own red again.
    other->setImage(picture(40, green));
    EXPECT_EQ(at(20, 20), green);
    events::dispatch("enter_foreground");
    EXPECT_EQ(at(20, 20), red);

    // Once the view has been given a texture directly, the event must not bring the earlier red
    // picture back.
    image->loadTexture(picture(40, green));
    events::dispatch("enter_foreground");
    EXPECT_EQ(at(20, 20), green);
}

TEST_F(Widgets, ALayoutClipsToItsShapeOnlyWhileClippingIsOn) {
    show(
        R"(<layout hashkey="it" width="100" height="100" align="left_bottom" clip="true" clip_atlas="pack/ui.plist"
                    clip_frame="coin.png" clip_width="100" clip_height="100" clip_alpha="0.5">
              <layout atlas="pack/ui.plist" frame="white.png" color="red" x="50" y="50" width="100" height="100"/></layout>)");
    EXPECT_EQ(rig.colorAt({50, 50}), red);
    // The red child fills the whole square, so black at the corner can only come from the clip
    // shape.
    EXPECT_EQ(rig.colorAt({8, 8}), black);
    node<CustomUILayout>("it")->setClipping(false);
    EXPECT_EQ(rig.colorAt({8, 8}), red);
}

TEST_F(Widgets, OnlyLayoutsBecomePages) {
    show(R"(<pageview hashkey="it" width="100" height="100"><layout/><img/><layout/></pageview>)");
    EXPECT_EQ(node<CustomUIPageView>("it")->pageCount(), 2);
}

TEST_F(Widgets, ASkeletonAppearsAfterItsDelay) {
    const std::string json =
        file(R"({"bones": [{"name": "b"}], "slots": [{"name": "s", "bone": "b", "picture": "white.png"}],
                                      "animations": {"turn": {"bones": {"b": {"rotation": [[0, 0], [1, 90]]}}}}})");
    show(
        R"(<spine hashkey="it" atlas="pack/ui.plist" anim="turn" visible="false" width="80" height="80" align="left_bottom" json=")" +
        json + "\"/>");
    // The layout hides the widget, and the skeleton does not play at first. After the delay it
    // plays and is drawn, so the start also makes it visible.
    EXPECT_FALSE(node<CustomUISpine>("it")->getSpine()->playing());
    rig.stepSeconds(0.2f);
    EXPECT_TRUE(node<CustomUISpine>("it")->getSpine()->playing());
    EXPECT_EQ(rig.colorAt({40, 40}), white);
}

TEST(Alignment, PlacesByAnyPointWhateverTheAnchor) {
    Node* node = test::box({0, 0, 40, 20});
    // The box is 40 x 20 with its anchor at the bottom left, so centring on (100, 50) gives (100 -
    // 20, 50 - 10).
    Alignment::setPosition(node, 100, 50, Align::Center);
    EXPECT_EQ(node->position(), (Vec2{80, 40}));
    node->setAnchor(centerAnchor);
    // Now the position means the centre: 20 right of and 10 below the top left corner, or (120,
    // 40). Its bottom right corner is then (140, 30).
    Alignment::setPosition(node, 100, 50, Align::TopLeft);
    EXPECT_EQ(node->position(), (Vec2{120, 40}));
    EXPECT_EQ(Alignment::getPosition(node, Align::BottomRight), (Vec2{140, 30}));
    node->setIgnoresAnchor(true);
    // With the anchor ignored, the position is the left edge again: 200 - 40 = 160.
    Alignment::setX(node, 200, Align::Right);
    EXPECT_EQ(node->position().x, 160);
}

TEST_F(Widgets, AdapterFindsNumberFrames) {
    const std::tuple<char, int, const char*> cases[] = {
        {'7', 1, "big_numbers_7.png"}, {'7', 2, "dark_number_7.png"}, {'7', 3, "yellow_number_7.png"},
        {'K', 1, "dark_k.png"},        {'.', 3, "yellow_dot.png"},    {'-', 2, "dark_minus.png"}};
    for (const auto& [character, style, frame] : cases)
        EXPECT_EQ(Adapter::getNumberFrame(character, style)->frame(),
                  atlas_cache::getSpriteFrame("pack/numbers.plist", frame));
    // A space has no picture but still takes up room, so a row of characters keeps its gaps.
    EXPECT_EQ(Adapter::getNumberFrame(' ', 1)->contentSize(), (Size{20, 10}));
    EXPECT_EQ(Adapter::getDotMoney(-1234567), "-1.234.567");
}

TEST_F(Widgets, AdapterRunsTheActionAfterThePressEffect) {
    Widget* button = rig.show(test::box({0, 0, 100, 100}));
    std::vector<float> scales;
    Adapter::addOnClickListener(button, 2, [&] { scales.push_back(button->scaleX()); });
    rig.press({50, 50});
    rig.stepSeconds(0.1f);
    // The 2 passed above is the scale at rest, and a press shrinks the button by 0.05. The action
    // must see 2 again, so it runs once, after the button has grown back.
    EXPECT_FLOAT_EQ(button->scaleX(), 1.95f);
    rig.release({50, 50});
    rig.stepSeconds(0.2f);
    EXPECT_THAT(scales, testing::ElementsAre(2));
}
