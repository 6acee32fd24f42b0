#pragma once

#include "platform/engine/core/geometry.h"
#include "platform/engine/core/object.h"
#include "platform/engine/render/image.h"

#include <string_view>

namespace engine {

inline constexpr float shippedPixelsPerUnit = 2;

/// A picture that can be drawn. All its measures are in design units, from its top left corner: shipped
/// pictures have two pixels to the unit, any other file one.
///
/// Nothing reaches OpenGL until the texture is first drawn, and no copy of the pixels is kept after that.
class Texture : public Object {
public:
    /// A transparent texture to write into. Without mipmaps it suits only drawing at about its own size.
    Texture(int pixelWidth, int pixelHeight, float pixelsPerUnit, bool mipmapped);
    explicit Texture(Image image, float pixelsPerUnit = 1);
    ~Texture() override;

    /// The cached texture of a file. Null for a missing or damaged one, which is warned of once. A file that
    /// has been written since gets a new texture; whoever holds the old one keeps the old picture.
    static Texture* load(std::string_view path);
    /// Drops the cached textures that nothing else holds.
    static void purgeUnused();
    /// One white pixel, for plain fills.
    static Texture& plain();

    Size size() const { return {width_ / pixelsPerUnit_, height_ / pixelsPerUnit_}; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    /// Overwrites `area` with the picture, resampled to fit. An area that leaves the texture is warned of.
    void write(const Rect& area, const Image& image);

    /// Changes with the pixels, and is never the same for two textures.
    std::uint64_t revision() const { return revision_; }
    /// Whether its pixels went with an earlier renderer, and no file can bring them back.
    bool lost() const;
    /// For the renderer: brings the OpenGL texture up to date and binds it.
    void bind();

private:
    /// Premultiplied pixels that wait for the next `bind`.
    struct Patch {
        int x;
        int y;
        Image image;
    };

    static Ptr<Texture> read(std::string_view path);
    Image takeFirstPicture();
    void upload();
    void upload(Patch patch) const;

    int width_;
    int height_;
    float pixelsPerUnit_;
    bool mipmapped_;
    std::string path_;
    std::vector<Patch> patches_;
    std::uint64_t revision_;
    unsigned handle_ = 0;
    int context_ = 0;
};

/// A rectangle of a texture.
class SpriteFrame : public Object {
public:
    SpriteFrame(Texture* texture, Rect rect) : texture_(texture), rect_(rect) {}

    /// The whole picture of a file; null as for `Texture::load`.
    static SpriteFrame* load(std::string_view path);

    Texture* texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    Size size() const { return rect_.size(); }

private:
    Ptr<Texture> texture_;
    Rect rect_;
};

} // namespace engine
