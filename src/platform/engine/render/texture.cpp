#include "platform/engine/render/texture.h"

#include "platform/engine/core/clock.h"
#include "platform/engine/core/frames.h"
#include "platform/engine/core/log.h"
#include "platform/engine/core/shutdown.h"
#include "platform/engine/files/files.h"
#include "platform/engine/render/gl.h"
#include "platform/engine/render/image_header.h"
#include "platform/engine/render/picture_sheet.h"
#include "platform/engine/render/pixels.h"
#include "platform/engine/render/resampled_copies.h"
#include "platform/engine/system/memory.h"

#include <GLES2/gl2ext.h>

#include <future>
#include <map>
#include <optional>
#include <span>

namespace engine {
namespace {

/// Beyond this level the frames of an atlas run into each other.
constexpr int lastUsefulLevel = 2;
/// Up to this many window pixels to one of the picture's, the finest mipmap level adds next to nothing.
constexpr float halvedUpTo = 0.42f;
/// Above that, a picture is uploaded at the size it shows, rounded up to this fraction of its own.
constexpr float scaleStep = 1.0f / 8;
/// From this many on, the shader's bias has it read the finest level alone.
constexpr float finestAloneFrom = 0.66f;
/// The build puts a twin of half the size beside each large picture.
constexpr const char* halfSuffix = ".half";
/// What a PNG file's size is read from: its signature and its first chunk.
constexpr size_t pngHeaderSize = 33;
/// In pixels: a smaller picture is uploaded whole, and so never twice.
constexpr int worthReducing = 100'000;
/// What a transparent texture is written from at a time.
constexpr size_t transparentBandBytes = 64 * 1024;
/// In pixels: about half a frame's time.
constexpr int quickToDecode = 1 << 19;
/// A larger picture that has not shown for so many purges leaves OpenGL too: it takes longer to decode
/// again, and a screen that comes back soon should find it.
constexpr int purgesBeforeLargeLeaves = 3;

/// Shown up to this much larger than its pixels, a picture that grows, bounces or pulses looks the same: it
/// gains detail only once it has kept a size for `steadySeconds`, not at each step of a zoom, at the top of
/// a bounce or with each beat of a pulse.
constexpr float softWhileMovingUpTo = 1.25f;
constexpr double steadySeconds = 0.25;
/// Sizes closer than this, relatively, are the same.
constexpr float sameSize = 0.005f;

/// Counts the frames, so that a picture can tell whether it keeps a size.
std::uint64_t frameNumber = 1;

struct Cached {
    Ptr<Texture> texture;
    files::Edition edition;
};

std::map<std::string, Cached>& cache() {
    static auto* textures = new std::map<std::string, Cached>;
    return *textures;
}

std::uint64_t nextRevision() {
    static std::uint64_t last = 0;
    return ++last;
}

/// A premultiplied picture and, if wanted, all its mipmaps.
std::vector<Image> levelsOf(Image image, bool mipmapped) {
    std::vector<Image> levels;
    levels.push_back(std::move(image));
    while (mipmapped && std::max(levels.back().width, levels.back().height) > 1)
        levels.push_back(pixels::halved(levels.back()));
    return levels;
}

/// Makes the bound texture's levels, as `levelsOf` would, transparent throughout. They are written a band at
/// a time from one small transparent band, since a whole transparent picture would first have to be made.
void uploadTransparent(int width, int height, bool mipmapped) {
    static std::vector<std::uint8_t> band;
    for (GLint level = 0;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        const size_t rowBytes = static_cast<size_t>(width) * Image::channels;
        const int rows = static_cast<int>(std::max<size_t>(transparentBandBytes / rowBytes, 1));
        band.resize(std::max(band.size(), rowBytes * static_cast<size_t>(rows)));
        for (int row = 0; row < height; row += rows) {
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, row, width, std::min(rows, height - row), GL_RGBA,
                            GL_UNSIGNED_BYTE, band.data());
        }
        if (!mipmapped || std::max(width, height) == 1)
            return;
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
}

std::optional<Image> loadPremultiplied(const std::string& path, int width, int height) {
    auto image = Image::load(path);
    if (!image || image->width != width || image->height != height)
        return std::nullopt;
    pixels::premultiply(*image);
    return image;
}

/// Premultiplied, and in the player's folder for the next start when `kept`: read from there when it was
/// kept at that size since the file was last written.
template <class Decode>
std::optional<Image> copied(const std::string& source, int width, int height, bool kept, Decode decode) {
    if (kept) {
        if (auto copy = resampled_copies::find(source, width, height))
            return copy;
    }
    std::optional<Image> image = decode();
    if (image && kept)
        resampled_copies::keep(source, *image);
    return image;
}

/// Between a half and the whole size, which takes a decoding and then a resampling that costs as much again.
/// Each row is resampled as it is decoded, so that the picture is never whole in memory.
std::optional<Image> resampledPicture(const std::string& path, int width, int height, int resampledWidth,
                                      int resampledHeight) {
    pixels::RowResampler resampler(height, resampledWidth, resampledHeight);
    const bool read = Image::loadRows(path, width, height, [&](Image& row) {
        pixels::premultiply(row);
        resampler.add(row);
    });
    return read ? std::optional(resampler.take()) : std::nullopt;
}

/// The first level, premultiplied, at the size that the scale calls for. A resampled one is kept for the next
/// start, and so is any other when `kept`. For any thread.
Image decodeFirstLevel(const std::string& path, int width, int height, float scale, bool kept) {
    const bool halved = scale <= 0.5f;
    if (const std::string twin = path + halfSuffix; halved && files::exists(twin)) {
        if (auto half = copied(twin, width / 2, height / 2, kept,
                               [&] { return loadPremultiplied(twin, width / 2, height / 2); }))
            return std::move(*half);
    }
    if (!halved && scale < 1) {
        const auto scaled = [scale](int length) {
            return std::max(1, static_cast<int>(std::lround(length * scale)));
        };
        const int resampledWidth = scaled(width), resampledHeight = scaled(height);
        auto resampled = copied(path, resampledWidth, resampledHeight, true, [&] {
            return resampledPicture(path, width, height, resampledWidth, resampledHeight);
        });
        return resampled ? std::move(*resampled) : Image::blank(resampledWidth, resampledHeight);
    }
    const int levelWidth = halved ? std::max(width / 2, 1) : width;
    const int levelHeight = halved ? std::max(height / 2, 1) : height;
    auto level = copied(path, levelWidth, levelHeight, kept, [&]() -> std::optional<Image> {
        auto loaded = loadPremultiplied(path, width, height);
        if (loaded && halved)
            return pixels::halved(*loaded);
        return loaded;
    });
    return level ? std::move(*level) : Image::blank(levelWidth, levelHeight);
}

void setSampling(bool mipmapped, int lastLevel) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (mipmapped && gl::supports("GL_APPLE_texture_max_level"))
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, lastLevel);
}

} // namespace

