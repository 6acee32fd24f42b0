/*
 * Checks how the desktop finds, lists, copies and previews the player's pictures, and how a
 * request to pick one reaches the chooser. The tests write small files into a temporary folder,
 * many of them no more than a signature with filler behind it. That is enough for listing and
 * copying, whereas a preview needs an image that can be decoded.
 */
#include "platform/device/java_cpp_bridge.h"
#include "platform/device/java_methods.h"
#include "platform/device/pictures.h"
#include "platform/engine/core/scheduler.h"
#include "platform/engine/render/image.h"
#include "support/base/temporary_directory.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

namespace {

namespace pictures = device::pictures;
using testing::ElementsAre;

constexpr std::string_view pngStart = "\x89PNG\r\n\x1a\n";

// The stream is a temporary, so the file is closed, and its bytes can be read, as soon as the
// statement ends.
void write(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<std::string> names(const std::vector<std::filesystem::path>& paths) {
    std::vector<std::string> found;
    for (const auto& path : paths)
        found.push_back(path.filename().string());
    return found;
}

class Pictures : public testing::Test {
protected:
    // Each test gets a fixture of its own and so starts with an empty folder. Names are appended
    // to path() directly, which relies on its ending in a slash.
    test::TemporaryDirectory folder;
};

TEST_F(Pictures, TheDesktopsFolderIsTheOneThatTheUserFoldersName) {
    test::TemporaryDirectory home;
    setenv("HOME", home.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home.path() + "config").c_str(), 1);
    // The configuration folder does not exist yet, so the folder falls back to Pictures in the
    // home directory.
    EXPECT_EQ(pictures::folder(""), std::filesystem::path(home.path()) / "Pictures");
    std::filesystem::create_directories(home.path() + "config");
    // The comment and the entry for the desktop have to be passed over, and $HOME in the value
    // replaced by the directory set above.
    write(home.path() + "config/user-dirs.dirs", "# made by hand\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                 "XDG_PICTURES_DIR=\"$HOME/Ảnh\"\n");
    EXPECT_EQ(pictures::folder(""), std::filesystem::path(home.path()) / "Ảnh");
    EXPECT_EQ(pictures::folder("/srv/pictures"), "/srv/pictures") << "A setting names another";
}

TEST_F(Pictures, OnlyPngAndJpegFilesAreListedByName) {
    write(folder.path() + "b.png", std::string(pngStart) + "data");
    write(folder.path() + "a photo.JPG", "\xff\xd8\xff\xe0 jfif");
    // The name alone is not enough: c.png has the right ending but the wrong contents, and f.png
    // below is a directory. The upper-case ending of the photo does no harm.
    write(folder.path() + "c.png", "not a picture at all");
    write(folder.path() + "d.gif", "GIF89a");
    write(folder.path() + "e.txt", "");
    std::filesystem::create_directories(folder.path() + "f.png");
    EXPECT_THAT(names(pictures::list(folder.path(), 10)), ElementsAre("a photo.JPG", "b.png"));
    // The limit applies after sorting, as b.png was written first and is still the one left out.
    EXPECT_THAT(names(pictures::list(folder.path(), 1)), ElementsAre("a photo.JPG"));
    EXPECT_THAT(names(pictures::list(folder.path() + "missing", 10)), ElementsAre());
}

TEST_F(Pictures, AChosenPictureIsCopiedUnlessItIsTooLargeOrNoPicture) {
    const std::string copy = folder.path() + "pick_avatar.jpg";
    const std::string picture = std::string(pngStart) + std::string(1000, 'p');
    write(folder.path() + "ok.png", picture);
    write(copy, "what was there before, and is longer than the picture");
    EXPECT_EQ(pictures::copy(folder.path() + "ok.png", copy), pictures::Copy::copied);
    EXPECT_EQ(read(copy), picture);

    std::string largest = std::string(pngStart);
    // The size includes the signature, so this file has exactly the largest size allowed. One more
    // byte, in huge.png, makes it too large.
    largest.resize(pictures::largestBytes, 'x');
    write(folder.path() + "largest.png", largest);
    EXPECT_EQ(pictures::copy(folder.path() + "largest.png", copy), pictures::Copy::copied);
    write(folder.path() + "huge.png", largest + "x");
    EXPECT_EQ(pictures::copy(folder.path() + "huge.png", copy), pictures::Copy::tooLarge);
    write(folder.path() + "empty.png", "");
    EXPECT_EQ(pictures::copy(folder.path() + "empty.png", copy), pictures::Copy::unreadable);
    write(folder.path() + "text.png", "hello");
    EXPECT_EQ(pictures::copy(folder.path() + "text.png", copy), pictures::Copy::unreadable);
    EXPECT_EQ(pictures::copy(folder.path() + "gone.png", copy), pictures::Copy::unreadable);
    // None of the four refusals after the last good copy may touch the target, so a player's
    // earlier picture survives a bad choice.
    EXPECT_EQ(read(copy), largest) << "Left as the last copy made it";
}

TEST_F(Pictures, APreviewIsASmallPngDrawnOnce) {
    ASSERT_TRUE(engine::Image::blank(900, 300).savePng(folder.path() + "wide.png"));
    const std::string previews = folder.path() + "previews/";
    const std::string preview = pictures::preview(folder.path() + "wide.png", 128, previews);
    ASSERT_FALSE(preview.empty());
    const auto image = engine::Image::load(preview);
    ASSERT_TRUE(image);
    // The width is brought down to 128 and the height follows in proportion: 300 * 128 / 900 is
    // 42.67, cut to 42.
    EXPECT_EQ(image->width, 128);
    EXPECT_EQ(image->height, 42);
    // A second request for the same picture and size gives the same path.
    EXPECT_EQ(pictures::preview(folder.path() + "wide.png", 128, previews), preview);
    // The signature is right but no image follows, so the failure shows only in decoding and is
    // told by an empty path.
    write(folder.path() + "broken.png", std::string(pngStart) + "broken");
    EXPECT_EQ(pictures::preview(folder.path() + "broken.png", 128, previews), "");
}

TEST_F(Pictures, TheDeviceAsksTheChooserAndDeclinesWithoutOne) {
    std::vector<std::string> answers;
    // The answer to pickImage comes through the bridge as a posted callback, so the scheduler has
    // to be drained before it shows up in the list.
    const auto ask = [&] {
        const auto id = JavaCppBridge::put([&](const std::string& answer) { answers.push_back(answer); });
        device::java::call(device::java::pickImage, {std::string("to.jpg"), id});
        engine::scheduler().runPosted();
    };
    // No chooser is set yet, so this request is answered with "failed".
    ask();
    std::string asked;
    pictures::setChooser([&](const std::string& path, std::function<void(bool)> answer) {
        asked = path;
        answer(true);
    });
    ask();
    // The chooser is kept outside this test and refers to a local variable, so it has to be taken
    // away before the test ends.
    pictures::setChooser({});
    EXPECT_EQ(asked, "to.jpg");
    EXPECT_THAT(answers, ElementsAre("failed", "success"));
}

} // namespace
