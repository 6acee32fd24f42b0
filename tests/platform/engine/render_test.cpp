#include "drawing.h"
#include "platform/engine/render/batches.h"
#include "platform/engine/render/canvas.h"
#include "platform/engine/render/clip_node.h"
#include "platform/engine/render/render_texture.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/text/label.h"

#include <GLES2/gl2.h>
#include <malloc.h>

using namespace engine;
using namespace test;

namespace {

constexpr Rect everywhere{-2000, -2000, 4000, 4000};

struct Render : testing::Test {
    EngineRig rig;
    Canvas canvas;

    const Canvas& record() {
        canvas.begin(rig.visibleSize(), 1);
        canvas.drawTree(*rig.scene());
        return canvas;
    }

    bool drawsAgain() {
        const bool needed = Renderer::current()->needsDraw(record());
        Renderer::current()->draw(canvas);
        return needed;
    }
};

TEST_F(Render, BlendsInEachMode) {
    rig.show(box(everywhere, {0, 100, 200}));
    auto* sprite = rig.show(spriteOf(filled(4, {200, 100, 0}, 128), {0, 0, 100, 100}));
    const std::pair<Blend, Color> cases[] = {{Blend::NonPremultiplied, {50, 75, 100}},
                                             {Blend::Additive, {100, 150, 200}},
                                             {Blend::Disabled, {100, 50, 0}},
                                             {Blend::Premultiplied, {100, 100, 100}}};
    for (const auto& [blend, expected] : cases) {
        sprite->setBlend(blend);
        EXPECT_THAT(rig.colorAt({50, 50}), IsAbout(expected));
    }

    sprite->setOpacity(128);
    sprite->setColor(red);
    EXPECT_THAT(rig.colorAt({50, 50}), IsAbout(Color{50, 75, 150}));
}

TEST_F(Render, NestedClipsCropWithoutSquashingAndOutlastGlobalZ) {
    Image halves = filled(200, red);
    paint(halves, {100, 0, 100, 200}, green);
    auto* sprite = spriteOf(halves, {0, 0, 200, 200});
    sprite->setGlobalZ(1);
    auto* inner = placed(create<ClipNode>(), {50, 50, 120, 300});
    inner->addChild(sprite);
    rig.show(placed(create<ClipNode>(), {100, 100, 300, 150}))->addChild(inner);
    rig.show(box(everywhere, blue));

    EXPECT_EQ(rig.colorAt({245, 200}), red);
    EXPECT_EQ(rig.colorAt({255, 245}), green);
    EXPECT_EQ(rig.colorAt({275, 200}), blue);
    EXPECT_EQ(rig.colorAt({200, 255}), blue);
}

TEST_F(Render, AClipTurnsAndMirrorsWithItsNode) {
    auto* clip = rig.show(placed(create<ClipNode>(), {300, 300, 100, 100}));
    clip->setAnchor(centerAnchor);
    clip->setRotation(45);
    clip->setScaleX(-1);
    clip->addChild(box(everywhere, red));

    EXPECT_EQ(rig.colorAt({360, 300}), red);
    EXPECT_EQ(rig.colorAt({345, 345}), black);
}

TEST_F(Render, MasksNestAndHonourTheirThreshold) {
    Image fading = filled(200, white);
    paint(fading, {0, 0, 200, 100}, white, 100);
    auto* inner = create<ClipNode>(spriteOf(fading, {200, 100, 200, 200}), 0.5f);
    inner->addChild(box(everywhere, green));
    auto* outer = rig.show(create<ClipNode>(Shape::circle({200, 200}, 100, 45)));
    outer->addChild(box(everywhere, red));
    outer->addChild(inner);
    outer->addChild(box({0, 0, 150, 400}, blue));
    rig.show(box({280, 280, 10, 10}, white));

    EXPECT_EQ(rig.colorAt({250, 180}), green);
    EXPECT_EQ(rig.colorAt({250, 220}), red) << "too faint for the inner mask";
    EXPECT_EQ(rig.colorAt({180, 180}), red);
    EXPECT_EQ(rig.colorAt({290, 110}), black) << "on the inner mask only";
    EXPECT_EQ(rig.colorAt({130, 200}), blue);
    EXPECT_EQ(rig.colorAt({110, 110}), black);
    EXPECT_EQ(rig.colorAt({285, 285}), white);
}

TEST_F(Render, EachOfSeveralMasksShowsOnlyItsOwnChildren) {
    const auto showDisc = [&](Vec2 center, Color color) {
        rig.show(create<ClipNode>(Shape::circle(center, 50, 45)))->addChild(box(everywhere, color));
    };
    showDisc({100, 100}, red);
    showDisc({300, 100}, green);
    showDisc({180, 180}, blue);

    EXPECT_EQ(rig.colorAt({100, 100}), red);
    EXPECT_EQ(rig.colorAt({300, 100}), green);
    EXPECT_EQ(rig.colorAt({180, 180}), blue);
    EXPECT_EQ(rig.colorAt({133, 133}), red) << "within the bounds of the third, but not on it";
    EXPECT_EQ(rig.colorAt({255, 55}), black);
}

TEST_F(Render, ANinePatchKeepsItsBordersUntilTheyNoLongerFit) {
    Image framed = filled(60, red);
    paint(framed, {10, 30, 20, 20}, green);
    auto* sprite = rig.show(spriteOf(framed, {100, 100, 100, 100}));
    sprite->setNinePatch(true);
    sprite->setPatchCenter({10, 30, 20, 20});
    for (const Vec2 point : {Vec2{114, 114}, Vec2{166, 166}})
        EXPECT_EQ(rig.colorAt(point), green);
    for (const Vec2 point : {Vec2{107, 140}, Vec2{173, 140}, Vec2{140, 107}, Vec2{140, 173}})
        EXPECT_EQ(rig.colorAt(point), red);

    sprite->setContentSize({20, 20});
    EXPECT_THAT(rig.colorAt({117, 110}), IsAbout(red));
    EXPECT_EQ(rig.colorAt({122, 110}), black);

    sprite->setPatchCenter({});
    sprite->setContentSize({440, 60});
    EXPECT_EQ(rig.colorAt({280, 120}), green) << "the middle third is half green";
    EXPECT_EQ(rig.colorAt({360, 120}), red);
}

TEST_F(Render, FineDetailShrinksToItsAverage) {
    Image stripes = filled(256, black);
    for (float x = 0; x < 256; x += 2)
        paint(stripes, {x, 0, 1, 256}, white);
    // Over 47 of the window's pixels, whatever their size in points.
    const float point = 1 / rig.pixelsPerPoint();
    rig.show(spriteOf(stripes, {0, 0, 47 * point, 47 * point}));
    for (const float x : {10, 11, 12, 13})
        EXPECT_THAT(rig.colorAt(Vec2{x, 20} * point), IsAbout(Color{128, 128, 128}));
}

TEST_F(Render, DrawsOffscreenWithMasksAndStraightAlpha) {
    auto* disc = create<ClipNode>(Shape::circle({20, 20}, 20, 45));
    disc->addChild(spriteOf(filled(4, red, 128), {0, 20, 40, 20}));
    RenderTexture target({40, 40}, 2);
    target.draw(*disc);

    const Image image = target.toImage();
    ASSERT_EQ(image.width, 80);
    EXPECT_THAT(std::vector(image.at(40, 20), image.at(41, 20)), testing::ElementsAre(255, 0, 0, 128));
    EXPECT_EQ(image.at(3, 3)[3], 0);
    EXPECT_EQ(image.at(40, 60)[3], 0);

    rig.show(box(everywhere, blue));
    EXPECT_EQ(rig.colorAt({600, 300}), blue) << "the window is the target again";
}

TEST_F(Render, DrawsAgainOnlyWhatLooksDifferent) {
    auto* sprite = rig.show(spriteOf(filled(4, red), {0, 0, 50, 50}));
    auto* label = rig.show(create<Label>("12"));
    auto* unseen = rig.show(box({-100, 0, 50, 50}, red));
    const std::function<void()> changes[] = {
        [&] { sprite->setPositionX(1); },
        [&] { sprite->setOpacity(254); },
        [&] { sprite->setBlend(Blend::Additive); },
        [&] {
            sprite->frame()->texture()->write({0, 0, 2, 2}, filled(2, blue));
        },
        [&] { label->setText("13"); },
        [&] { Renderer::current()->invalidate(); }};
    drawsAgain();
    for (const auto& change : changes) {
        change();
        EXPECT_TRUE(drawsAgain());
        unseen->setPositionY(unseen->position().y + 1);
        EXPECT_FALSE(drawsAgain());
    }
}

TEST_F(Render, DrawsByPartsJustAsItDrawsWhole) {
    Renderer& renderer = *Renderer::current();
    renderer.setKeepsPicture(true);
    auto* backdrop = rig.show(box(everywhere, {30, 40, 50}));
    auto* mover = rig.show(spriteOf(filled(8, red, 200), {10, 10, 60, 40}));
    auto* cover = rig.show(box({50, 30, 40, 40}, {0, 200, 200}));
    auto* fader = rig.show(box({300, 200, 120, 80}, green));
    auto* clip = rig.show(placed(create<ClipNode>(), {150, 250, 100, 100}));
    auto* clipped = box({120, 220, 80, 80}, blue);
    clip->addChild(clipped);
    auto* masked = rig.show(create<ClipNode>(Shape::circle({500, 120}, 60, 45)));
    auto* underMask = box({430, 50, 140, 140}, white);
    masked->addChild(underMask);
    auto* label = rig.show(create<Label>("12"));
    label->setPosition({600, 300});
    auto* turner = rig.show(box({200, 60, 50, 20}, {200, 200, 0}));
    // What an opaque wheel hides is left out where it covers, and drawn where it shows past it.
    auto* hidden = rig.show(box({760, 360, 80, 80}, blue));
    auto* crossing = rig.show(box({850, 380, 100, 40}, red));
    Image spokes = filled(16, green);
    paint(spokes, {7, 0, 2, 16}, white);
    auto* wheel = rig.show(spriteOf(std::move(spokes), {700, 300, 200, 200}));
    wheel->setAnchor(centerAnchor);
    wheel->setPosition({800, 400});
    wheel->setRound(true);
    wheel->setOpaque(true);

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a move by a fraction of a pixel",
         [&] {
             mover->setPosition({37.5f, 22.25f});
         }},
        {"a fade", [&] { fader->setOpacity(90); }},
        {"a move inside a clip",
         [&] {
             clipped->setPosition({170, 270});
         }},
        {"a clip that moves",
         [&] {
             clip->setPosition({160, 255});
         }},
        {"a change under a mask", [&] { underMask->setColor(red); }},
        {"a mask that moves",
         [&] {
             masked->setPosition({-20, 10});
         }},
        {"a label's text", [&] { label->setText("1234"); }},
        {"a turn", [&] { turner->setRotation(30); }},
        {"a turn of an opaque wheel", [&] { wheel->setRotation(20); }},
        {"changes under it",
         [&] {
             hidden->setColor(green);
             crossing->setColor(white);
         }},
        {"an order", [&] { mover->setLocalZ(10); }},
        {"a node that leaves", [&] { cover->removeFromParent(); }},
        {"a node that appears",
         [&] {
             rig.show(box({5, 300, 40, 40}, blue));
         }},
        {"a change everywhere",
         [&] {
             backdrop->setColor({60, 40, 30});
         }},
    };
    renderer.draw(record());
    int byParts = 0;
    for (const auto& [what, change] : changes) {
        change();
        renderer.draw(record());
        const Image parts = renderer.readPixels();
        const std::vector<Viewport>& areas = renderer.drawnAreas();
        byParts += areas.size() != 1 || areas[0] != Viewport{0, 0, parts.width, parts.height};
        renderer.invalidate();
        renderer.draw(canvas);
        EXPECT_EQ(parts.pixels, renderer.readPixels().pixels) << "after " << what;
    }
    EXPECT_EQ(byParts, std::size(changes) - 1) << "only the last change is drawn whole";
    renderer.setKeepsPicture(false);
}

