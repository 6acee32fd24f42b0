#pragma once

#include <string>
#include <string_view>

namespace engine {
class Atlas;
class SpriteFrame;
} // namespace engine

/// The frames of one atlas file. Each file has its own, so the names of different atlases never collide.
using AdvanceSpriteFrameCache = engine::Atlas;

/// Sprite frames by atlas and name. An atlas is read once and kept for the life of the process. One that was
/// split into parts ("cards0.plist" to "cards9.plist") is found under its whole name. Main thread only.
namespace atlas_cache {

/// Loads the atlas now, when its file exists.
void reserve(const std::string& plist);

/// Null when there is no such frame, which is warned of once unless the name is empty.
engine::SpriteFrame* getSpriteFrame(const std::string& plist, const std::string& name);
/// The same without the warning, for a frame that may well be missing.
engine::SpriteFrame* findSpriteFrame(const std::string& plist, const std::string& name);

void replace_string(std::string& text, std::string_view pattern, std::string_view replacement);

} // namespace atlas_cache
