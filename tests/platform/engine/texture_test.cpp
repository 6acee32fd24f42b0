/*
 * Checks how pictures become textures: their size in units, the detail decoded for the size shown,
 * the resampled copies kept on disk, atlas frames, purging and broken files. The tests draw
 * sprites through the fixture's rig and compare whole pictures, single points or the texture's
 * revision. Several of them play a new start by removing the sprite, stepping a frame and purging,
 * so that the next load cannot use a texture still in memory. Temporary pictures go to the rig's
 * writable directory.
 */
#include "drawing.h"
#include "platform/engine/files/files.h"
#include "platform/engine/files/plist.h"
#include "platform/engine/render/atlas.h"
#include "platform/engine/render/resampled_copies.h"
#include "support/base/log_watch.h"

#include <filesystem>

using namespace engine;
using namespace test;

namespace {

struct Textures : testing::Test {
    EngineRig rig;

    std::string path(const std::string& name) const { return rig.writableDirectory() + name; }

    // Lists the regular files at any depth under the folder of copies. With an error code given, a
    // folder that cannot be opened yields the end iterator instead of throwing, so the list is
    // simply empty.
    static std::vector<std::string> keptCopies() {
        std::vector<std::string> paths;
        std::error_code none;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(resampled_copies::folder(), none)) {
            if (entry.is_regular_file(none))
                paths.push_back(entry.path().string());
        }
        return paths;
    }
};

TEST_F(Textures, ShippedPicturesHaveTwoPixelsAUnitAndOthersOne) {
    const std::string shipped = "graphics/images/border_white_32x32.png";
    const auto image = Image::load(shipped);
    ASSERT_TRUE(image && image->savePng(path("copy.png")));

    // A shipped picture 64 pixels wide would measure 32 units; its copy in the writable directory
    // would measure 64.
    EXPECT_EQ(Texture::load(shipped)->size().width * 2, image->width);
    EXPECT_EQ(Texture::load(path("copy.png"))->size().width, image->width);
    EXPECT_EQ(Image::load(path("copy.png"))->pixels, image->pixels);
    rig.show(create<Sprite>(shipped))->setPosition({50, 50});
    EXPECT_EQ(rig.colorAt({50, 50}), white);
}

// The reference texture is built from the whole decoded picture, so it has full detail from the
// beginning. Equal pixels then mean that the shipped texture has gained what that scale needs.
TEST_F(Textures, AShippedPictureGainsTheDetailThatANewSizeNeeds) {
    const std::string logo = "graphics/images/logo.png";
    const auto whole = make<Texture>(*Image::load(logo), shippedPixelsPerUnit);
    const auto reference = make<SpriteFrame>(whole, Rect::of(whole->size()));
    Sprite* sprite = rig.show(create<Sprite>(logo));
    sprite->setPosition({600, 300});
    // A scale of 2 shows a pixel of the picture on a pixel of the window, whatever the window's size.
    const auto drawn = [&](SpriteFrame* frame, float scale) {
        sprite->setFrame(frame);
        sprite->setScale(scale / rig.pixelsPerPoint());
        return rig.picture().pixels;
    };
    const Ptr<SpriteFrame> shipped = SpriteFrame::load(logo);

    // This comparison has to come first: the draw at 2 brings in the finest level, and after it
    // the smaller scale of 0.3 must match as well.
    EXPECT_TRUE(drawn(shipped, 0.75f) != drawn(reference, 0.75f)) << "it starts without its finest level";
    EXPECT_TRUE(drawn(shipped, 2) == drawn(reference, 2));
    EXPECT_TRUE(drawn(shipped, 0.3f) == drawn(reference, 0.3f));
    Texture::purgeUnused();
    Texture::purgeUnused();
    EXPECT_TRUE(drawn(shipped, 1) == drawn(reference, 1)) << "after OpenGL has lost it";
}

