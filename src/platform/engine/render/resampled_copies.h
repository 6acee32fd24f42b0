#pragma once

#include "platform/engine/render/image.h"

#include <cstdint>
#include <optional>
#include <string>

/// Pictures that were decoded and resampled to the size that the window needed, or decoded for the start to
/// show, kept in the player's folder so that the next start reads them in place of doing the work again. One
/// size of each picture is kept, and the oldest go when they take more room than `largestFolder`. For any
/// thread.
namespace engine::resampled_copies {

inline constexpr std::uintmax_t largestFolder = 32 << 20;

/// The folder in the player's own files. Ends with a slash.
std::string folder();

/// The premultiplied copy of the picture of file `source` at that size, if one was kept since the file was
/// last written.
std::optional<Image> find(const std::string& source, int width, int height);
/// Keeps the premultiplied `copy` of the picture of file `source`, in place of any other size of it.
void keep(const std::string& source, const Image& copy);

} // namespace engine::resampled_copies
