#pragma once

#include "platform/engine/render/image.h"

/// Arithmetic on whole pictures. Filtering is right only for premultiplied ones.
namespace engine::pixels {

void premultiply(Image& image);
void unpremultiply(Image& image);
void flipRows(Image& image);

/// The next mipmap level.
Image halved(const Image& image);
Image resampled(Image image, int width, int height);

} // namespace engine::pixels
