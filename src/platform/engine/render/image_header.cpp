/*
 * Reads from a file's own bytes how large a picture it claims to be, and whether it seems
 * complete, without running a codec. `detectFormat` picks the parser, which gives a `Claim` that
 * stays zero when nothing usable is found; `claimedSize` refuses such claims and huge ones. Header
 * fields are read through `Fields`, where anything past the end is zero, so the parsers can follow
 * offsets from a damaged file, and their walks stop at the end.
 */
#include "platform/engine/render/image_header.h"

#include "platform/engine/render/image.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

constexpr std::int64_t maxSide = 8192;
constexpr std::int64_t maxPixels = 4096 * 4096;

struct Claim {
    std::int64_t width = 0;
    std::int64_t height = 0;

    // The side is tested first, so the product is only formed from sides of at most 8192 and
    // cannot overflow. 8192 by 2048 is exactly the limit and passes; 8192 by 2049 is huge.
    bool huge() const { return std::max(width, height) > maxSide || width * height > maxPixels; }
};

/// Reads unsigned numbers out of a file; whatever lies past its end is zero.
struct Fields {
    std::string_view bytes;
    bool bigEndian;

    std::uint32_t at(size_t offset, size_t length = 1) const {
        // A number that lies only partly within the file is zero as a whole.
        if (offset + length > bytes.size())
            return 0;
        std::uint32_t value = 0;
        // The most significant byte is taken first: the bytes 34 12 give 0x1234 when
        // little-endian, because the loop then starts from the last one.
        for (size_t i = 0; i < length; ++i)
            value = value << 8 | static_cast<std::uint8_t>(bytes[offset + (bigEndian ? i : length - 1 - i)]);
        return value;
    }
    bool says(size_t offset, std::string_view text) const {
        // The offset is tested because `substr` throws when it starts past the end.
        return offset <= bytes.size() && bytes.substr(offset).starts_with(text);
    }
};

Claim pngClaim(Fields file) {
    return file.says(12, "IHDR") ? Claim{file.at(16, 4), file.at(20, 4)} : Claim{};
}

/// Where the frame's header is; past the end when there is none.
size_t jpegFrame(Fields file) {
    // Starts behind the two bytes of the signature and goes from marker to marker.
    for (size_t at = 2; file.at(at) == 0xFF;) {
        const auto marker = file.at(at + 1);
        // C4, C8 and CC lie within the range of frame markers but do not start a frame.
        const bool startsFrame =
            (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame)
            return at;
        // A marker without a length has no place here, and could hide another frame from this walk.
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xD9))
            break;
        // A second FF is padding, so the walk moves by one byte. Otherwise it skips the marker and
        // its segment, whose length includes its own two bytes: a segment of length 16 at offset 2
        // leads to offset 20.
        at += marker == 0xFF ? 1 : 2 + file.at(at + 2, 2);
    }
    return file.bytes.size();
}

Claim jpegClaim(Fields file) {
    const size_t frame = jpegFrame(file);
    // Without a frame the offset is the file's size, so both numbers come out as zero.
    return {file.at(frame + 7, 2), file.at(frame + 5, 2)};
}

Claim webpClaim(Fields file) {
    constexpr std::uint32_t fourteenBits = 0x3FFF;
    if (file.says(12, "VP8X"))
        return {file.at(24, 3) + 1, file.at(27, 3) + 1};
    // Both sides are stored less one in a single number, the width in the low 14 bits. 0xC01F
    // gives 31 + 1 = 32 across and 3 + 1 = 4 down.
    if (file.says(12, "VP8L"))
        return {(file.at(21, 4) & fourteenBits) + 1, (file.at(21, 4) >> 14 & fourteenBits) + 1};
    // The two bits above each side hold a scale and are masked off.
    if (file.says(12, "VP8 "))
        return {file.at(26, 2) & fourteenBits, file.at(28, 2) & fourteenBits};
    return {};
}

Claim tiffClaim(Fields file) {
    constexpr std::uint32_t widthTag = 256, heightTag = 257, tileWidthTag = 322, tileHeightTag = 323;
    constexpr std::uint32_t shortType = 3, longType = 4, entrySize = 12;
    const size_t directory = file.at(4, 4);
    Claim claim;
    Claim tile;
    // Entries have 12 bytes: tag, type, count, then the value at byte 8. When a tag is repeated,
    // the largest value counts.
    for (size_t i = 0; i < file.at(directory, 2); ++i) {
        const size_t entry = directory + 2 + i * entrySize;
        const auto tag = file.at(entry, 2);
        const auto type = file.at(entry + 2, 2);
        std::int64_t* side = tag == widthTag        ? &claim.width
                             : tag == heightTag     ? &claim.height
                             : tag == tileWidthTag  ? &tile.width
                             : tag == tileHeightTag ? &tile.height
                                                    : nullptr;
        if (!side)
            continue;
        // A side in any other type is not read, and the zero claim has the picture refused.
        if (type != shortType && type != longType)
            return {};
        *side = std::max<std::int64_t>(*side, file.at(entry + 8, type == shortType ? 2 : 4));
    }
    // The codec makes room for a whole tile, however small the picture.
    return tile.huge() ? Claim{} : claim;
}

size_t gifPaletteSize(std::uint32_t flags) {
    // The top bit says that there is a palette, the low three how large it is: 0x87 gives 3 << 8 =
    // 768 bytes, for 256 colours.
    return flags & 0x80 ? 3 << ((flags & 7) + 1) : 0;
}

