/*
 * Small embedded pictures, damaged copies and handmade headers are fed to the image code to check
 * that it gives a whole picture or none. Reading by rows and resampling by rows are compared byte
 * for byte with doing the same work at once. The header tests go through claimedSize, which
 * reports a size from the leading bytes alone and turns down sizes that are too large before
 * pixels are decoded.
 */
#include "drawing.h"
#include "platform/engine/core/base64.h"
#include "platform/engine/files/files.h"
#include "platform/engine/render/image_header.h"
#include "platform/engine/render/pixels.h"
#include "support/base/log_watch.h"
#include "support/base/temporary_directory.h"

#include <map>
#include <random>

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

// Throws for an unknown format or unreadable text, so a broken sample fails the test that asks for
// it.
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
        // Opposite corners of the two rows catch a picture that is upside down. The match is
        // approximate because JPEG does not keep exact colours.
        EXPECT_THAT(colorOf(image->at(3, 0)), IsAbout(red));
        EXPECT_THAT(colorOf(image->at(0, 1)), IsAbout(blue));
        EXPECT_EQ(image->at(0, 0)[3], opaque);

        // Each shorter prefix must either be refused or lack nothing that matters, giving the same
        // pixels. A half-filled picture is the failure this looks for.
        for (size_t length = 0; length < bytes.size(); ++length) {
            const auto cut = Image::decode(bytes.substr(0, length));
            EXPECT_TRUE(!cut || cut->pixels == image->pixels) << "cut to " << length;
        }
    }
}

