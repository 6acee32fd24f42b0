/*
 * Labels are drawn alone into a texture, and the tests examine the resulting pixels, the measured
 * box or the logged warnings. pictureOf does the drawing and inkOf reduces its picture to the box
 * around the visible pixels, in the label's own units. Together they check accents, wrapping,
 * alignment, bitmap fonts and fallbacks, and that glyphs look the same after the shared atlas has
 * been emptied or enlarged.
 */
#include "platform/engine/text/label.h"

#include "drawing.h"
#include "platform/engine/files/files.h"
#include "platform/engine/render/render_texture.h"
#include "platform/engine/text/glyph_atlas.h"
#include "support/base/log_watch.h"

using namespace engine;
using namespace test;

namespace {

constexpr float margin = 20;

/// The label on its own, with a clear margin around its box.
Image pictureOf(Label* label, float pixelsPerUnit = 1) {
    // The anchor and position stay on the label afterwards. A label shown later in the scene
    // therefore still stands at (margin, margin).
    label->setAnchor({});
    label->setPosition({margin, margin});
    RenderTexture target({label->width() + 2 * margin, label->height() + 2 * margin}, pixelsPerUnit);
    target.draw(*label);
    return target.toImage();
}

/// The box around what is drawn, in units from the bottom left of the label's own box.
Rect inkOf(Label* label, float pixelsPerUnit = 1) {
    const Image image = pictureOf(label, pixelsPerUnit);
    // The edges start at the opposite sides, so the first visible pixel sets them. If nothing is
    // visible, the width and height come out negative.
    int left = image.width, right = 0, bottom = image.height, top = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Image rows run from the top, label units from the bottom, hence the turned row.
            // Alpha below a quarter is skipped so that soft edges do not widen the box.
            if (image.at(x, image.height - 1 - y)[3] < 64)
                continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            // Rows are visited upwards, so the latest one is also the highest.
            bottom = std::min(bottom, y), top = y + 1;
        }
    }
    // Back from pixels to units and from the picture to the label's box: at density 4, pixel 96 is
    // 24 units, or 4 past a margin of 20.
    return {left / pixelsPerUnit - margin, bottom / pixelsPerUnit - margin, (right - left) / pixelsPerUnit,
            (top - bottom) / pixelsPerUnit};
}

struct Labels : testing::Test {
    EngineRig rig;
};

TEST_F(Labels, VietnameseLooksTheSameHoweverItIsComposed) {
    const Image precomposed = pictureOf(create<Label>("Tiến lên Ặ ữ"));
    EXPECT_EQ(precomposed.pixels,
              pictureOf(create<Label>("Tie\u0302\u0301n le\u0302n A\u0306\u0323 u\u031B\u0303")).pixels);
    // One missing accent must show; without this check two blank pictures would also count as
    // equal.
    EXPECT_NE(precomposed.pixels, pictureOf(create<Label>("Tiên lên Ặ ữ")).pixels);
}

TEST_F(Labels, StackedMarksStayInsideTheLine) {
    for (const char* font : {defaultFont, "fontgame/bold.otf", "fontgame/title.ttf"}) {
        // Capitals with two marks reach highest, and dots below and descenders reach lowest.
        auto* label = create<Label>("ẨẪẤẦẲẴẮẰỔỖỂỄỞỠỬỮ ậặỵgj", TextStyle{.font = font, .size = 60});
        const Rect ink = inkOf(label);
        EXPECT_GE(ink.y, -1) << font;
        EXPECT_LE(ink.maxY(), label->height() + 1) << font;
        // Keeps the line from passing the checks above merely by being far too tall.
        EXPECT_GT(ink.height, label->height() * 0.85f) << font;
    }
}

