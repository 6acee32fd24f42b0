#pragma once

#include "platform/engine/core/transform.h"
#include "platform/engine/render/blend.h"
#include "platform/engine/render/texture.h"

#include <map>

namespace engine {

/// What the file of a `Skeleton` says.
struct SkeletonData {
    enum class Curve { Even, Smooth, Step };
    struct Key {
        float time;
        float value;
        /// Of the way to the next key.
        Curve curve;
    };
    /// One number over time: a single key when it stays the same.
    struct Track {
        std::vector<Key> keys;

        float at(float time) const;
    };
    struct Bone {
        std::optional<size_t> parent;
        Track x, y, rotation, scaleX, scaleY;

        Transform toParentAt(float time) const;
    };
    struct Slot {
        size_t bone;
        Blend blend;
        Track red, green, blue, opacity;
        /// By the time from which each shows; null for none.
        std::map<float, Ptr<SpriteFrame>> pictures;

        SpriteFrame* pictureAt(float time) const;
    };
    /// Every bone and slot, keyed or not.
    struct Animation {
        std::vector<Bone> bones;
        std::vector<Slot> slots;
        float duration = 0;
    };

    /// Empty, after a warning, when the file is missing or damaged.
    static SkeletonData load(std::string_view jsonPath, std::string_view atlasPath);

    Animation rest;
    std::map<std::string, Animation, std::less<>> animations;
};

} // namespace engine
