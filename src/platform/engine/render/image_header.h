#pragma once

#include <optional>
#include <string_view>

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;
};

/// The size that a picture file claims, without decoding it. None when it is no picture, or is empty or huge.
std::optional<PixelSize> claimedSize(std::string_view bytes);

/// Whether the file says that it has no transparent pixel: a JPEG, or a PNG without alpha.
bool claimsOpaque(std::string_view bytes);

/// False for damage that a codec would paint over, or complain of on standard error: a JPEG or GIF that is
/// cut short, a PNG that is not intact.
bool looksWhole(std::string_view bytes);

/// Whether the bytes are a PNG with all its chunks, each matching its checksum.
bool isIntactPng(std::string_view bytes);

} // namespace engine