TEST_F(Labels, IsAsLargeAndAsSharpAtAnyDensity) {
    auto* label = create<Label>("Hill", TextStyle{.size = 40});
    const Rect ink = inkOf(label);
    for (const float density : {0.75f, 4.0f}) {
        EXPECT_NEAR(inkOf(label, density).width, ink.width, 2);
        EXPECT_NEAR(inkOf(label, density).height, ink.height, 2);
    }

    const Image image = pictureOf(label, 4);
    int solid = 0, soft = 0;
    for (size_t alpha = 3; alpha < image.pixels.size(); alpha += Image::channels) {
        solid += image.pixels[alpha] == 255;
        // True for alpha 1 to 254, the pixels that are neither clear nor solid.
        soft += image.pixels[alpha] % 255 != 0;
    }
    // Glyphs drawn for density 4 have thin edges; glyphs enlarged from a smaller size would have
    // wide soft ones and fail.
    EXPECT_GT(solid, 4 * soft);
}

TEST_F(Labels, WrapsBetweenWordsAndInsideLongOnes) {
    const Size twoWords = Label::measure("ba ba", {});
    // The limit is exactly the width of two words. Trailing spaces do not start a line, a bab no
    // longer fits beside ba, a final line break opens one more line, and a long word is cut after
    // four letters, so 12 letters make 3 lines.
    const std::pair<const char*, size_t> cases[] = {
        {"", 1},           {"ba ba", 1},        {"ba ba   ", 1},    {"ba ba ba", 2},
        {"ba bab bab", 3}, {"ba\n\nba\r\n", 4}, {"babababababa", 3}};
    auto* label = create<Label>("", TextStyle{.wrapWidth = twoWords.width});
    for (const auto& [text, lines] : cases) {
        label->setText(text);
        EXPECT_EQ(label->lineCount(), lines) << text;
        // A wrapped label takes the full wrap width, however short its text.
        EXPECT_EQ(label->contentSize(), (Size{twoWords.width, twoWords.height * lines})) << text;
    }
    EXPECT_GT(Label::measure("ba ", {}).width, Label::measure("ba", {}).width);
    // Wrapping is decided before scaling: the text still breaks into 2 lines, and doubling gives
    // twice the width and 2 * 2 = 4 line heights.
    EXPECT_EQ(Label::measure("ba ba ba", {.glyphScale = 2, .wrapWidth = twoWords.width}),
              (Size{twoWords.width * 2, twoWords.height * 4}));
}

TEST_F(Labels, AlignsInItsBox) {
    const auto inkWith = [](TextAlign align) {
        // The trailing space must not count, or centred and right-aligned letters would sit too
        // far left.
        return inkOf(create<Label>("HH ", TextStyle{.wrapWidth = 200, .align = align}));
    };
    EXPECT_NEAR(inkWith(TextAlign::Left).x, 0, 4);
    EXPECT_NEAR(inkWith(TextAlign::Center).center().x, 100, 1);
    EXPECT_NEAR(inkWith(TextAlign::Right).maxX(), 200, 4);
}

TEST_F(Labels, ReadsABitmapFontFromItsPageOrFromAnAtlas) {
    const std::string font = rig.writableDirectory() + "digits.fnt";
    files::write(font, "common lineHeight=40 base=30\npage id=0 file=\"digits.png\"\n"
                       "char id=49 x=8 y=0 width=16 height=24 xoffset=4 yoffset=8 xadvance=24\n"
                       "kerning first=49 second=49 amount=-2\n");
    filled(32, red).savePng(rig.writableDirectory() + "digits.png");
    auto* label = create<Label>("11", TextStyle{.font = font, .glyphScale = 2});
    // Advance 24, less 2 for kerning, plus 24 gives 46; the glyph scale leaves a bitmap font's
    // size alone.
    EXPECT_EQ(label->contentSize(), (Size{46, 40}));
    // The second glyph starts at 22 + 4 = 26 and ends at 42, so the ink runs from 4 to 42. Its
    // bottom is 40 - 8 - 24 = 8.
    EXPECT_EQ(inkOf(label), (Rect{4, 8, 38, 24}));

    Image sheet = filled(64, red);
    // The frame begins at (32, 32) in the sheet and the glyph at (8, 0) in its page, so its pixels
    // are at (40, 32).
    paint(sheet, {40, 32, 16, 24}, green);
    Label::placeBitmapFont(font, create<SpriteFrame>(create<Texture>(sheet), Rect{32, 32, 32, 32}));
    rig.show(label);
    // The middle of the first glyph. Green shows that a label made before the page was placed now
    // draws from the atlas.
    EXPECT_EQ(rig.colorAt({margin + 12, margin + 20}), green);
}