/// The mipmap levels to upload, none for transparent ones, and which parts of the first are opaque if that is
/// known yet.
struct Texture::Levels {
    std::vector<Image> images;
    std::optional<pixels::OpaqueBlocks> opaqueBlocks;
};

struct Texture::Decoding {
    float scale;
    std::future<Levels> levels;
};

Texture::Texture(int pixelWidth, int pixelHeight, float pixelsPerUnit, bool mipmapped)
    : width_(std::max(pixelWidth, 1)), height_(std::max(pixelHeight, 1)), pixelsPerUnit_(pixelsPerUnit),
      mipmapped_(mipmapped), revision_(nextRevision()) {}

Texture::Texture(Image image, float pixelsPerUnit) : Texture(image.width, image.height, pixelsPerUnit, true) {
    if (image.empty())
        return;
    pixels::premultiply(image);
    patches_.push_back({0, 0, std::move(image)});
}

Texture::~Texture() {
    unload();
}

Texture* Texture::load(std::string_view path) {
    return load(path, Check::whole);
}

Texture* Texture::load(std::string_view path, Check check) {
    const std::string fullPath = files::resolve(path);
    const files::Edition edition = files::editionOf(fullPath);
    if (const auto known = cache().find(fullPath); known != cache().end()) {
        if (known->second.edition == edition)
            return known->second.texture;
        known->second.texture->keepForFrame();
        cache().erase(known);
    }
    const Ptr<Texture> texture = read(path, check);
    if (texture) {
        texture->path_ = fullPath;
        cache().emplace(fullPath, Cached{texture, edition});
    }
    return texture;
}