// A round picture from an atlas, turned: drawn about its circle, it covers no corner of its square, reads
// nothing of its neighbour in the atlas, and a turn damages no more than the circle's square.
TEST_F(Render, ARoundPictureTurnsWithinItsCircle) {
    Renderer& renderer = *Renderer::current();
    renderer.setKeepsPicture(true);
    // With the atlas's gap between the frames.
    Image atlas = Image::blank(128, 64);
    paint(atlas, {0, 0, 64, 64}, green);
    paint(atlas, {66, 0, 62, 64}, blue);
    auto* texture = create<Texture>(std::move(atlas));
    const float point = 1 / rig.pixelsPerPoint();
    const float radius = 150 * point;
    const Vec2 center{300 * point, 250 * point};
    auto* wheel = rig.show(placed(create<Sprite>(create<SpriteFrame>(texture, Rect{0, 0, 64, 64})),
                                  {center.x - radius, center.y - radius, 2 * radius, 2 * radius}));
    wheel->setAnchor(centerAnchor);
    wheel->setPosition(center);
    wheel->setRound(true);
    renderer.draw(record());
    for (const float turn : {17.0f, 45.0f, 90.0f}) {
        wheel->setRotation(turn);
        renderer.draw(record());
        const std::vector<Viewport>& areas = renderer.drawnAreas();
        ASSERT_EQ(areas.size(), 1) << turn;
        EXPECT_LE(areas[0].width, 2 * 150 * 1.01 + 4) << turn;
        const Image picture = renderer.readPixels();
        int inside = 0, beyond = 0, neighbour = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const std::uint8_t* pixel = picture.at(x, picture.height - 1 - y);
                const float distance = (Vec2{x + 0.5f, y + 0.5f} - center * rig.pixelsPerPoint()).length();
                neighbour += pixel[2] > 0;
                if (distance < 145)
                    inside += pixel[1] != 255;
                else if (distance > 153)
                    beyond += pixel[1] > 0;
            }
        }
        EXPECT_EQ(inside, 0) << turn;
        EXPECT_EQ(beyond, 0) << turn;
        EXPECT_EQ(neighbour, 0) << turn;
    }
    renderer.setKeepsPicture(false);
}