TEST_F(Labels, WarnsOnceOfBadFontsAndOfGlyphsThatOurOwnTextsLack) {
    files::write(rig.writableDirectory() + "bad.ttf", "no font");
    files::write(rig.writableDirectory() + "bad.fnt", "no font");
    for (const std::string name : {"absent.ttf", "bad.ttf", "bad.fnt"}) {
        expectWarning(name);
        const TextStyle style{.font = rig.writableDirectory() + name};
        // An unusable font falls back to the default one, so the text keeps a sensible size.
        EXPECT_EQ(Label::measure("bài", style), Label::measure("bài", {}));
        Label::measure("again", style);
        EXPECT_EQ(loggedLines(name).size(), 1u);
    }

    expectWarning("U+4E2D");
    Label::measure("中中", {});
    // Text from outside may lack glyphs without a warning; the count below stays at the one from
    // the line before, which warned once for two equal characters.
    Label::measure("文", {.outsideText = true});
    EXPECT_EQ(loggedLines("no glyph").size(), 1u);
}

TEST_F(Labels, TakesAnyBytes) {
    std::string noise;
    // Repeatable noise with broken UTF-8 and control characters in it.
    for (unsigned i = 0; i < 30'000; ++i)
        noise += static_cast<char>(i * i >> 3);
    for (const std::string& text : {noise, std::string(30'000, 'W'), std::string(30'000, '\n')}) {
        for (const float width : {0.0f, 1.0f, 300.0f})
            rig.show(create<Label>(text, TextStyle{.wrapWidth = width, .outsideText = true}));
    }
    rig.picture();
    // Nothing fits into a width of 1, so a line must take at least one character or wrapping would
    // not end.
    EXPECT_EQ(create<Label>(std::string(30'000, 'W'), TextStyle{.wrapWidth = 1})->lineCount(), 30'000u);
}

TEST_F(Labels, TheGlyphAtlasStaysBoundedAndForgetsNothingForGood) {
    auto* label = rig.show(create<Label>("Chặt heo"));
    const Image before = pictureOf(label);
    // Fifty sizes of five large letters need more room than the atlas may have, which pushes out
    // the first label's glyphs. They have to be made again when it is next drawn.
    for (float size = 200; size < 250; ++size)
        pictureOf(create<Label>("MWQGO", TextStyle{.size = size}));
    rig.step();
    EXPECT_EQ(GlyphAtlas::shared().pageCount(), GlyphAtlas::maxPages);
    EXPECT_EQ(pictureOf(label).pixels, before.pixels);
}

TEST_F(Labels, TextThatOutgrowsTheFirstPageOfGlyphsMovesToOneLargerPage) {
    auto* label = rig.show(create<Label>("Chặt heo"));
    const Image before = pictureOf(label);
    // Smaller sizes than in the test above: too much for the first page, but within one enlarged
    // page. Glyphs change their place there, and the label must follow.
    for (float size = 40; size < 90; ++size)
        pictureOf(create<Label>("MWQGO", TextStyle{.size = size}));
    rig.step();
    EXPECT_EQ(GlyphAtlas::shared().pageCount(), 1u);
    EXPECT_EQ(pictureOf(label).pixels, before.pixels);
}

TEST_F(Labels, KernsPairsOfLetters) {
    for (const char* font : {defaultFont, "fontgame/title.ttf"}) {
        const auto widthOf = [&](const char* text) { return Label::measure(text, {.font = font}).width; };
        // Kerning has to bring the pair more than one unit closer than the two letters measured
        // apart.
        EXPECT_LT(widthOf("VÀ"), widthOf("V") + widthOf("À") - 1) << font;
        EXPECT_FLOAT_EQ(widthOf("fi"), widthOf("f") + widthOf("i")) << font << ": no ligature";
    }
}

} // namespace
