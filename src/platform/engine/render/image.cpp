/*
 * Turns picture files into RGBA pixels, whole or row by row, and writes such pixels as PNG. Bytes
 * must pass `claimedSize` and `looksWhole` before a codec sees them, so an oversized claim is
 * refused before room is made for it. PNGs go to libpng without a lock, while the other formats go
 * through SDL_image, one at a time. `loadRows` streams plain PNGs and falls back on `decode` for
 * the rest.
 */
#include "platform/engine/render/image.h"

#include "platform/engine/files/files.h"
#include "platform/engine/render/image_header.h"
#include "platform/engine/render/warn_once.h"
#include "platform/engine/system/lazy_library.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <memory>
#include <mutex>

namespace engine {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr const char* codecs = "libSDL2_image-2.0.so.0";
KAVREL5_LAZY(codecs, IMG_LoadBMP_RW);
KAVREL5_LAZY(codecs, IMG_LoadGIF_RW);
KAVREL5_LAZY(codecs, IMG_LoadJPG_RW);
KAVREL5_LAZY(codecs, IMG_LoadTIF_RW);
KAVREL5_LAZY(codecs, IMG_LoadWEBP_RW);

/// The codecs keep process-wide state.
std::mutex codecMutex;

/// Left to choose, the library might take the bytes for a format whose size nobody has checked.
SDL_Surface* decodeAs(Image::Format format, SDL_RWops* source) {
    switch (format) {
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
    // `decode` sends PNGs elsewhere, and an unknown format has no claimed size, so neither gets
    // this far.
    case Image::Format::Png:
    case Image::Format::Unknown:
        break;
    }
    return nullptr;
}

// The stream reads `bytes` in place, so they must outlive the call. The codec leaves the stream
// open, and `source` closes it after the lock is released.
Surface decodeSurface(std::string_view bytes) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    const std::lock_guard lock(codecMutex);
    return {source ? decodeAs(Image::detectFormat(bytes), source.get()) : nullptr, SDL_FreeSurface};
}

/// All shipped pictures are PNGs. They go straight into the image, and on any number of threads at once.
std::optional<Image> decodePng(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return std::nullopt;
    // Format and flags belong between the two calls: libpng has read the header by now and
    // converts to this layout in the second. The flag has 16-bit files without gamma information
    // taken as sRGB rather than linear.
    png.format = PNG_FORMAT_RGBA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Image image = Image::blank(static_cast<int>(png.width), static_cast<int>(png.height));
    // A row stride of 0 means rows packed tightly, as `Image` keeps them. The call frees libpng's
    // state whether it succeeds or not.
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr))
        return std::nullopt;
    return image;
}

/// The bytes that libpng has still to read.
void readFromMemory(png_structp png, png_bytep target, size_t length) {
    // The view lives in `PngReader` and shrinks with each read. `png_error` does not return, so
    // the copy below runs only when enough bytes are left.
    auto* rest = static_cast<std::string_view*>(png_get_io_ptr(png));
    if (rest->size() < length)
        png_error(png, "cut short");
    std::memcpy(target, rest->data(), length);
    rest->remove_prefix(length);
}

// libpng requires that an error handler never returns. This one lands at the `setjmp` in
// `streamPng`, which then gives false.
void failReading(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// Owns libpng's reading state. The order of the fields matters, since `info` is made from `png`;
// if either fails, `info` is null, so one test covers both. Copying is barred because libpng holds
// the address of `rest` and the destructor frees both structs.
struct PngReader {
    std::string_view rest;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failReading, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;

    explicit PngReader(std::string_view bytes) : rest(bytes) {}
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }
};

/// A row at a time, for the kinds of PNG that need no conversion of colour but an opaque alpha: eight bits to
/// a channel, with or without alpha, not interlaced, without a gamma or colour profile. None for any other,
/// which `decodePng` reads whole.
std::optional<bool> streamPng(std::string_view bytes, int height, Image& row,
                              const std::function<void(Image&)>& take) {
    PngReader reader{bytes};
    if (!reader.info)
        return std::nullopt;
    png_set_read_fn(reader.png, &reader.rest, readFromMemory);
    // Nothing with a destructor may begin after this: a damaged file leaves by a long jump.
    if (setjmp(png_jmpbuf(reader.png)))
        return false;
    png_read_info(reader.png, reader.info);
    const int type = png_get_color_type(reader.png, reader.info);
    const bool plain =
        png_get_bit_depth(reader.png, reader.info) == 8 &&
        png_get_interlace_type(reader.png, reader.info) == PNG_INTERLACE_NONE &&
        (type == PNG_COLOR_TYPE_RGBA || type == PNG_COLOR_TYPE_RGB) &&
        !png_get_valid(reader.png, reader.info,
                       PNG_INFO_gAMA | PNG_INFO_cHRM | PNG_INFO_iCCP | PNG_INFO_sRGB | PNG_INFO_tRNS);
    // The row must match the file's width, because libpng writes straight into its buffer. None is
    // returned only up to here, before any row was handed out, so the caller can still start again
    // with `decode`.
    if (!plain || png_get_image_width(reader.png, reader.info) != static_cast<png_uint_32>(row.width) ||
        png_get_image_height(reader.png, reader.info) != static_cast<png_uint_32>(height))
        return std::nullopt;
    // The filler makes three bytes a pixel into four, which is what `row` has room for. It must be
    // requested before the info is updated.
    if (type == PNG_COLOR_TYPE_RGB)
        png_set_filler(reader.png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(reader.png, reader.info);
    for (int y = 0; y < height; ++y) {
        png_read_row(reader.png, row.pixels.data(), nullptr);
        take(row);
    }
    // Reads on to the end of the file. Damage found here still gives false, though `take` has had
    // every row by then.
    png_read_end(reader.png, nullptr);
    return true;
}

std::optional<std::string> encodePng(const Image& image) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.width),
                  .height = static_cast<png_uint_32>(image.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the compressed size. Writing replaces it with the true size, to which the
    // string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr))
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}