TEST_F(Render, ChangesNearEachOtherUnderManyCallsAreDrawnAsOneAndFarApartStayApart) {
    Renderer& renderer = *Renderer::current();
    renderer.setKeepsPicture(true);
    rig.show(box(everywhere, {30, 40, 50}));
    // Pictures of their own, each a call of its own, under both of the near marks.
    for (int layer = 0; layer < 24; ++layer)
        rig.show(spriteOf(filled(4, {0, 0, static_cast<std::uint8_t>(layer * 10)}, 100), {100, 100, 80, 40}));
    const Size size = rig.visibleSize();
    Node* marks[] = {rig.show(box({105, 105, 30, 30}, green)), rig.show(box({138, 105, 30, 30}, green)),
                     rig.show(box({size.width - 100, size.height - 75, 30, 30}, green))};
    renderer.draw(record());
    for (Node* mark : marks)
        mark->setColor(red);
    renderer.draw(record());
    const std::vector<Viewport>& areas = renderer.drawnAreas();
    ASSERT_EQ(areas.size(), 2);
    // About the marks alone: 63 x 30 and 30 x 30 points.
    const float pixels =
        static_cast<float>(areas[0].width * areas[0].height + areas[1].width * areas[1].height);
    EXPECT_LT(pixels / (rig.pixelsPerPoint() * rig.pixelsPerPoint()), 3500);
    const Image parts = renderer.readPixels();
    renderer.invalidate();
    renderer.draw(canvas);
    EXPECT_EQ(parts.pixels, renderer.readPixels().pixels);
    renderer.setKeepsPicture(false);
}