Ptr<Texture> Texture::read(std::string_view path, Check check) {
    if (!files::isShipped(path))
        return readFromOutside(path);
    // A shipped file will still be there when it is first drawn, so checking it is enough for now.
    const bool whole = check == Check::whole;
    const auto bytes = whole ? files::read(path) : files::readStart(path, pngHeaderSize);
    if (bytes && (whole ? isIntactPng(*bytes) : Image::detectFormat(*bytes) == Image::Format::Png)) {
        if (const auto size = claimedSize(*bytes)) {
            auto texture = make<Texture>(size->width, size->height, shippedPixelsPerUnit, true);
            texture->restorable_ = true;
            texture->opaque_ = claimsOpaque(*bytes);
            return texture;
        }
    }
    auto image = Image::load(path);
    return image ? make<Texture>(std::move(*image), shippedPixelsPerUnit) : nullptr;
}

Ptr<Texture> Texture::readFromOutside(std::string_view path) {
    // Such a file may be written again before it is drawn: the bytes read now are the picture.
    auto bytes = files::read(path);
    const auto size = bytes && looksWhole(*bytes) ? claimedSize(*bytes) : std::nullopt;
    if (!size) {
        auto image = Image::load(path);
        return image ? make<Texture>(std::move(*image)) : nullptr;
    }
    auto texture = make<Texture>(size->width, size->height, 1, true);
    texture->opaque_ = claimsOpaque(*bytes);
    auto levels = std::async([bytes = std::move(*bytes), size = *size, path = std::string(path)] {
        auto image = Image::decode(bytes);
        Levels levels;
        if (image && image->width == size.width && image->height == size.height) {
            pixels::premultiply(*image);
            levels.images = levelsOf(std::move(*image), true);
        } else {
            // Read again to be warned of, once, as any damaged file is.
            Image::load(path);
            levels.images = levelsOf(Image::blank(size.width, size.height), true);
        }
        levels.opaqueBlocks.emplace(levels.images.front());
        return levels;
    });
    texture->decoding_ = std::make_unique<Decoding>(Decoding{1, std::move(levels)});
    // The decoding thread is waited for at shutdown, as a prefetched picture's is, even if the picture is
    // still held then.
    atShutdown([held = Weak<Texture>(texture)] {
        if (held)
            held->decoding_.reset();
    });
    return texture;
}

void Texture::prefetch(std::string_view path, float least, float most) {
    // Only its header is read here. Whether the rest is whole, the decoding that starts at once finds out,
    // and it warns of a damaged file as any other would.
    if (const Ptr<Texture> texture = load(path, Check::header)) {
        texture->noteShown(least, most);
        texture->keptForNextStart_ = true;
        texture->prepare();
        atShutdown([held = Weak<Texture>(texture)] {
            if (held)
                held->decoding_.reset();
        });
    }
}

void Texture::purgeUnused() {
    picture_sheet::purgeUnused();
    std::erase_if(cache(), [](const auto& entry) { return entry.second.texture->referenceCount() == 1; });
    for (const auto& [path, cached] : cache()) {
        Texture& texture = *cached.texture;
        texture.unshownPurges_ =
            std::exchange(texture.shownSincePurge_, false) ? 0 : texture.unshownPurges_ + 1;
        const bool quick = texture.width_ * texture.height_ <= quickToDecode;
        if (texture.restorable_ && texture.unshownPurges_ >= (quick ? 1 : purgesBeforeLargeLeaves))
            texture.unload();
    }
    memory::giveBackFreed();
}

Texture& Texture::plain() {
    static auto& texture = *new Ptr<Texture>;
    if (!texture || texture->lost())
        texture = make<Texture>(Image{1, 1, {255, 255, 255, 255}});
    return *texture;
}

