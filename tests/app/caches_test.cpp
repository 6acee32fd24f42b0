/*
 * Tests the caches of atlas frames, text tables and sounds, and the table of games with their
 * icons. The fixture lists the rig's writable directory ahead of the shipped data, so tests can
 * supply files of their own, and counts playbacks through the audio listener. A warning is
 * announced with expectWarning before the call that logs it.
 */
#include "app/app_string.h"
#include "app/atlas_cache.h"
#include "app/game_type.h"
#include "app/media_cache.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/core/clock.h"
#include "platform/engine/files/files.h"
#include "platform/engine/files/plist.h"
#include "support/base/log_watch.h"
#include "support/engine/engine_rig.h"

#include <gmock/gmock.h>

namespace {

using game_model::GameType;
namespace files = engine::files;

class Caches : public testing::Test {
protected:
    Caches() {
        files::setSearchPaths({rig.writableDirectory(), "data/", "graphics/"});
        engine::audio::setListener([this](const engine::audio::Playback&) { ++played; });
        // Two keys share one sound file, so that a test can tell a pause for each key from a pause
        // for each file.
        write("sounds.plist", {{"A", "sound/danh_bai.wav"}, {"B", "sound/danh_bai.wav"}});
    }

    void write(const std::string& name, const engine::ValueMap& map) const {
        engine::plist::write(rig.writableDirectory() + name, map);
    }

    void writeAtlas(const std::string& name, const std::string& frame) const {
        // The 16 bytes are 2 by 2 pixels of four bytes each.
        engine::Image{2, 2, std::vector<std::uint8_t>(16)}.savePng(rig.writableDirectory() + "dot.png");
        write(name, {{"texture", "dot.png"}, {"frames", engine::ValueMap{{frame, "0 0 2 2"}}}});
    }

    // Moves the clock on, then counts only what this call plays. The seconds add up from call to
    // call, and negative ones set the clock back.
    bool playsAfter(double seconds, const std::string& key) {
        engine::clock::advance(seconds);
        played = 0;
        media_cache::playSound("sounds.plist", key);
        return played > 0;
    }

    test::EngineRig rig;
    int played = 0;
};

TEST_F(Caches, ThePartsOfAnAtlasAreSearchedOnlyWhenItIsSplit) {
    writeAtlas("split0.plist", "first");
    // The numbers between 0 and 9 are left out, so the search must not stop at the first part that
    // is missing.
    writeAtlas("split9.plist", "last");
    EXPECT_NE(atlas_cache::getSpriteFrame("split.plist", "last"), nullptr);
    // No warning is announced here: findSpriteFrame may come back empty-handed, while
    // getSpriteFrame below warns.
    EXPECT_EQ(atlas_cache::findSpriteFrame("split.plist", "neither"), nullptr);

    writeAtlas("whole.plist", "first");
    // whole.plist itself exists, so this part must not be searched, although it has the wanted
    // frame.
    writeAtlas("whole0.plist", "hidden");
    // Both atlases have a frame of this name, and the cache must keep them apart.
    EXPECT_NE(atlas_cache::getSpriteFrame("whole.plist", "first"),
              atlas_cache::getSpriteFrame("split.plist", "first"));
    test::expectWarning("whole.plist has no frame \"hidden\"");
    EXPECT_EQ(atlas_cache::getSpriteFrame("whole.plist", "hidden"), nullptr);
}

TEST_F(Caches, ATableIsReadOnceEvenWhenItIsMissing) {
    test::expectWarning("late.plist: the file is missing");
    EXPECT_TRUE(app_string::getValueMap("late.plist").empty());
    // The file comes too late: the first read has kept an empty table under this name, so the key
    // is still missing below.
    write("late.plist", {{"KEY", "text"}});
    test::expectWarning("late.plist has no key \"KEY\"");
    EXPECT_EQ(app_string::text("late.plist", "KEY"), "");
}

TEST_F(Caches, ASoundIsNotRestartedWithin75Milliseconds) {
    EXPECT_TRUE(playsAfter(0, "A"));
    // A has played at 0 and is refused at 0.05, where B may still play, as the pause belongs to
    // the key. At 0.10 A plays again, which shows that the pause runs from the last playback;
    // counted from the refused call it would be only 0.05.
    EXPECT_FALSE(playsAfter(0.05, "A"));
    EXPECT_TRUE(playsAfter(0, "B"));
    EXPECT_TRUE(playsAfter(0.05, "A"));
    // The last playback now lies almost an hour ahead of the clock, which must not count as a
    // short time ago.
    EXPECT_TRUE(playsAfter(-3600, "A")) << "a clock that is set back mutes nothing";
    test::expectWarning("sounds.plist has no key \"C\"");
    EXPECT_FALSE(playsAfter(0, "C"));
}

TEST_F(Caches, TheSoundSwitchOutlastsTheRun) {
    // The file names only the sound switch, so the one for music has to fall back to its default.
    write("media", {{"sound", false}});
    EXPECT_FALSE(playsAfter(0, "A"));
    media_cache::playMusic("sounds.plist", "A");
    // playsAfter left the count at 0, so this one playback is the music.
    EXPECT_EQ(played, 1) << "music has its own switch";

    media_cache::enableSound(true);
    EXPECT_TRUE(playsAfter(0, "A"));
    // Changing one switch writes both, including the one that the file did not have.
    EXPECT_EQ(engine::plist::read("media"), (engine::ValueMap{{"sound", true}, {"music", true}}));
}

TEST_F(Caches, EveryGameThatHasANameHasItsIcons) {
    ASSERT_EQ(GameType::allTypes().size(), 20u);
    for (const auto* type : GameType::allTypes()) {
        // __CHAN__ is the one type that is expected to have no icons.
        const bool named = type != &GameType::__CHAN__;
        EXPECT_EQ(GameType::withId(type->id), type);
        EXPECT_EQ(GameType::getGameIcon(type->id) != nullptr, named) << type->code;
        EXPECT_EQ(GameType::getGameIconMini(type->id) != nullptr, named) << type->code;
    }
    EXPECT_EQ(GameType::getGameName(13), "");
    EXPECT_EQ(GameType::getGameIcon(13), nullptr);
}

} // namespace