/// A PNG whose compressed pixels are damaged in the middle, though each chunk matches its checksum.
std::string withDamagedPixels(std::string png) {
    // The chunk starts at its length, four bytes before its type; its data starts four bytes after
    // the type, at chunk + 8.
    const size_t chunk = png.find("IDAT") - 4;
    // Reads just the low two of the four length bytes, highest first, so the first data chunk must
    // be shorter than 65,536 bytes. For example, bytes 0x20 and 0x10 give 8208.
    const auto length = static_cast<size_t>(static_cast<unsigned char>(png[chunk + 2])) << 8 |
                        static_cast<unsigned char>(png[chunk + 3]);
    // Turns over 16 bytes from the middle, leaving the start of the compressed stream readable, so
    // a reader has delivered some work before it meets the damage.
    for (size_t at = chunk + 8 + length / 2; at < chunk + 8 + length / 2 + 16; ++at)
        png[at] = static_cast<char>(~png[at]);
    // The usual PNG checksum over type and data, without the length. It is renewed so that
    // decoding has to fail on the pixels themselves and not on a mismatched checksum.
    std::uint32_t crc = 0xFFFFFFFF;
    for (size_t at = chunk + 4; at < chunk + 8 + length; ++at) {
        crc ^= static_cast<unsigned char>(png[at]);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    crc = ~crc;
    // Stored highest byte first: the shifts are 24, 16, 8 and 0.
    for (int byte = 0; byte < 4; ++byte)
        png[chunk + 8 + length + byte] = static_cast<char>(crc >> (24 - 8 * byte));
    return png;
}

/// The rows that `Image::loadRows` hands over, or none if it fails.
std::optional<Image> readByRows(const std::string& path, int width, int height) {
    Image whole = Image::blank(width, height);
    int y = 0;
    const bool read = Image::loadRows(path, width, height, [&](Image& row) {
        EXPECT_EQ(std::pair(row.width, row.height), std::pair(width, 1));
        // Surplus rows are counted but not copied, which keeps the copy inside the image and still
        // lets the check below notice them.
        if (y < height)
            std::ranges::copy(row.pixels, whole.at(0, y));
        ++y;
    });
    // Success promises exactly the asked number of rows. A failure may come after some rows were
    // already handed over, so callers must be ready to drop them.
    EXPECT_TRUE(!read || y == height);
    return read ? std::optional(whole) : std::nullopt;
}

TEST(ImageDecoding, ReadsAFileARowAtATimeAsWhole) {
    const TemporaryDirectory folder;
    files::write(folder.path() + "sample.jpeg", sample("jpeg"));
    // With alpha and without, and a format that is read whole first.
    for (const std::string& path : std::vector<std::string>{
             "graphics/images/logo.png", "graphics/images/room.png", folder.path() + "sample.jpeg"}) {
        SCOPED_TRACE(path);
        const auto whole = Image::load(path);
        ASSERT_TRUE(whole);
        const auto byRows = readByRows(path, whole->width, whole->height);
        ASSERT_TRUE(byRows);
        EXPECT_TRUE(byRows->pixels == whole->pixels);
    }

    const std::string logo = *files::read("graphics/images/logo.png");
    files::write(folder.path() + "short.png", logo.substr(0, logo.size() / 2));
    // Taken from the intact logo, so that the damaged copies are asked for at their true size and
    // can only fail because of their contents.
    const auto size = claimedSize(logo).value();
    files::write(folder.path() + "garbled.png", withDamagedPixels(logo));
    for (const char* damaged : {"short.png", "garbled.png"}) {
        expectWarning(damaged);
        EXPECT_FALSE(readByRows(folder.path() + damaged, size.width, size.height)) << damaged;
    }
    expectWarning("logo.png is damaged");
    // The file is sound this time; one row too many in the request is enough to refuse it.
    EXPECT_FALSE(readByRows("graphics/images/logo.png", size.width, size.height + 1)) << "another size";
}

TEST(ImageDecoding, ResamplesRowByRowAsWhole) {
    // The fixed seed gives the same noise in each run, and noise shows up rounding differences
    // that a smooth picture would hide.
    std::mt19937 dice(7);
    Image image = Image::blank(37, 23);
    std::ranges::generate(image.pixels, [&] { return static_cast<std::uint8_t>(dice()); });
    // Covers shrinking, keeping and enlarging, a single pixel, a change of one axis alone, and
    // shrinking one axis while enlarging the other.
    for (const auto& [width, height] :
         {std::pair(18, 11), {30, 20}, {37, 23}, {60, 41}, {1, 1}, {37, 5}, {4, 60}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        // The height of the source must be known at the start; its width arrives with each row.
        // Rows go in from top to bottom.
        pixels::RowResampler resampler(image.height, width, height);
        for (int y = 0; y < image.height; ++y) {
            const std::uint8_t* row = image.at(0, y);
            resampler.add({image.width, 1, {row, row + image.width * Image::channels}});
        }
        const Image byRows = resampler.take();
        const Image whole = pixels::resampled(image, width, height);
        ASSERT_EQ(std::pair(byRows.width, byRows.height), std::pair(width, height));
        EXPECT_TRUE(byRows.pixels == whole.pixels);
    }
}

TEST(ImageDecoding, AHeaderCannotVouchForAPictureOfAnotherFormat) {
    const std::string smallWebp = "RIFF....WEBPVP8L.....\1\x41\x40\x10";
    // The header passes as a small WebP. The text behind it is an SVG 9000 wide, and decoding must
    // not fall back to that format once the small size has been accepted.
    ASSERT_TRUE(claimedSize(smallWebp));
    EXPECT_FALSE(Image::decode(smallWebp + R"(<svg width="9000" height="9"></svg>)"));
}

TEST(ImageHeader, RefusesASmallTiffOfHugeTiles) {
    // The picture stays 4 by 2, so a check of width and height alone would let it through.
    std::string bytes = sample("tiff");
    const size_t rowsPerStrip = bytes.find("\x16\1\4\0\1\0\0\0"s);
    // Swaps one 12-byte directory entry, the rows per strip, for a tile width of 0x01000000, or
    // 16,777,216 pixels. A decoder would need room for a whole tile of that size.
    bytes.replace(rowsPerStrip, 12, "\x42\1\4\0\1\0\0\0\0\0\0\1"s);
    EXPECT_FALSE(claimedSize(bytes));
}

TEST(ImageHeader, GivesTheSizeOfEachFormatAndRefusesHugeOnes) {
    // Each claims a height of 2, and has the two bytes of its width between its halves.
    struct Case {
        // The header up to the width, and what follows it; before on its own is therefore a header
        // cut off too early.
        std::string before, after;
        bool bigEndian;
    };
    // Two cases need care: the GIF gives 1 by 1 for its screen but 258 by 2 for its frame, and the
    // BMP stores its height as -2, which means rows from the top down and counts as 2.
    const Case cases[] = {{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0"s, "\0\0\0\2"s, true},
                          {"\xFF\xD8\xFF\xE0\0\4ab\xFF\xC0\0\21\10\0\2"s, "", true},
                          {"RIFF....WEBPVP8 .........."s, "\2\0"s, false},
                          {"II*\0\10\0\0\0\2\0\0\1\3\0\1\0\0\0"s, "\0\0\1\1\3\0\1\0\0\0\2\0\0\0"s, false},
                          {"GIF89a\1\0\1\0\0\0\0!\xF9\1x\0,\0\0\0\0"s, "\2\0"s, false},
                          {"BM............(\0\0\0"s, "\0\0\xFE\xFF\xFF\xFF"s, false}};
    for (const auto& [before, after, bigEndian] : cases) {
        SCOPED_TRACE(before.substr(0, 4));
        // Both byte orders spell 0x0102, which is 258.
        const auto size = claimedSize(before + (bigEndian ? "\1\2" : "\2\1") + after);
        ASSERT_TRUE(size);
        EXPECT_EQ(std::pair(size->width, size->height), std::pair(258, 2));
        // 0x3F3F reads the same in either order, 16,191, and is over the accepted size.
        EXPECT_FALSE(claimedSize(before + "\x3F\x3F" + after));
        EXPECT_FALSE(claimedSize(before));
    }
}

} // namespace
