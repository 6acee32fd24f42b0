#include "platform/engine/render/image.h"

#include "platform/engine/files/files.h"
#include "platform/engine/render/image_header.h"
#include "platform/engine/render/warn_once.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace engine {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The codecs keep process-wide state.
std::mutex codecMutex;

/// Left to choose, the library might take the bytes for a format whose size nobody has checked.
SDL_Surface* decodeAs(Image::Format format, SDL_RWops* source) {
    switch (format) {
    case Image::Format::Png:
        return IMG_LoadPNG_RW(source);
    case Image::Format::Jpeg:
        return IMG_LoadJPG_RW(source);
    case Image::Format::Webp:
        return IMG_LoadWEBP_RW(source);
    case Image::Format::Tiff:
        return IMG_LoadTIF_RW(source);
    case Image::Format::Gif:
        return IMG_LoadGIF_RW(source);
    case Image::Format::Bmp:
        return IMG_LoadBMP_RW(source);
    case Image::Format::Unknown:
        break;
    }
    return nullptr;
}

Surface decodeSurface(std::string_view bytes) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    const std::lock_guard lock(codecMutex);
    return {source ? decodeAs(Image::detectFormat(bytes), source.get()) : nullptr, SDL_FreeSurface};
}

std::optional<std::string> encodePng(SDL_Surface& surface) {
    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    const std::lock_guard lock(codecMutex);
    if (IMG_SavePNG_RW(&surface, &sink, 0) != 0)
        return std::nullopt;
    return bytes;
}

} // namespace

Image Image::blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * channels)};
}

Image::Format Image::detectFormat(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1A\n"))
        return Format::Png;
    if (bytes.starts_with("\xFF\xD8"))
        return Format::Jpeg;
    if (bytes.starts_with("RIFF") && bytes.size() >= 12 && bytes.substr(8, 4) == "WEBP")
        return Format::Webp;
    if (bytes.starts_with("II*\0"sv) || bytes.starts_with("MM\0*"sv))
        return Format::Tiff;
    if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a"))
        return Format::Gif;
    return bytes.starts_with("BM") ? Format::Bmp : Format::Unknown;
}

std::optional<Image> Image::decode(std::string_view bytes) {
    if (!claimedSize(bytes) || !looksWhole(bytes))
        return std::nullopt;
    Surface surface = decodeSurface(bytes);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    Image image = blank(surface->w, surface->h);
    const auto* rows = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < image.height; ++y)
        std::copy_n(rows + y * surface->pitch, image.width * channels, image.at(0, y));
    return image;
}

std::optional<Image> Image::load(std::string_view path) {
    const auto bytes = files::read(path);
    auto image = bytes ? decode(*bytes) : std::nullopt;
    if (!image)
        warnOnce("The picture " + std::string(path) + (bytes ? " is damaged" : " is missing"));
    return image;
}

bool Image::savePng(const std::string& fullPath) const {
    if (empty())
        return false;
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width,
                                                             height, channels * 8, width * channels,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    const auto bytes = surface ? encodePng(*surface) : std::nullopt;
    return bytes && files::write(fullPath, *bytes);
}

} // namespace engine
