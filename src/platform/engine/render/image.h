#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A picture in memory: rows from the top, four bytes a pixel (red, green, blue, straight alpha).
/// For any thread.
struct Image {
    enum class Format { Unknown, Png, Jpeg, Webp, Tiff, Gif, Bmp };

    static constexpr int channels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// All transparent.
    static Image blank(int width, int height);
    static Format detectFormat(std::string_view bytes);
    /// None, silently, for bytes that are damaged or that claim to be a huge picture.
    static std::optional<Image> decode(std::string_view bytes);
    /// Reads a file by the search paths. A missing or damaged one is warned of once.
    static std::optional<Image> load(std::string_view path);
    /// Hands a file's rows, each as a picture one pixel high, to `take` from the top. A shipped PNG is never
    /// whole in memory meanwhile. False for a file that `load` would refuse, or one of another size, after
    /// some rows perhaps; warned of once.
    static bool loadRows(std::string_view path, int width, int height,
                         const std::function<void(Image& row)>& take);

    bool empty() const { return width <= 0 || height <= 0; }
    /// The four bytes of a pixel.
    std::uint8_t* at(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * channels]; }
    const std::uint8_t* at(int x, int y) const { return const_cast<Image*>(this)->at(x, y); }

    /// Replaces the file atomically.
    bool savePng(const std::string& fullPath) const;
};

} // namespace engine
