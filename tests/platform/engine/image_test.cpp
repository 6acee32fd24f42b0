#include "drawing.h"
#include "platform/engine/core/base64.h"
#include "platform/engine/render/image_header.h"

#include <map>

using namespace engine;
using namespace test;
using namespace std::string_literals;

namespace {

/// Files of 4 x 2 pixels, red over blue.
const std::map<std::string, const char*> samples = {
    {"jpeg",
     "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEB"
     "AQEBAQEBAQEBAQEBAQEBAQH/2wBDAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEB"
     "AQEBAQEBAQEBAQEBAQH/wAARCAACAAQDAREAAhEBAxEB/8QAFAABAAAAAAAAAAAAAAAAAAAACv/EABoQAAEFAQAAAAAAAAAA"
     "AAAAAAYABRdWltT/xAAVAQEBAAAAAAAAAAAAAAAAAAAFCv/EABsRAAEFAQEAAAAAAAAAAAAAAAgABxhY1peY/9oADAMBAAIR"
     "AxEAPwAi0gnt3L9K89qtOgmENNxV88tHkEXM0wbXEp3R0NSv/9k="},
    {"webp", "UklGRh4AAABXRUJQVlA4TBIAAAAvA0AAAA8Q87//8x8O5iGi/xE="},
    {"tiff",
     "SUkqAAgAAAAKAAABBAABAAAABAAAAAEBBAABAAAAAgAAAAIBAwADAAAAhgAAAAMBAwABAAAAAQAAAAYBAwABAAAAAgAAABEB"
     "BAABAAAAjAAAABUBAwABAAAAAwAAABYBBAABAAAAAgAAABcBBAABAAAAGAAAABwBAwABAAAAAQAAAAAAAAAIAAgACAD/AAD/"
     "AAD/AAD/AAAAAP8AAP8AAP8AAP8="},
    {"gif", "R0lGODdhBAACAIcAAP8AAAAA/wAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
            "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
            "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
            "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
            "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
            "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
            "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
            "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
            "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
            "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
            "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAACwAAAAABAACAAAI"
            "CQABCAQQoGCAgAA7"},
    {"bmp", "Qk1OAAAAAAAAADYAAAAoAAAABAAAAAIAAAABABgAAAAAABgAAADEDgAAxA4AAAAAAAAAAAAA/wAA/wAA/wAA/wAAAAD/AAD/"
            "AAD/AAD/"},
};

std::string sample(const std::string& format) {
    return base64::decode(samples.at(format)).value();
}

Color colorOf(const std::uint8_t* pixel) {
    return {pixel[0], pixel[1], pixel[2]};
}

TEST(ImageDecoding, ReadsEachFormatWholeOrNotAtAll) {
    for (const auto& [format, encoded] : samples) {
        SCOPED_TRACE(format);
        const std::string bytes = sample(format);
        const auto image = Image::decode(bytes);
        ASSERT_TRUE(image);
        ASSERT_EQ(std::pair(image->width, image->height), std::pair(4, 2));
        EXPECT_THAT(colorOf(image->at(3, 0)), IsAbout(red));
        EXPECT_THAT(colorOf(image->at(0, 1)), IsAbout(blue));
        EXPECT_EQ(image->at(0, 0)[3], opaque);

        for (size_t length = 0; length < bytes.size(); ++length) {
            const auto cut = Image::decode(bytes.substr(0, length));
            EXPECT_TRUE(!cut || cut->pixels == image->pixels) << "cut to " << length;
        }
    }
}

TEST(ImageDecoding, AHeaderCannotVouchForAPictureOfAnotherFormat) {
    const std::string smallWebp = "RIFF....WEBPVP8L.....\1\x41\x40\x10";
    ASSERT_TRUE(claimedSize(smallWebp));
    EXPECT_FALSE(Image::decode(smallWebp + R"(<svg width="9000" height="9"></svg>)"));
}

TEST(ImageHeader, RefusesASmallTiffOfHugeTiles) {
    std::string bytes = sample("tiff");
    const size_t rowsPerStrip = bytes.find("\x16\1\4\0\1\0\0\0"s);
    bytes.replace(rowsPerStrip, 12, "\x42\1\4\0\1\0\0\0\0\0\0\1"s);
    EXPECT_FALSE(claimedSize(bytes));
}

TEST(ImageHeader, GivesTheSizeOfEachFormatAndRefusesHugeOnes) {
    // Each claims a height of 2, and has the two bytes of its width between its halves.
    struct Case {
        std::string before, after;
        bool bigEndian;
    };
    const Case cases[] = {{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0"s, "\0\0\0\2"s, true},
                          {"\xFF\xD8\xFF\xE0\0\4ab\xFF\xC0\0\21\10\0\2"s, "", true},
                          {"RIFF....WEBPVP8 .........."s, "\2\0"s, false},
                          {"II*\0\10\0\0\0\2\0\0\1\3\0\1\0\0\0"s, "\0\0\1\1\3\0\1\0\0\0\2\0\0\0"s, false},
                          {"GIF89a\1\0\1\0\0\0\0!\xF9\1x\0,\0\0\0\0"s, "\2\0"s, false},
                          {"BM............(\0\0\0"s, "\0\0\xFE\xFF\xFF\xFF"s, false}};
    for (const auto& [before, after, bigEndian] : cases) {
        SCOPED_TRACE(before.substr(0, 4));
        const auto size = claimedSize(before + (bigEndian ? "\1\2" : "\2\1") + after);
        ASSERT_TRUE(size);
        EXPECT_EQ(std::pair(size->width, size->height), std::pair(258, 2));
        EXPECT_FALSE(claimedSize(before + "\x3F\x3F" + after));
        EXPECT_FALSE(claimedSize(before));
    }
}

} // namespace