void Texture::write(const Rect& area, const Image& image) {
    const auto toPixels = [this](float units) {
        return static_cast<int>(std::lround(units * pixelsPerUnit_));
    };
    const int x = toPixels(area.x), y = toPixels(area.y);
    const int width = toPixels(area.width), height = toPixels(area.height);
    if (image.empty() || width <= 0 || height <= 0)
        return;
    if (x < 0 || y < 0 || width > width_ - x || height > height_ - y) {
        log::warning("A picture does not fit where it is to be written in the texture {}", path_);
        return;
    }

    restorable_ = false;
    opaqueBlocks_ = {};
    Image premultiplied = image;
    pixels::premultiply(premultiplied);
    std::erase_if(patches_, [&](const Patch& old) {
        return old.x == x && old.y == y && old.image.width <= width && old.image.height <= height;
    });
    patches_.push_back({x, y, pixels::resampled(std::move(premultiplied), width, height)});
    revision_ = nextRevision();
}

bool Texture::lost() const {
    return handle_ != 0 && context_ != gl::contextNumber() && path_.empty();
}

void Texture::beginFrame() {
    ++frameNumber;
}

void Texture::noteShown(float least, float most) {
    shownSincePurge_ = true;
    leastShown_ = std::min(leastShown_, least);
    if (notedInFrame_ != frameNumber) {
        settle();
        notedInFrame_ = frameNumber;
        mostInFrame_ = 0;
    }
    mostInFrame_ = std::max(mostInFrame_, most);
    if (most <= mostShown_)
        return;
    if (const float sharp = sharpUpTo(); most <= sharp || most > sharp * softWhileMovingUpTo)
        mostShown_ = most;
    else
        wantFrameIn(steadySeconds);
}

void Texture::settle() {
    const double now = clock::seconds();
    if (std::abs(mostInFrame_ - steadySize_) > sameSize * steadySize_) {
        steadySize_ = mostInFrame_;
        steadySince_ = now;
    } else if (now - steadySince_ >= steadySeconds) {
        mostShown_ = std::max(mostShown_, mostInFrame_);
    }
}

Texture::Detail Texture::neededDetail() const {
    if (!restorable_ || width_ * height_ < worthReducing)
        return {.mipmapped = mipmapped_};
    const bool halved = mostShown_ <= halvedUpTo * pixelsPerUnit_ && std::min(width_, height_) > 1;
    constexpr float slack = 1e-3f;
    const float shown = std::ceil(mostShown_ / pixelsPerUnit_ / scaleStep - slack) * scaleStep;
    const float scale = halved ? 0.5f : std::clamp(shown, 0.5f, 1.0f);
    return {scale, mipmapped_ && leastShown_ < finestAloneFrom * pixelsPerUnit_ * scale};
}

float Texture::sharpUpTo() const {
    // Pixels that OpenGL does not have yet are decoded at whatever size comes first.
    if (context_ != gl::contextNumber() || detail_.scale >= 1)
        return 0;
    return detail_.scale * pixelsPerUnit_;
}

bool Texture::uploaded() const {
    return context_ == gl::contextNumber() && detail_ == neededDetail();
}

void Texture::prepare() {
    if (uploaded() || path_.empty() || startsWithWholePicture())
        return;
    if (const Detail needed = neededDetail(); !decoding_ || decoding_->scale != needed.scale) {
        // Which parts are opaque is found there too, so that uploading it does no more than copy it.
        const bool kept = std::exchange(keptForNextStart_, false);
        auto levels = std::async([=, path = path_, width = width_, height = height_] {
            Levels levels{
                levelsOf(decodeFirstLevel(path, width, height, needed.scale, kept), needed.mipmapped)};
            levels.opaqueBlocks.emplace(levels.images.front());
            return levels;
        });
        decoding_ = std::make_unique<Decoding>(Decoding{needed.scale, std::move(levels)});
    }
}

void Texture::bind() {
    if (uploaded())
        glBindTexture(GL_TEXTURE_2D, handle_);
    else
        upload();
    for (Patch& patch : std::exchange(patches_, {}))
        upload(std::move(patch));
}