TEST_F(Render, AFrameThatChangesAroundAStillMiddleLeavesTheMiddleBe) {
    Renderer& renderer = *Renderer::current();
    renderer.setKeepsPicture(true);
    rig.show(box(everywhere, {30, 40, 50}));
    const Rect middle{100, 100, 300, 200};
    rig.show(box(middle, white));
    // Four strips around the middle, touching each other at the corners.
    Node* frame = rig.show(create<Node>());
    frame->setCascadeOpacity(true);
    for (const Rect& strip :
         {Rect{80, 80, 340, 20}, Rect{80, 300, 340, 20}, Rect{80, 100, 20, 200}, Rect{400, 100, 20, 200}})
        frame->addChild(box(strip, green));
    renderer.draw(record());
    frame->setOpacity(100);
    renderer.draw(record());
    const float scale = rig.pixelsPerPoint();
    const Viewport inside{static_cast<int>(110 * scale), static_cast<int>(110 * scale),
                          static_cast<int>(280 * scale), static_cast<int>(180 * scale)};
    for (const Viewport& area : renderer.drawnAreas()) {
        EXPECT_FALSE(area.x < inside.x + inside.width && inside.x < area.x + area.width &&
                     area.y < inside.y + inside.height && inside.y < area.y + area.height)
            << area.x << "," << area.y << " " << area.width << "x" << area.height;
    }
    const Image parts = renderer.readPixels();
    renderer.invalidate();
    renderer.draw(canvas);
    EXPECT_EQ(parts.pixels, renderer.readPixels().pixels);
    renderer.setKeepsPicture(false);
}

TEST_F(Render, AChangeOverAnOpaquePictureDrawsNothingThatTheWholePictureHides) {
    Renderer& renderer = *Renderer::current();
    renderer.setKeepsPicture(true);
    rig.show(box(everywhere, {30, 40, 50}));
    for (int layer = 0; layer < 8; ++layer)
        rig.show(spriteOf(filled(4, {0, 0, static_cast<std::uint8_t>(layer * 30)}, 100), {60, 60, 300, 200}));
    // The opaque half of a picture whose other half is clear, as a frame of an atlas is, with its edge
    // repeated beside it.
    Image halves = filled(48, red);
    paint(halves, {32, 0, 16, 48}, red, 0);
    auto* texture = create<Texture>(std::move(halves));
    auto* cover =
        placed(create<Sprite>(create<SpriteFrame>(texture, Rect{0, 0, 24, 48})), {100, 100, 200, 120});
    rig.show(cover);
    // Drawn much smaller elsewhere by the same call, the picture is read from its smaller levels there.
    rig.show(placed(create<Sprite>(create<SpriteFrame>(texture, Rect{0, 0, 24, 48})), {400, 300, 3, 6}));
    auto* faded = rig.show(spriteOf(filled(4, green), {150, 130, 40, 40}));
    auto* uncovered = rig.show(spriteOf(filled(4, blue), {320, 130, 30, 30}));
    renderer.draw(record());
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a fade over the opaque picture", [&] { faded->setOpacity(120); }},
        {"a fade beside it", [&] { uncovered->setOpacity(120); }},
        {"the opaque picture fading", [&] { cover->setOpacity(200); }},
        {"a fade over it again", [&] { faded->setOpacity(60); }},
    };
    std::vector<int> calls;
    for (const auto& [what, change] : changes) {
        change();
        renderer.draw(record());
        calls.push_back(renderer.drawCalls());
        const Image parts = renderer.readPixels();
        renderer.invalidate();
        renderer.draw(canvas);
        EXPECT_EQ(parts.pixels, renderer.readPixels().pixels) << "after " << what;
    }
    // Over the opaque picture only it and the fade are drawn; beside it, or once it fades, all that lies
    // under.
    EXPECT_EQ(calls[0], 2);
    EXPECT_GT(calls[1], 8);
    EXPECT_GT(calls[2], 8);
    EXPECT_GT(calls[3], 8);
    renderer.setKeepsPicture(false);
}