/// A run of blocks, each led by its length, ends with an empty one.
size_t afterGifBlocks(Fields file, size_t at) {
    // Past the end the length reads as zero, which stops the loop. The result then lies beyond the
    // file's size, and `isWholeGif` relies on that.
    while (file.at(at) != 0)
        at += 1 + file.at(at);
    return at + 1;
}

/// Where the first picture's header should be.
size_t gifPicture(Fields file) {
    // Signature and screen header take 13 bytes, with the palette flags at byte 10. Each extension
    // has two leading bytes before its blocks.
    size_t at = 13 + gifPaletteSize(file.at(10));
    while (file.says(at, "!"))
        at = afterGifBlocks(file, at + 2);
    return at;
}

/// The first picture's own size counts, not that of the screen around it.
Claim gifClaim(Fields file) {
    const size_t at = gifPicture(file);
    return file.says(at, ",") ? Claim{file.at(at + 5, 2), file.at(at + 7, 2)} : Claim{};
}

bool isWholeGif(Fields file) {
    const size_t at = gifPicture(file);
    // The picture's header takes 10 bytes and the code size one more, then come its palette and
    // its blocks. Only the first picture has to be complete.
    return afterGifBlocks(file, at + 11 + gifPaletteSize(file.at(at + 9))) <= file.bytes.size();
}

Claim bmpClaim(Fields file) {
    constexpr std::uint32_t oldHeaderSize = 12;
    if (file.at(14, 4) == oldHeaderSize)
        return {file.at(18, 2), file.at(20, 2)};
    // A negative height means rows from the top: 0xFFFFFF9C is -100 and counts as 100. Widening
    // before `abs` keeps the lowest 32-bit value from overflowing. The width is read unsigned, so
    // a negative one turns out huge and is refused.
    return {file.at(18, 4), std::abs(std::int64_t{static_cast<std::int32_t>(file.at(22, 4))})};
}

Claim claimOf(std::string_view bytes) {
    switch (Image::detectFormat(bytes)) {
    case Image::Format::Png:
        return pngClaim({bytes, true});
    case Image::Format::Jpeg:
        return jpegClaim({bytes, true});
    case Image::Format::Webp:
        return webpClaim({bytes, false});
    case Image::Format::Tiff:
        // A TIFF names its own byte order in its first two letters.
        return tiffClaim({bytes, bytes.starts_with("MM")});
    case Image::Format::Gif:
        return gifClaim({bytes, false});
    case Image::Format::Bmp:
        return bmpClaim({bytes, false});
    case Image::Format::Unknown:
        break;
    }
    return {};
}

} // namespace

std::optional<PixelSize> claimedSize(std::string_view bytes) {
    const Claim claim = claimOf(bytes);
    if (std::min(claim.width, claim.height) < 1 || claim.huge())
        return std::nullopt;
    return PixelSize{static_cast<int>(claim.width), static_cast<int>(claim.height)};
}

// True only when the header rules alpha out; false may just mean that it is not known.
bool claimsOpaque(std::string_view bytes) {
    constexpr size_t colourType = 25;
    constexpr std::uint32_t grey = 0, colour = 2;
    switch (Image::detectFormat(bytes)) {
    case Image::Format::Png: {
        const Fields file{bytes, true};
        // Without a header the type is a value that matches neither kind.
        const std::uint32_t type = file.says(12, "IHDR") ? file.at(colourType) : ~std::uint32_t{0};
        // A transparency chunk gives one colour of the others alpha.
        return (type == grey || type == colour) && bytes.find("tRNS") == std::string_view::npos;
    }
    case Image::Format::Jpeg:
        return true;
    default:
        return false;
    }
}

bool looksWhole(std::string_view bytes) {
    constexpr std::string_view endOfJpeg = "\xFF\xD9";
    switch (Image::detectFormat(bytes)) {
    case Image::Format::Png:
        return isIntactPng(bytes);
    case Image::Format::Jpeg:
        // The search starts at the frame, so the end mark of a thumbnail embedded before it does
        // not count. Without a frame it starts at the end and finds nothing.
        return bytes.find(endOfJpeg, jpegFrame({bytes, true})) != std::string_view::npos;
    case Image::Format::Gif:
        return isWholeGif({bytes, false});
    default:
        return true;
    }
}

bool isIntactPng(std::string_view bytes) {
    // A chunk is its length, its type, its data and the checksum of type and data.
    constexpr size_t signatureSize = 8, fieldSize = 4;
    if (Image::detectFormat(bytes) != Image::Format::Png)
        return false;
    const Fields file{bytes, true};
    for (size_t at = signatureSize;;) {
        const size_t type = at + fieldSize;
        // For a chunk at 8 with 13 bytes of data, the type is at 12, the checksum at 29 and the
        // next chunk at 33.
        const size_t checksum = type + fieldSize + file.at(at, fieldSize);
        at = checksum + fieldSize;
        // Must come before the checksum is worked out, which reads the bytes directly. `at` grows
        // by at least 12 each time, so the walk ends.
        if (at > bytes.size())
            return false;
        const auto* covered = reinterpret_cast<const Bytef*>(bytes.data() + type);
        if (crc32_z(0, covered, checksum - type) != file.at(checksum, fieldSize))
            return false;
        if (file.says(type, "IEND"))
            return true;
    }
}

} // namespace engine
