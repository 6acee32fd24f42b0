#pragma once

#include "platform/engine/render/texture.h"

#include <map>
#include <string>

namespace engine {

/// The named frames of one packed picture, or of many loose ones.
class Atlas : public Object {
public:
    /// Reads the atlas's property list. A missing or damaged one is warned of and leaves the atlas empty.
    explicit Atlas(std::string_view plistPath);

    /// Null, silently, when the atlas has no such frame.
    SpriteFrame* frame(std::string_view name) const;

private:
    std::map<std::string, Ptr<SpriteFrame>, std::less<>> frames_;
};

} // namespace engine
