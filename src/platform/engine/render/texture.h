#pragma once

#include "platform/engine/core/geometry.h"
#include "platform/engine/core/object.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/pixels.h"

#include <limits>
#include <memory>
#include <string_view>

namespace engine {

inline constexpr float shippedPixelsPerUnit = 2;

/// A picture that can be drawn. All its measures are in design units, from its top left corner: shipped
/// pictures have two pixels to the unit, any other file one.
///
/// Nothing reaches OpenGL until the texture is first drawn, and no copy of the pixels is kept after that.
/// Of a shipped picture OpenGL gets only the mipmap levels that its sizes on the screen have called for, and
/// the first of them no larger than the window shows it: a little larger only while it grows or bounces
/// calls for nothing.
class Texture : public Object {
public:
    /// A transparent texture to write into. Without mipmaps it suits only drawing at about its own size.
    Texture(int pixelWidth, int pixelHeight, float pixelsPerUnit, bool mipmapped);
    explicit Texture(Image image, float pixelsPerUnit = 1);
    ~Texture() override;

    /// The cached texture of a file. Null for a missing or damaged one, which is warned of once. A file that
    /// has been written since gets a new texture; whoever holds the old one keeps the old picture.
    static Texture* load(std::string_view path);
    /// Loads a texture that is about to be drawn, probably with between so few and so many window pixels to
    /// one of its own units, and starts decoding it. What that decodes is kept in the player's folder, so
    /// that the next start, which waits for it too, reads it in place of decoding it again.
    static void prefetch(std::string_view path, float least, float most);
    /// Drops the cached textures that nothing else holds, and takes from OpenGL those of files that have not
    /// shown since the last call, or for the last few calls if they are large.
    static void purgeUnused();
    /// One white pixel, for plain fills.
    static Texture& plain();

    Size size() const { return {width_ / pixelsPerUnit_, height_ / pixelsPerUnit_}; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    /// Whether its file says it has no transparent pixel, so that it can be drawn without blending.
    bool isOpaque() const { return opaque_; }

    /// Overwrites `area` with the picture, resampled to fit. An area that leaves the texture is warned of.
    void write(const Rect& area, const Image& image);

    /// Whether the part between the texture coordinates of `area`, drawn `shown` window pixels large by a
    /// call with `leastShown` window pixels to a unit, is opaque throughout what OpenGL has of it, and so
    /// hides whatever lies under it. False until the texture has been uploaded.
    bool hidesUnder(const Rect& area, Size shown, float leastShown) const;

    /// Changes with the pixels, and is never the same for two textures.
    std::uint64_t revision() const { return revision_; }
    /// Whether its pixels went with an earlier renderer, and no file can bring them back.
    bool lost() const;

    /// For the window, before it fills the canvas of a frame.
    static void beginFrame();
    /// For the canvas: it shows, with between so few and so many window pixels to one of its own units.
    void noteShown(float least, float most);
    /// Has it start with its mipmaps: for a picture too large to decode again when they come to be needed.
    void expectShrinking() { leastShown_ = 0; }
    /// For the renderer: starts decoding on a thread of its own, if the next `bind` needs the file.
    void prepare();
    /// For the renderer: brings the OpenGL texture up to date and binds it.
    void bind();
    /// For the renderer, after `bind`: shown no smaller than `leastShown` window pixels to a unit, its
    /// pixels come from the finest level alone, which costs a software renderer less to read than a blend of
    /// levels and looks the same there; shown smaller, they come from its mipmaps.
    void sampleAt(float leastShown);
    /// Whether a call that shows it no smaller than `leastShown` window pixels to a unit reads a blend of its
    /// levels.
    bool blendsLevelsAt(float leastShown) const;

    /// A software renderer may measure a turned picture along its diagonal, which reads it this much
    /// smaller: the canvas counts a turned polygon's pixels to a unit so much fewer.
    static constexpr float turnedMargin = 1.415f;

private:
    /// How much of a shipped picture is read before its texture is made.
    enum class Check { whole, header };

    /// Premultiplied pixels that wait for the next `bind`.
    struct Patch {
        int x;
        int y;
        Image image;
    };

    /// Which levels OpenGL has.
    struct Detail {
        /// Of the picture's size, at which it starts: from a half to the whole.
        float scale = 1;
        bool mipmapped = false;

        bool halved() const { return scale <= 0.5f; }
        bool operator==(const Detail&) const = default;
    };
    struct Decoding;
    struct Levels;

    static Texture* load(std::string_view path, Check check);
    static Ptr<Texture> read(std::string_view path, Check check);
    /// A picture that is not one of the shipped files, such as a download, decoded on a thread of its own.
    static Ptr<Texture> readFromOutside(std::string_view path);
    Detail neededDetail() const;
    /// The most window pixels to one of its units that the uploaded pixels show sharp.
    float sharpUpTo() const;
    /// Takes the size of the last frame in which it showed, once it has kept it a while.
    void settle();
    bool uploaded() const;
    bool startsWithWholePicture() const;
    Levels takeFirstLevels();
    void upload();
    void unload();
    void upload(Patch patch) const;

    int width_;
    int height_;
    float pixelsPerUnit_;
    bool mipmapped_;
    /// Whether the file has all its pixels.
    bool restorable_ = false;
    /// Whether the next decoding is kept for the next start: a prefetched picture's first one is.
    bool keptForNextStart_ = false;
    bool opaque_ = false;
    bool shownSincePurge_ = false;
    /// Whether OpenGL blends its mipmap levels now.
    bool blendsLevels_ = false;
    /// Of the first level that OpenGL has.
    pixels::OpaqueBlocks opaqueBlocks_;
    int unshownPurges_ = 0;
    float leastShown_ = std::numeric_limits<float>::max();
    float mostShown_ = 0;
    /// The most that it shows at in the frame being drawn, or in the last one in which it showed.
    float mostInFrame_ = 0;
    std::uint64_t notedInFrame_ = 0;
    /// The size of the frames in which it has shown at about one size, and when the first of them came.
    float steadySize_ = 0;
    double steadySince_ = 0;
    Detail detail_;
    std::string path_;
    std::unique_ptr<Decoding> decoding_;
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
