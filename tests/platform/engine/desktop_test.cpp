/*
 * Checks how sounds and links behave on a desktop that may lack an audio device, using listeners
 * in place of speaker and browser.
 */
#include "platform/engine/audio/audio.h"
#include "platform/engine/files/files.h"
#include "platform/engine/system/desktop.h"
#include "support/base/log_watch.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;

TEST(Audio, WithoutADeviceGoodSoundsPlayAndBadOnesWarnOnce) {
    // No such driver exists, so no device can be opened.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const auto damaged = files::writableDirectory() + "damaged.wav";
    files::write(damaged, "RIFF, and nothing that should follow");
    std::vector<std::string> played;
    audio::setListener([&](const audio::Playback& playback) { played.push_back(playback.file); });

    test::expectWarning("damaged.wav");
    test::expectWarning("missing.wav");
    // Two rounds, yet two log lines in all: one for each bad file, not for each attempt.
    for (int i = 0; i < 2; ++i) {
        audio::playEffect(damaged);
        audio::playEffect("missing.wav");
    }
    audio::playEffect("data/sound/danh_bai.wav");

    EXPECT_THAT(played, testing::ElementsAre("data/sound/danh_bai.wav"));
    EXPECT_EQ(test::loggedLines(".wav").size(), 2u);
}

TEST(OpenUrl, OnlyWebAddressesReachTheBrowser) {
    std::vector<std::string> opened;
    setUrlOpener([&](const std::string& url) { opened.push_back(url); });
    test::expectWarning("no web address");
    // The scheme may be in capitals and the rest is passed on unchanged, while a line break spoils
    // an otherwise good address.
    for (const char* url : {"HTTPS://a.example/?q=$(x)", "file:///etc/passwd", "--help", "", "http://a\nb"})
        openUrl(url);
    EXPECT_THAT(opened, testing::ElementsAre("HTTPS://a.example/?q=$(x)"));
}

} // namespace
