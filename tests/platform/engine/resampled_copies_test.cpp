/*
 * Exercises the store of resampled pictures on real files: a copy goes in with keep, comes back
 * through find for a path and a size, and is dropped once it is stale, too old or left over. The
 * fixture points the writable directory at a temporary one, where source writes picture files and
 * kept lists what the store holds. Pictures are written before they are kept, since a copy counts
 * for the file as it was at that moment.
 */
#include "drawing.h"
#include "platform/engine/files/files.h"
#include "platform/engine/render/resampled_copies.h"
#include "support/base/temporary_directory.h"

#include <filesystem>

using namespace engine;
using namespace test;

namespace {

namespace copies = resampled_copies;
namespace fs = std::filesystem;

struct ResampledCopies : testing::Test {
    TemporaryDirectory home;

    ResampledCopies() { files::setWritableDirectory(home.path()); }

    std::string source(const std::string& name, std::string_view bytes = "picture") const {
        files::write(home.path() + name, bytes);
        return home.path() + name;
    }

    /// Every file under the folder.
    static std::vector<fs::path> kept() {
        std::vector<fs::path> paths;
        std::error_code none;
        // With an error code, a folder that cannot be opened, such as one not made yet, gives an
        // empty walk instead of an exception.
        for (const auto& entry : fs::recursive_directory_iterator(copies::folder(), none)) {
            if (entry.is_regular_file(none))
                paths.push_back(entry.path());
        }
        return paths;
    }
};

TEST_F(ResampledCopies, AreFoundOnlyForTheFileAndTheSizeThatTheyWereMadeOf) {
    const std::string room = source("room.png");
    copies::keep(room, filled(4, red));
    ASSERT_TRUE(copies::find(room, 4, 4));
    EXPECT_EQ(copies::find(room, 4, 4)->pixels, filled(4, red).pixels);
    EXPECT_FALSE(copies::find(room, 5, 5));
    // The drum has the same bytes as the room, so a copy belongs to a path and not to the content
    // alone.
    EXPECT_FALSE(copies::find(source("drum.png"), 4, 4));

    copies::keep(room, filled(5, green));
    EXPECT_EQ(kept().size(), 1u) << "one size of a picture";
    EXPECT_FALSE(copies::find(room, 4, 4));
    EXPECT_EQ(copies::find(room, 5, 5)->pixels, filled(5, green).pixels);

    const fs::path copy = kept().front();
    fs::resize_file(copy, fs::file_size(copy) - 1);
    EXPECT_FALSE(copies::find(room, 5, 5)) << "cut short";
    // A whole copy again, so that the miss below comes from the rewritten source and not from the
    // missing byte.
    copies::keep(room, filled(5, green));
    source("room.png", "another picture");
    EXPECT_FALSE(copies::find(room, 5, 5)) << "the file has been written since";
}

TEST_F(ResampledCopies, TheOldestGoWhenTheyTakeTooMuchRoom) {
    // Three of these are more than the folder holds, two are not.
    constexpr int side = 1700;
    static_assert(3 * side * side * Image::channels > copies::largestFolder);
    static_assert(2 * side * side * Image::channels < copies::largestFolder);
    const Image picture = filled(side, blue);
    std::vector<std::string> sources;
    for (const char* name : {"oldest.png", "older.png", "new.png"}) {
        // Ages what is there by an hour, so that the order does not hang on the clock's
        // resolution: at the last keep the first copy is two hours back and the second is one.
        for (const fs::path& copy : kept())
            fs::last_write_time(copy, fs::last_write_time(copy) - std::chrono::hours(1));
        sources.push_back(source(name));
        copies::keep(sources.back(), picture);
    }
    EXPECT_FALSE(copies::find(sources[0], side, side));
    EXPECT_TRUE(copies::find(sources[1], side, side));
    EXPECT_TRUE(copies::find(sources[2], side, side));
}

TEST_F(ResampledCopies, AreNamedByTheirPictureAndWhatIsOfNoUseGoesWhenOneIsKept) {
    const std::string room = source("room.png"), drum = source("pictures/drum.png"),
                      seat = source("seat.png");
    for (const std::string& picture : {room, drum, seat})
        copies::keep(picture, filled(4, red));
    EXPECT_TRUE(fs::exists(copies::folder() + "own/pictures/drum.png.pixels"));

    // The copy of a picture that has gone, another of a picture that has been written since, what an earlier
    // naming left, and what a write cut short left.
    fs::remove(drum);
    source("seat.png", "another picture");
    files::write(copies::folder() + "2f6c1a9e0d3b4c5a8e7f6a5b4c3d2e1f.pixels", "old");
    files::write(copies::folder() + "own/room.png.pixels.Xa81Qz", "half");
    // Keeping an unrelated picture is what sets off the sweep of the leftovers above.
    copies::keep(source("wheel.png"), filled(4, blue));

    std::vector<std::string> names;
    for (const fs::path& path : kept())
        names.push_back(path.lexically_relative(copies::folder()).generic_string());
    // A directory walk has no specified order.
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"own/room.png.pixels", "own/wheel.png.pixels"}));
    // The names above come from regular files alone, so an empty folder would not show among them.
    EXPECT_FALSE(fs::exists(copies::folder() + "own/pictures")) << "an emptied folder goes too";
    EXPECT_TRUE(copies::find(room, 4, 4));
}

} // namespace