void warnUnreadable(std::string_view path, bool found) {
    warnOnce("The picture " + std::string(path) + (found ? " is damaged" : " is missing"));
}

} // namespace

Image Image::blank(int width, int height) {
    // The cast comes first so that the whole product is worked out in `size_t`: 32768 by 32768
    // pixels take 4294967296 bytes, more than an int holds.
    return {width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * channels)};
}

Image::Format Image::detectFormat(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1A\n"))
        return Format::Png;
    if (bytes.starts_with("\xFF\xD8"))
        return Format::Jpeg;
    // Other kinds of file are RIFF too, so the name at byte 8 decides. The size is tested first
    // because `substr` throws when it starts past the end.
    if (bytes.starts_with("RIFF") && bytes.size() >= 12 && bytes.substr(8, 4) == "WEBP")
        return Format::Webp;
    // The suffix keeps the zero byte in the literal; without it the text would end there, and "MM"
    // alone would match.
    if (bytes.starts_with("II*\0"sv) || bytes.starts_with("MM\0*"sv))
        return Format::Tiff;
    if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a"))
        return Format::Gif;
    return bytes.starts_with("BM") ? Format::Bmp : Format::Unknown;
}

std::optional<Image> Image::decode(std::string_view bytes) {
    if (!claimedSize(bytes) || !looksWhole(bytes))
        return std::nullopt;
    if (detectFormat(bytes) == Format::Png)
        return decodePng(bytes);
    Surface surface = decodeSurface(bytes);
    // The conversion runs before `reset` frees the old surface. If it fails, the surface becomes
    // null and is caught below. RGBA32 means bytes in the order red, green, blue, alpha on any
    // machine.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    Image image = blank(surface->w, surface->h);
    const auto* rows = static_cast<const std::uint8_t*>(surface->pixels);
    // Copied row by row because a surface may pad its rows, making `pitch` larger than four times
    // the width.
    for (int y = 0; y < image.height; ++y)
        std::copy_n(rows + y * surface->pitch, image.width * channels, image.at(0, y));
    return image;
}

std::optional<Image> Image::load(std::string_view path) {
    const auto bytes = files::read(path);
    auto image = bytes ? decode(*bytes) : std::nullopt;
    if (!image)
        warnUnreadable(path, bytes.has_value());
    return image;
}

bool Image::loadRows(std::string_view path, int width, int height, const std::function<void(Image&)>& take) {
    const auto bytes = files::read(path);
    const auto size = bytes ? claimedSize(*bytes) : std::nullopt;
    // None while nothing has settled the matter, false for a damaged file, true once all rows are
    // handed over. Only none leads on to the whole decoding, so a stream that broke off is not
    // started again from the top.
    std::optional<bool> read;
    if (size && size->width == width && size->height == height && looksWhole(*bytes)) {
        // One buffer serves all rows. `take` may alter its bytes but must not keep a reference to
        // it or change its size, since the next row is written into the same place.
        Image row = blank(width, 1);
        if (detectFormat(*bytes) == Format::Png)
            read = streamPng(*bytes, height, row, take);
        if (!read) {
            const auto whole = decode(*bytes);
            // When `decode` gave nothing this becomes false, and the loop ends before it touches
            // `whole`.
            read = whole && whole->width == width && whole->height == height;
            for (int y = 0; *read && y < height; ++y) {
                std::copy_n(whole->at(0, y), row.pixels.size(), row.pixels.begin());
                take(row);
            }
        }
    }
    // A picture of another size than asked for also ends here and is reported as damaged.
    if (!read.value_or(false))
        warnUnreadable(path, bytes.has_value());
    return read.value_or(false);
}

bool Image::savePng(const std::string& fullPath) const {
    // An empty image is refused before the encoder, and no file is written.
    const auto bytes = empty() ? std::nullopt : encodePng(*this);
    return bytes && files::write(fullPath, *bytes);
}

} // namespace engine