bool Texture::blendsLevelsAt(float leastShown) const {
    return detail_.mipmapped && leastShown < finestAloneFrom * pixelsPerUnit_ * detail_.scale;
}

bool Texture::hidesUnder(const Rect& area, Size shown, float leastShown) const {
    const auto width = static_cast<float>(opaqueBlocks_.width()),
               height = static_cast<float>(opaqueBlocks_.height());
    // The levels below the first are averages over ever more of it, read only where a part is shown smaller
    // than the first level has it; the first is read a pixel around each place.
    const bool firstAlone = shown.width >= area.width * width && shown.height >= area.height * height;
    // A texture about to be uploaded again at another size is not known by its old pixels.
    if (!uploaded() || (!firstAlone && blendsLevelsAt(leastShown)))
        return false;
    return opaqueBlocks_.within(static_cast<int>(std::floor(area.x * width)) - 1,
                                static_cast<int>(std::floor(area.y * height)) - 1,
                                static_cast<int>(std::ceil(area.maxX() * width)) + 1,
                                static_cast<int>(std::ceil(area.maxY() * height)) + 1);
}

void Texture::sampleAt(float leastShown) {
    if (!detail_.mipmapped)
        return;
    const bool blends = blendsLevelsAt(leastShown);
    if (std::exchange(blendsLevels_, blends) != blends)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, blends ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

bool Texture::startsWithWholePicture() const {
    return !patches_.empty() && patches_.front().image.width == width_ &&
           patches_.front().image.height == height_;
}

Texture::Levels Texture::takeFirstLevels() {
    prepare();
    if (decoding_) {
        Levels levels = std::exchange(decoding_, {})->levels.get();
        // It came to be shown smaller while it was decoded.
        if (levels.images.size() == 1 && neededDetail().mipmapped)
            levels.images = levelsOf(std::move(levels.images.front()), true);
        return levels;
    }
    if (!startsWithWholePicture())
        return {.opaqueBlocks = pixels::OpaqueBlocks()};
    Image image = std::move(patches_.front().image);
    patches_.erase(patches_.begin());
    return {levelsOf(std::move(image), mipmapped_)};
}

void Texture::upload() {
    mipmapped_ = mipmapped_ && gl::supports("GL_OES_texture_npot");
    Levels levels = takeFirstLevels();
    // Pixels at another size look a little different: what shows them must be drawn again.
    if (context_ == gl::contextNumber() && detail_ != neededDetail()) {
        revision_ = nextRevision();
        wantFrame();
    }
    unload();
    context_ = gl::contextNumber();
    detail_ = neededDetail();
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    setSampling(detail_.mipmapped, detail_.halved() ? lastUsefulLevel - 1 : lastUsefulLevel);
    blendsLevels_ = detail_.mipmapped;

    // Pictures still to be written over it may not be opaque.
    if (!patches_.empty())
        opaqueBlocks_ = {};
    else if (levels.opaqueBlocks)
        opaqueBlocks_ = std::move(*levels.opaqueBlocks);
    else
        opaqueBlocks_ = pixels::OpaqueBlocks(levels.images.front());
    if (levels.images.empty())
        return uploadTransparent(width_, height_, detail_.mipmapped);
    GLint level = 0;
    for (const Image& image : std::span(levels.images).first(detail_.mipmapped ? levels.images.size() : 1)) {
        glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
    }
}

void Texture::unload() {
    if (std::exchange(context_, 0) == gl::contextNumber())
        glDeleteTextures(1, &handle_);
}

void Texture::upload(Patch patch) const {
    for (int level = 0;; ++level) {
        Image& image = patch.image;
        glTexSubImage2D(GL_TEXTURE_2D, level, patch.x >> level, patch.y >> level, image.width, image.height,
                        GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        if (!mipmapped_ || std::min(image.width, image.height) == 1)
            break;
        image = pixels::halved(image);
    }
}

SpriteFrame* SpriteFrame::load(std::string_view path) {
    Texture* texture = Texture::load(path);
    return texture ? create<SpriteFrame>(texture, Rect::of(texture->size())) : nullptr;
}

} // namespace engine