// A picture leaves out of an upright rectangle drawn earlier what an opaque picture hides of it, and reads
// the rest of it as before: each pixel shows as it did with nothing left out.
TEST_F(Render, WhatAnOpaquePictureHidesIsLeftOutOfTheRectanglesUnderIt) {
    Image shades = Image::blank(50, 30);
    for (int y = 0; y < shades.height; ++y) {
        for (int x = 0; x < shades.width; ++x)
            std::ranges::copy(std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(x * 5),
                                                          static_cast<std::uint8_t>(y * 8), 90, 255},
                              shades.at(x, y));
    }
    auto* room = rig.show(spriteOf(shades, {-7.3f, -5.1f, 913.7f, 611.9f}));
    room->setColor({250, 240, 230});
    auto* turned = rig.show(spriteOf(shades, {150, 150, 200, 100}));
    turned->setRotation(30);
    auto* cover = rig.show(spriteOf(filled(8, blue), {100, 80, 500, 300}));
    rig.show(spriteOf(filled(8, green, 100), {90, 70, 60, 60}));
    const auto drawnWhole = [&](bool opaque) {
        cover->setOpaque(opaque);
        Renderer::current()->invalidate();
        Renderer::current()->draw(record());
        return Renderer::current()->readPixels().pixels;
    };
    const auto areaOfCall = [&](size_t call) {
        Batches batches;
        batches.arrange(record(), true);
        const Batches::Batch& batch = batches.calls().at(call);
        double area = 0;
        for (size_t first = batch.firstVertex; first < batch.firstVertex + batch.vertexCount; first += 3) {
            const Vec2 a = batches.vertices()[first].point.position,
                       b = batches.vertices()[first + 1].point.position,
                       c = batches.vertices()[first + 2].point.position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return area;
    };

    const auto shown = drawnWhole(false);
    const double roomArea = areaOfCall(0);
    const auto cut = drawnWhole(true);
    ASSERT_EQ(shown.size(), cut.size());
    // Where the rectangle is cut, the rasteriser may round where it reads the picture a little otherwise.
    size_t unlike = 0;
    for (size_t index = 0; index < shown.size(); ++index) {
        EXPECT_LE(std::abs(shown[index] - cut[index]), 1) << "at byte " << index;
        unlike += shown[index] != cut[index] ? 1 : 0;
    }
    EXPECT_LT(unlike, shown.size() / 10'000);
    // The cover less a pixel around it; the turned picture is drawn whole.
    EXPECT_NEAR(areaOfCall(0), roomArea - 498.0 * 298.0, 1);
    EXPECT_NEAR(areaOfCall(1), 200.0 * 100.0, 1);
}

// A wheel whose middle turns within its still rim, whose hole is as wide as most of the middle: what lies
// under them is left out where they hide it together, and drawn where it shows past them.
TEST_F(Render, ARoundPictureTurningInARingDrawsNothingThatTheyHideTogether) {
    Renderer& renderer = *Renderer::current();
    renderer.setKeepsPicture(true);
    rig.show(box(everywhere, {30, 40, 50}));
    Sprite* under = nullptr;
    for (int layer = 0; layer < 8; ++layer)
        under = rig.show(
            spriteOf(filled(4, {0, 0, static_cast<std::uint8_t>(layer * 30)}, 100), {300, 100, 400, 400}));
    Image stripes = filled(16, green);
    paint(stripes, {0, 6, 16, 3}, white);
    auto* rim = rig.show(spriteOf(filled(16, {90, 40, 20}), {0, 0, 380, 380}));
    auto* middle = rig.show(spriteOf(std::move(stripes), {0, 0, 260, 260}));
    for (Sprite* part : {middle, rim}) {
        part->setAnchor(centerAnchor);
        part->setPosition({500, 300});
        part->setRound(true);
        part->setOpaque(true);
    }
    rim->setHole(0.6f);
    auto* ball = rig.show(spriteOf(filled(4, white), {480, 420, 12, 12}));
    renderer.draw(record());
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a turn of the middle, and a change under the wheel",
         [&] {
             middle->setRotation(35);
             under->setColor(red);
         }},
        {"a turn and a ball that moves",
         [&] {
             middle->setRotation(50);
             ball->setPosition({520, 410});
         }},
        {"the rim fading", [&] { rim->setOpacity(200); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        renderer.draw(record());
        const Image parts = renderer.readPixels();
        renderer.invalidate();
        renderer.draw(canvas);
        EXPECT_EQ(parts.pixels, renderer.readPixels().pixels) << "after " << what;
    }
    renderer.setKeepsPicture(false);
}

// Wheels that may hide less than their circle or ring: cut by a clip or a mask, tinted, squashed and turned,
// with a middle too small to meet its rim, drawn from a disc with clear corners, or fading with their
// parent. Whatever changes under and over them, a frame drawn by parts is the frame drawn whole.
TEST_F(Render, RoundPicturesThatHideLessThanTheirCircleLeaveNothingStale) {
    Renderer& renderer = *Renderer::current();
    renderer.setKeepsPicture(true);
    rig.show(box(everywhere, {30, 40, 50}));
    constexpr float radius = 90;
    // A disc of the rim's colour on clear corners, as a round picture's file is, with as many pixels as such
    // a file: drawn larger, the pixels at its edge blend into the 4% of its radius that is not taken as
    // opaque.
    constexpr int discPixels = 256;
    Image disc = Image::blank(discPixels, discPixels);
    for (int y = 0; y < discPixels; ++y) {
        for (int x = 0; x < discPixels; ++x) {
            if ((Vec2{x + 0.5f, y + 0.5f} - Vec2{discPixels / 2.0f, discPixels / 2.0f}).length() <=
                discPixels / 2.0f - 0.5f)
                paint(disc, {static_cast<float>(x), static_cast<float>(y), 1, 1}, {90, 40, 20});
        }
    }
    struct Wheel {
        const char* what;
        Vec2 at;
        Sprite* rim;
        Sprite* middle;
        Sprite* under;
    };
    std::vector<Wheel> wheels;
    const auto wheelAt = [&](const char* what, Vec2 center, Node* holder, float middleShare,
                             Image rimPicture) {
        // Under all that the wheel may reach, squashed and turned.
        const Vec2 at = holder->toScene(center);
        const float reach = 1.4f * radius;
        Sprite* under = nullptr;
        for (int layer = 0; layer < 8; ++layer)
            under = rig.show(spriteOf(filled(4, {0, 0, static_cast<std::uint8_t>(layer * 30)}, 100),
                                      {at.x - reach, at.y - reach, 2 * reach, 2 * reach}));
        rig.show(holder);
        Image stripes = filled(16, green);
        paint(stripes, {0, 6, 16, 3}, white);
        auto* rim = spriteOf(std::move(rimPicture), {0, 0, 2 * radius, 2 * radius});
        auto* middle =
            spriteOf(std::move(stripes), {0, 0, 2 * radius * middleShare, 2 * radius * middleShare});
        for (Sprite* part : {rim, middle}) {
            part->setAnchor(centerAnchor);
            part->setPosition(center);
            part->setRound(true);
            part->setOpaque(true);
            holder->addChild(part);
        }
        rim->setHole(0.6f);
        wheels.push_back({what, at, rim, middle, under});
    };
    const auto clip = [](const Rect& area) { return placed(create<ClipNode>(), area); };
    wheelAt("cut by a clip", {130, 150}, clip({40, 60, 180, 100}), 0.7f, filled(16, {90, 40, 20}));
    // A mask larger than the wheel that shows only its left half.
    Image half = filled(16, white);
    paint(half, {8, 0, 8, 16}, white, 0);
    wheelAt("within a mask that cuts it", {390, 150},
            create<ClipNode>(spriteOf(std::move(half), {270, 30, 240, 240}), 0.5f), 0.7f,
            filled(16, {90, 40, 20}));
    wheelAt("tinted", {650, 150}, create<Node>(), 0.7f, filled(16, {90, 40, 20}));
    auto* squashed = create<Node>();
    squashed->setPosition({910, 150});
    squashed->setScaleX(1.3f);
    squashed->setScaleY(0.7f);
    squashed->setRotation(30);
    wheelAt("squashed and turned", {0, 0}, squashed, 0.7f, filled(16, {90, 40, 20}));
    wheelAt("with a middle too small to meet the rim", {130, 450}, create<Node>(), 0.4f,
            filled(16, {90, 40, 20}));
    wheelAt("drawn from a disc with clear corners", {390, 450}, create<Node>(), 0.7f, std::move(disc));
    auto* fading = create<Node>();
    fading->setCascadeOpacity(true);
    wheelAt("whose parent fades", {650, 450}, fading, 0.7f, filled(16, {90, 40, 20}));
    // The disc is whole, with no hole: only its corners are clear.
    wheels[5].rim->setHole(0);
    wheels[2].rim->setColor({200, 180, 120});
    wheels[2].middle->setColor({120, 200, 255});
    auto* ball = rig.show(spriteOf(filled(4, white), {100, 90, 12, 12}));
    renderer.draw(record());
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the middles turning, and changes under the wheels",
         [&] {
             for (const Wheel& wheel : wheels) {
                 wheel.middle->setRotation(35);
                 wheel.under->setColor(red);
             }
         }},
        {"a turn, a ball that moves, and the parent fading",
         [&] {
             for (const Wheel& wheel : wheels)
                 wheel.middle->setRotation(80);
             ball->setPosition({140, 100});
             fading->setOpacity(180);
         }},
        {"a turn, and changes under the wheels again",
         [&] {
             for (const Wheel& wheel : wheels) {
                 wheel.middle->setRotation(120);
                 wheel.under->setColor(blue);
             }
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        renderer.draw(record());
        const Image parts = renderer.readPixels();
        renderer.invalidate();
        renderer.draw(canvas);
        const Image whole = renderer.readPixels();
        // Each wheel's differing pixels, within the square that its squashed reach takes.
        for (const Wheel& wheel : wheels) {
            int differing = 0;
            // The picture's rows run down.
            const Vec2 scaled = wheel.at * rig.pixelsPerPoint();
            const Vec2 middle{scaled.x, static_cast<float>(whole.height) - scaled.y};
            const int reach = static_cast<int>(1.4f * radius * rig.pixelsPerPoint());
            for (int y = std::max(0, static_cast<int>(middle.y) - reach);
                 y < std::min(whole.height, static_cast<int>(middle.y) + reach); ++y) {
                for (int x = std::max(0, static_cast<int>(middle.x) - reach);
                     x < std::min(whole.width, static_cast<int>(middle.x) + reach); ++x)
                    differing += !std::equal(parts.at(x, y), parts.at(x, y) + 4, whole.at(x, y));
            }
            EXPECT_EQ(differing, 0) << wheel.what << ", after " << what;
        }
        EXPECT_TRUE(parts.pixels == whole.pixels) << "after " << what;
    }
    renderer.setKeepsPicture(false);
}

TEST_F(Render, SharesDrawCallsOnlyWhereNothingLiesBetween) {
    SpriteFrame* plate = spriteOf(filled(4, red), {})->frame();
    for (float x = 0; x < 1000; x += 100) {
        rig.show(placed(create<Sprite>(plate), {x, 0, 90, 90}));
        rig.show(box({x + 20, 20, 50, 50}, green));
    }
    EXPECT_EQ(rig.colorAt({945, 45}), green);
    EXPECT_EQ(Renderer::current()->drawCalls(), 2);

    rig.show(placed(create<Sprite>(plate), {40, 40, 10, 10}));
    EXPECT_EQ(rig.colorAt({45, 45}), red);
    EXPECT_EQ(Renderer::current()->drawCalls(), 3);
}

// The software renderer that the tests draw with keeps some 64 KiB for each call until all that it was asked
// is drawn: a frame of many calls, as a wheel redrawn in its rows makes, must not hold it for all at once.
TEST_F(Render, AFrameOfManyCallsHoldsTheMemoryOfAFewAtATime) {
    SpriteFrame* plate = spriteOf(filled(4, red), {})->frame();
    auto* stack = rig.show(create<Node>());
    constexpr int layers = 150;
    for (int layer = 0; layer < layers; ++layer) {
        stack->addChild(placed(create<Sprite>(plate), {100, 100, 90, 90}));
        stack->addChild(box({120, 120, 50, 50}, green));
    }
    const auto heldBytes = [] {
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd);
    };
    drawsAgain();
    ASSERT_EQ(Renderer::current()->drawCalls(), 2 * layers);
    // A frame of few calls first, so that the many come to a renderer holding little.
    stack->setVisible(false);
    drawsAgain();
    const double before = heldBytes();
    stack->setVisible(true);
    drawsAgain();
    EXPECT_LT(heldBytes() - before, 4 << 20);
    EXPECT_EQ(rig.colorAt({140, 140}), green);
}

