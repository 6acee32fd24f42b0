#pragma once

#include "platform/engine/render/blend.h"
#include "platform/engine/render/texture.h"

#include <array>

namespace engine {

/// What the property list of a `ParticleEffect` says.
struct ParticleRecipe {
    struct Range {
        float low = 0;
        float high = 0;

        float pick() const;
    };
    /// Red, green, blue and alpha, from 0 to 1.
    using Tint = std::array<float, 4>;

    /// After a warning, a recipe of no particles.
    static ParticleRecipe load(std::string_view plistPath);

    Ptr<SpriteFrame> picture;
    Blend blend = Blend::Premultiplied;
    size_t count = 0;
    float duration = 0;
    float rate = 0;
    Vec2 gravity;
    float drag = 0;
    Tint startColor{};
    Tint endColor{};
    float fadeIn = 0;
    float fadeOut = 0;
    Range life, x, y, angle, speed, startSize, rotation, spin;
    /// Without it a particle keeps its size.
    std::optional<Range> endSize;
};

} // namespace engine
