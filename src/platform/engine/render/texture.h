#pragma once

#include "platform/engine/core/geometry.h"
#include "platform/engine/core/object.h"

#include <string_view>

namespace engine {

struct Image;

/// A picture that can be drawn. All its measures are in design units, from its top left corner: shipped
/// pictures have two pixels to the unit, any other file one.
class Texture : public Object {
public:
    /// The cached texture of a file. Null for a missing or damaged one, which is warned of once.
    static Texture* load(std::string_view path);
    /// Drops the cached textures that nothing else holds.
    static void purgeUnused();

    Size size() const;
    float pixelsPerUnit() const;

    /// Overwrites `area` with the picture, resampled to fit.
    void write(const Rect& area, const Image& image);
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