TEST_F(Render, AddedLightSharesTheCallsOfOrdinaryPicturesOnlyInTheWindow) {
    rig.show(box(everywhere, {0, 100, 100}));
    SpriteFrame* glow = spriteOf(filled(4, {100, 50, 0}, 128), {})->frame();
    for (float x = 0; x < 500; x += 100) {
        rig.show(placed(create<Sprite>(glow), {x, 0, 150, 90}));
        // Each light lies under the next picture.
        rig.show(placed(create<Sprite>(glow), {x + 60, 20, 60, 50}))->setBlend(Blend::Additive);
    }
    EXPECT_THAT(rig.colorAt({10, 45}), IsAbout(Color{50, 75, 50}));
    EXPECT_THAT(rig.colorAt({80, 45}), IsAbout(Color{100, 100, 50}));
    EXPECT_THAT(rig.colorAt({110, 45}), IsAbout(Color{100, 75, 25}));
    EXPECT_EQ(Renderer::current()->drawCalls(), 2);

    // Into a transparent picture, light brings its own alpha.
    auto* light = spriteOf(filled(4, {100, 50, 0}, 128), {0, 0, 20, 20});
    light->setBlend(Blend::Additive);
    RenderTexture target({20, 20}, 1);
    target.draw(*light);
    EXPECT_EQ(target.toImage().at(10, 10)[3], 128);
}

