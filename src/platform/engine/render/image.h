#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A picture in memory: rows from the top, four bytes a pixel (red, green, blue, straight alpha).
/// For any thread.
struct Image {
    enum class Format { Unknown, Png, Jpeg, Webp, Tiff, Gif, Bmp };

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    static Format detectFormat(std::string_view bytes);
    /// None, silently, for bytes that are damaged or that claim to be a huge picture.
    static std::optional<Image> decode(std::string_view bytes);
    /// Reads a file by the search paths. A missing or damaged one is warned of once.
    static std::optional<Image> load(std::string_view path);

    /// Replaces the file atomically.
    bool savePng(const std::string& fullPath) const;
};

} // namespace engine