TEST_F(Textures, APictureFetchedAheadDrawsAsOneLoadedAndIsReadFromItsCopyAtTheNextStart) {
    const std::string emblem = "graphics/images/entrance/emblem.png";
    // Shows the picture once and leaves nothing of it behind: the sprite goes, a frame passes and
    // the unused texture is purged, so the next call has to load again.
    const auto drawn = [&] {
        Sprite* sprite = rig.show(create<Sprite>(emblem));
        sprite->setPosition({600, 300});
        const auto pixels = rig.picture().pixels;
        sprite->removeFromParent();
        rig.step();
        Texture::purgeUnused();
        return pixels;
    };
    const auto loaded = drawn();
    // Loading through a sprite writes no copy; the prefetch that follows leaves exactly one.
    EXPECT_TRUE(keptCopies().empty()) << "only what the start waits for is kept";
    Texture::prefetch(emblem, rig.pixelsPerPoint(), rig.pixelsPerPoint());
    EXPECT_TRUE(drawn() == loaded);

    const auto copies = keptCopies();
    ASSERT_EQ(copies.size(), 1u);
    // All white past its header.
    std::string bytes = *files::read(copies.front());
    // The first 64 bytes stay, so the copy is still accepted, while its pixels now differ from the
    // picture's. White on the screen can then come from nowhere but the copy.
    std::fill(bytes.begin() + 64, bytes.end(), '\xFF');
    files::write(copies.front(), bytes);
    Texture::prefetch(emblem, rig.pixelsPerPoint(), rig.pixelsPerPoint());
    rig.show(create<Sprite>(emblem))->setPosition({600, 300});
    EXPECT_EQ(rig.colorAt({600, 300}), white) << "drawn from the copy";
}

// The revision stands for the detail decoded so far: an unchanged number means no new decoding. A
// slightly larger scale must last before it counts, while a much larger one counts at once.
TEST_F(Textures, APictureGainsDetailForASizeThatItKeepsNotForAMomentOfIt) {
    const std::string room = "graphics/images/room.png";
    Sprite* sprite = rig.show(create<Sprite>(room));
    sprite->setPosition({600, 300});
    const Texture* texture = Texture::load(room);
    // A scale of 1 needs half the picture's pixels; a little more is shown from them until it is kept.
    const auto shown = [&](float scale, float seconds = EngineRig::frameTime) {
        sprite->setScale(scale / rig.pixelsPerPoint());
        // By default this runs for one frame. Each round steps and also draws, so the texture is
        // seen at that scale in every frame of the time given.
        for (float left = seconds; left > 0; left -= EngineRig::frameTime) {
            rig.step();
            rig.picture();
        }
        return texture->revision();
    };
    const auto decoded = shown(1);
    EXPECT_EQ(shown(1.1f, 0.1f), decoded) << "the top of a bounce";
    EXPECT_EQ(shown(1, 0.5f), decoded);
    for (int frame = 0; frame < 60; ++frame) {
        const int beat = frame % 24;
        // A triangle wave of 24 frames: the scale climbs from 1 to 1.15 at beat 12 and falls back.
        // It passes 1.1 in each pulse but never stays there long enough for new detail.
        shown(1 + 0.0125f * static_cast<float>(beat < 12 ? beat : 24 - beat));
    }
    EXPECT_EQ(shown(1), decoded) << "a pulse";
    const auto kept = shown(1.1f, 0.5f);
    EXPECT_NE(kept, decoded);
    EXPECT_NE(shown(2), kept) << "much larger, at once";
}

TEST_F(Textures, ALargePictureThatHasNotShownForAWhileComesBackTheSame) {
    const std::string room = "graphics/images/room.png";
    Sprite* sprite = rig.show(create<Sprite>(room));
    sprite->setPosition({600, 300});
    const auto before = rig.picture().pixels;
    // The purges follow each other with no drawing in between, and the sprite holds its texture
    // throughout. Whatever they release must be restored by the next draw, to the same pixels.
    for (int purge = 0; purge < 4; ++purge)
        Texture::purgeUnused();
    EXPECT_TRUE(rig.picture().pixels == before);
}

TEST_F(Textures, APictureResampledForTheWindowIsReadFromItsCopyAtTheNextStart) {
    // Enlarged, it needs three quarters of the picture's pixels, whatever the size of the window's.
    const auto show = [&] {
        Sprite* sprite = rig.show(create<Sprite>("graphics/images/room.png"));
        sprite->setPosition({600, 300});
        sprite->setScale(1.5f / rig.pixelsPerPoint());
        return sprite;
    };
    // Takes the place of a new start: without the purge, the next sprite could use the texture in
    // memory and the copy would go unread.
    const auto restart = [&](Sprite* sprite) {
        sprite->removeFromParent();
        rig.step();
        Texture::purgeUnused();
    };
    Sprite* sprite = show();
    const auto decoded = rig.picture().pixels;
    restart(sprite);
    sprite = show();
    // The second showing must match the first pixel for pixel, so reading the copy may not change
    // the picture.
    EXPECT_TRUE(rig.picture().pixels == decoded);
    restart(sprite);

    // All white past its header.
    const std::string copy = keptCopies().back();
    std::string bytes = *files::read(copy);
    std::fill(bytes.begin() + 64, bytes.end(), '\xFF');
    files::write(copy, bytes);
    show();
    EXPECT_EQ(rig.colorAt({600, 300}), white) << "drawn from the copy";
}