// Drawn at about its size, a picture reads its finest level alone, which a software renderer reads for
// less; drawn small beside itself at its size, in the same call, it must still shrink to its average.
TEST_F(Render, APictureDrawnSmallKeepsItsAverageBesideItselfAtItsSize) {
    Image stripes = filled(256, black);
    for (float x = 0; x < 256; x += 2)
        paint(stripes, {x, 0, 1, 256}, white);
    Image wide = stripes;
    paint(wide, {0, 0, 128, 256}, red);
    const float point = 1 / rig.pixelsPerPoint();
    auto* large = rig.show(spriteOf(std::move(wide), {0, 100 * point, 256 * point, 256 * point}));
    // A copy close by joins the picture's own item; one far off has an item of its own in the same call. Both
    // lie within the smallest window that the tests are run in.
    for (const Vec2 corner : {Vec2{300, 0}, Vec2{600, 420}}) {
        auto* copy = rig.show(placed(create<Sprite>(large->frame()),
                                     {corner.x * point, corner.y * point, 47 * point, 47 * point}));
        EXPECT_EQ(rig.colorAt(Vec2{64, 200} * point), red);
        EXPECT_EQ(Renderer::current()->drawCalls(), 1);
        for (const float x : {33, 34, 35})
            EXPECT_THAT(rig.colorAt(corner * point + Vec2{x, 20} * point), IsAbout(Color{128, 128, 128}));
        copy->removeFromParent();
    }
}

