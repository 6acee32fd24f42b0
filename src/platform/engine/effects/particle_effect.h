#pragma once

#include "platform/engine/scene/node.h"

namespace engine {

struct ParticleRecipe;

/// Small pictures thrown from the node's origin, from the moment it enters the scene. Its property list has:
///
///     texture             a picture file; or `atlas` and `frame`
///     additive            true to add light
///     count               the most particles alive at once
///     duration            seconds of emitting: 0 for one burst of `count`, below 0 for ever
///     rate                particles a second; by default as many as keep `count` alive
///     gravityX, gravityY  units a second squared
///     drag                how quickly speed dies away, per second
///     startColor, endColor  "red green blue alpha", 0 to 255; white, and no change, by default
///     fadeIn, fadeOut     the fractions of its life in which a particle appears and disappears
///
/// and these, each a number or a range "low high" from which every particle draws its own:
///
///     life (seconds), x, y, angle (degrees clockwise from up), speed, startSize, endSize (widths),
///     rotation, spin (degrees a second)
class ParticleEffect : public Node {
public:
    /// A missing or damaged file is warned of and gives an effect that finishes at once.
    explicit ParticleEffect(std::string_view plistPath);
    ~ParticleEffect() override;

    void setRemoveWhenFinished(bool remove) { removeWhenFinished_ = remove; }
    /// Emits no more; the particles that there are live on.
    void stop() { emitting_ = false; }
    void restart();

    bool finished() const;
    size_t particleCount() const;

    void update(float dt) override;

protected:
    void onEnter() override;
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    struct Particle;

    void emit(float dt);

    std::unique_ptr<const ParticleRecipe> recipe_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float owed_ = 0;
    bool emitting_ = true;
    bool removeWhenFinished_ = false;
};

} // namespace engine