TEST_F(Textures, WritesIntoOneFrameOfAnAtlasBeforeAndAfterItIsDrawn) {
    ASSERT_TRUE(filled(64, red).savePng(path("sheet.png")));
    // The sheet is 64 wide, and "astray" would end at 60 + 32 = 92. It gets no frame and a
    // warning, while the other two stay usable.
    const ValueMap frames{{"left", "0 0 32 32"}, {"right", "32 0 32 32"}, {"astray", "60 0 32 32"}};
    plist::write(path("sheet.plist"), {{"texture", "sheet.png"}, {"frames", frames}});
    expectWarning("sheet.plist");
    const auto atlas = make<Atlas>(path("sheet.plist"));
    EXPECT_EQ(atlas->frame("astray"), nullptr);

    SpriteFrame* right = atlas->frame("right");
    rig.show(placed(create<Sprite>(atlas->frame("left")), {0, 0, 32, 32}));
    rig.show(placed(create<Sprite>(right), {100, 0, 32, 32}));
    // Shown at a quarter of its size, this sprite samples the smaller mipmap levels, which would
    // keep the old colour if a write touched just the largest.
    rig.show(placed(create<Sprite>(right), {200, 0, 8, 8}));
    // Neither 5 nor 99 is the frame's side of 32, so the picture must be scaled to fit. The point
    // (128, 4) lies 28 units into the sprite, where an unscaled 5 would not reach. The left frame
    // must stay red, as its neighbour is all that is written.
    for (const auto& [side, color] : {std::pair{5, green}, std::pair{99, blue}}) {
        right->texture()->write(right->rect(), filled(side, color));
        EXPECT_EQ(rig.colorAt({128, 4}), color);
        EXPECT_EQ(rig.colorAt({204, 4}), color) << "in the mipmaps too";
        EXPECT_EQ(rig.colorAt({28, 16}), red);
    }

    expectWarning("does not fit");
    // This rectangle would end at 40 + 32 = 72, beyond the 64 of the sheet. The whole write is
    // refused, so the blue of the last round remains.
    right->texture()->write({40, 0, 32, 32}, filled(32, green));
    EXPECT_EQ(rig.colorAt({128, 4}), blue);
}

TEST_F(Textures, PurgesOnlyWhatNothingHolds) {
    for (const char* name : {"kept.png", "dropped.png"}) {
        filled(4, red).savePng(path(name));
        rig.show(create<Sprite>(path(name)))->setName(name);
    }
    // Weak references do not keep a texture alive, so the sprites alone decide which one survives
    // the purge.
    const Weak<Texture> kept = Texture::load(path("kept.png"));
    const Weak<Texture> dropped = Texture::load(path("dropped.png"));
    rig.picture();
    rig.scene()->childNamed("dropped.png")->removeFromParent();
    rig.step();

    Texture::purgeUnused();
    EXPECT_FALSE(dropped);
    EXPECT_EQ(kept.get(), Texture::load(path("kept.png")));
}

TEST_F(Textures, ABadPictureIsWarnedOfOnce) {
    filled(16, red).savePng(path("good.png"));
    const std::string good = *files::read(path("good.png"));
    std::string flipped = good;
    // A PNG ends with a closing chunk of 12 bytes, preceded by the 4-byte checksum of the chunk
    // before. Twenty bytes from the end is therefore still data, and one changed bit makes that
    // checksum fail.
    flipped[good.size() - 20] ^= 1;
    files::write(path("short.png"), good.substr(0, good.size() / 2));
    files::write(path("flipped.png"), flipped);
    files::write(path("text.png"), "<html>");

    for (const char* name : {"absent.png", "short.png", "flipped.png", "text.png"}) {
        expectWarning(name);
        EXPECT_EQ(Texture::load(path(name)), nullptr);
        // The second request for the same bad path must stay silent, which is why one logged line
        // is expected after both.
        rig.show(create<Sprite>(path(name)));
        EXPECT_EQ(loggedLines(name).size(), 1u);
    }
    EXPECT_EQ(rig.colorAt({1, 1}), black);
}

// Both sprites use the same path and live at the same time. The second load must notice the new
// contents, and the first sprite must keep the texture it has.
TEST_F(Textures, AFileThatWasReplacedShowsItsNewPicture) {
    filled(8, red).savePng(path("avatar.png"));
    rig.show(create<Sprite>(path("avatar.png")))->setPosition({10, 10});
    filled(8, green).savePng(path("avatar.png"));
    rig.show(create<Sprite>(path("avatar.png")))->setPosition({50, 10});

    EXPECT_EQ(rig.colorAt({10, 10}), red);
    EXPECT_EQ(rig.colorAt({50, 10}), green);
}

} // namespace