// A call reads its picture's finest level alone where it shows it at about its size, which a software
// renderer reads for less than a blend of levels and which looks the same there: an upright picture down to
// the bound of the shader's bias, a turned one from a margin more. A call redrawn within an area reads it as
// its items there need.
TEST_F(Render, ACallReadsTheFinestLevelAloneWhereItsItemsThereShowAtAboutTheirSize) {
    Renderer& renderer = *Renderer::current();
    renderer.setKeepsPicture(true);
    // A picture's sizes are in points, as are the sizes it is shown at, whatever the window's pixels.
    const auto shownAt = [&](Vec2 at, float scale) { return Rect{at.x, at.y, 64 * scale, 64 * scale}; };
    auto* sprite = rig.show(spriteOf(filled(64, red), shownAt({100, 100}, 0.8f)));
    // Drawn small far off, it has mipmaps, and shares the call.
    auto* small = rig.show(placed(create<Sprite>(sprite->frame()), shownAt({600, 400}, 0.3f)));
    const auto blendsLevels = [&] {
        renderer.draw(record());
        GLint filter = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
        return filter == GL_LINEAR_MIPMAP_LINEAR;
    };
    EXPECT_TRUE(blendsLevels()) << "drawn whole";
    EXPECT_EQ(renderer.drawCalls(), 1);
    const Image window = renderer.readPixels();
    const Viewport whole{0, 0, window.width, window.height};

    const std::tuple<const char*, std::function<void()>, bool> cases[] = {
        {"upright at four fifths",
         [&] {
             sprite->setColor({250, 250, 250});
         },
         false},
        {"turned", [&] { sprite->setRotation(30); }, true},
        {"upright again, at two thirds",
         [&] {
             sprite->setRotation(0);
             sprite->setContentSize(shownAt({}, 0.67f).size());
         },
         false},
        {"a quarter turned", [&] { sprite->setRotation(90); }, false},
        {"at three fifths", [&] { sprite->setContentSize(shownAt({}, 0.6f).size()); }, true},
        {"the small one alone",
         [&] {
             sprite->setContentSize(shownAt({}, 0.8f).size());
             renderer.draw(record());
             small->setColor({250, 250, 250});
         },
         true},
    };
    for (const auto& [what, change, blends] : cases) {
        change();
        EXPECT_EQ(blendsLevels(), blends) << what;
        EXPECT_NE(renderer.drawnAreas().front(), whole) << what;
    }
    renderer.setKeepsPicture(false);
}

} // namespace
