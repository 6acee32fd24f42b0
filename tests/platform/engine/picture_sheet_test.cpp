/*
 * Saves pictures of noise to the rig's writable directory, loads them through the picture sheet
 * and checks what they share: pages, textures, draw calls and the frames themselves. One test
 * compares the window drawn from the sheet with the same pictures drawn from textures of their
 * own. The others depend on which references are still held: an unreferenced picture can be found
 * by its path until a purge, or until another picture needs its cell. The exact page counts hold
 * only if a test starts with no page left over.
 */
#include "drawing.h"
#include "platform/engine/render/picture_sheet.h"
#include "platform/engine/render/renderer.h"

using namespace engine;
using namespace test;

namespace {

int largestDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    // Pictures of unlike size count as wholly different, as 255 is above the bounds allowed below.
    int largest = a.size() == b.size() ? 0 : 255;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        largest = std::max(largest, std::abs(a[i] - b[i]));
    return largest;
}

struct PictureSheet : testing::Test {
    EngineRig rig;

    /// A picture of fine noise in its own colour, so that a neighbour's pixels that blend in would show.
    std::string savedPicture(const std::string& name, int width, int height, std::uint32_t seed) const {
        Image image = Image::blank(width, height);
        for (std::uint8_t& channel : image.pixels) {
            seed = seed * 1664525 + 1013904223;
            // Takes the top byte, since the low bits of such a generator repeat after a few steps.
            channel = static_cast<std::uint8_t>(seed >> 24);
        }
        // The noise went into the alpha too, so it is made opaque again.
        for (size_t alpha = Image::channels - 1; alpha < image.pixels.size(); alpha += Image::channels)
            image.pixels[alpha] = 255;
        const std::string path = rig.writableDirectory() + name;
        EXPECT_TRUE(image.savePng(path));
        return path;
    }
};

TEST_F(PictureSheet, PicturesShareACallAndLookAsTheyDoOnTexturesOfTheirOwn) {
    std::vector<std::string> paths;
    std::vector<Sprite*> sprites;
    const int sides[] = {picture_sheet::cellSide, picture_sheet::cellSide, 120, 96};
    for (std::uint32_t seat = 0; seat < 4; ++seat) {
        paths.push_back(savedPicture(std::to_string(seat) + ".png", sides[seat], sides[seat], seat));
        sprites.push_back(rig.show(create<Sprite>(picture_sheet::load(paths.back()))));
    }
    // The single draw call expected below needs all four pictures on one page.
    ASSERT_EQ(picture_sheet::pageCount(), 1u);
    // In window pixels to one of the picture's: a seat's at the usual window, smaller, the same, larger.
    // Reckoned in another texture's coordinates, a pixel that blends levels may come out a shade apart.
    for (const auto& [scale, shades] : {std::pair{0.5f, 0}, {0.37f, 1}, {1.0f, 0}, {1.6f, 0}}) {
        const auto drawn = [&](const std::function<SpriteFrame*(size_t)>& frameOf) {
            for (size_t seat = 0; seat < sprites.size(); ++seat) {
                sprites[seat]->setFrame(frameOf(seat));
                const float point = 1 / rig.pixelsPerPoint();
                // In points, so that each picture pixel takes scale window pixels at any density:
                // 120 at 0.5 covers 60.
                const float side = sprites[seat]->frame()->size().width * scale * point;
                placed(sprites[seat], {static_cast<float>(seat) * 270 * point, 100 * point, side, side});
            }
            return rig.picture().pixels;
        };
        const auto own = drawn([&](size_t seat) { return SpriteFrame::load(paths[seat]); });
        EXPECT_EQ(Renderer::current()->drawCalls(), 4);
        const auto sheet = drawn([&](size_t seat) { return picture_sheet::load(paths[seat]); });
        EXPECT_LE(largestDifference(sheet, own), shades) << scale;
        EXPECT_EQ(Renderer::current()->drawCalls(), 1);
    }
}

TEST_F(PictureSheet, KeepsAPictureUntilAPurgeOrItsCellIsWanted) {
    std::vector<Ptr<SpriteFrame>> shown;
    for (std::uint32_t seat = 0; seat < 9; ++seat)
        shown.push_back(picture_sheet::load(savedPicture(std::to_string(seat) + ".png", 80, 100, seat)));
    EXPECT_EQ(picture_sheet::pageCount(), 1u);

    // Nothing shows the last one now, but a table opened again soon finds it.
    const Weak<SpriteFrame> unshown = shown.back().get();
    shown.pop_back();
    rig.step();
    EXPECT_EQ(picture_sheet::load(rig.writableDirectory() + "8.png"), unshown.get());
    rig.step();

    // Eight of the page's nine cells are shown, so without a second page the new picture can only
    // take the cell of 8.png.
    Ptr<SpriteFrame> ninth = picture_sheet::load(savedPicture("9.png", 160, 160, 9));
    EXPECT_FALSE(unshown) << "its cell was wanted";
    EXPECT_EQ(ninth->texture(), shown.front()->texture());
    Ptr<SpriteFrame> tenth = picture_sheet::load(savedPicture("10.png", 160, 160, 10));
    EXPECT_EQ(picture_sheet::pageCount(), 2u) << "every cell of the first page is shown";
    EXPECT_NE(tenth->texture(), shown.front()->texture());

    // The ninth still keeps the first page and the tenth the second, so this purge can free
    // neither.
    shown.clear();
    rig.step();
    Texture::purgeUnused();
    EXPECT_EQ(picture_sheet::pageCount(), 2u) << "two pictures are shown still";
    EXPECT_EQ(picture_sheet::load(rig.writableDirectory() + "10.png"), tenth.get());
    ninth = tenth = nullptr;
    rig.step();
    Texture::purgeUnused();
    EXPECT_EQ(picture_sheet::pageCount(), 0u);
}

TEST_F(PictureSheet, AReplacedFileLargePicturesAndShippedOnesAreTheirOwn) {
    const std::string path = savedPicture("avatar.png", 64, 64, 1);
    // While this is held, the new frame cannot be given the old one's address and pass for it.
    const Ptr<SpriteFrame> before = picture_sheet::load(path);
    const Image replacement = filled(64, red);
    ASSERT_TRUE(replacement.savePng(path));
    const Ptr<SpriteFrame> after = picture_sheet::load(path);
    EXPECT_NE(after.get(), before.get());
    rig.show(placed(create<Sprite>(after.get()), {100, 100, 64, 64}));
    // The middle of the square, 100 + 64 / 2, where the old noise would show if the file were not
    // read again.
    EXPECT_EQ(rig.colorAt({132, 132}), red);

    // One pixel too wide is enough to keep a picture off the sheet, however low it is.
    const Ptr<SpriteFrame> large =
        picture_sheet::load(savedPicture("large.png", picture_sheet::cellSide + 1, 16, 2));
    EXPECT_NE(large->texture(), after->texture());
    EXPECT_EQ(large->size().width, picture_sheet::cellSide + 1);
    const std::string shipped = "graphics/images/scene/avatar_default.png";
    EXPECT_EQ(picture_sheet::load(shipped)->texture(), Texture::load(shipped));
}

} // namespace
