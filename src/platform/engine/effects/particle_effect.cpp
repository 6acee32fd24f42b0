/*
 * Simulates and draws particles from a recipe read once in the constructor. Each `update` moves
 * and ages the particles, removes those whose life is over and only then emits, so a new particle
 * is first shown where it was born. `draw` changes no particle: it derives size, tint and fade
 * from age over life. Emitting ends by time or through `stop`, and the effect is finished once the
 * last particle has gone too.
 */
#include "platform/engine/effects/particle_effect.h"

#include "platform/engine/core/frames.h"
#include "platform/engine/effects/particle_recipe.h"
#include "platform/engine/render/canvas.h"

namespace engine {
namespace {

// A unit vector, clockwise from up: 0 degrees gives (0, 1) and 90 gives (1, 0).
Vec2 heading(float degrees) {
    return {std::sin(radians(degrees)), std::cos(radians(degrees))};
}

/// Rises from 0 to 1 over `length`.
float ramp(float progress, float length) {
    return progress < length ? progress / length : 1;
}

DrawState tinted(DrawState state, const ParticleRecipe& recipe, float progress) {
    const auto tint = [&](std::uint8_t& value, size_t channel, float fade = 1) {
        const float share = std::lerp(recipe.startColor[channel], recipe.endColor[channel], progress);
        value = static_cast<std::uint8_t>(std::lround(value * share * fade));
    };
    tint(state.color.r, 0);
    tint(state.color.g, 1);
    tint(state.color.b, 2);
    // With a `fadeIn` of 0.2, progress 0.05 gives a quarter of the opacity. A fade of 0 leaves it
    // whole, as `ramp` then never divides.
    tint(state.opacity, 3, ramp(progress, recipe.fadeIn) * ramp(1 - progress, recipe.fadeOut));
    return state;
}

} // namespace

struct ParticleEffect::Particle {
    explicit Particle(const ParticleRecipe& recipe)
        : life(recipe.life.pick()), position{recipe.x.pick(), recipe.y.pick()},
          velocity(heading(recipe.angle.pick())), startSize(recipe.startSize.pick()),
          endSize(recipe.endSize ? recipe.endSize->pick() : startSize), rotation(recipe.rotation.pick()),
          spin(recipe.spin.pick()) {
        velocity = velocity * recipe.speed.pick();
    }

    void advance(const ParticleRecipe& recipe, float dt) {
        const Vec2 before = velocity;
        velocity = (velocity + recipe.gravity * dt) * std::exp(-recipe.drag * dt);
        // The mean of the old and new velocity makes the path under gravity alone independent of
        // the frame rate.
        position += (before + velocity) * (dt / 2);
        rotation += spin * dt;
        age += dt;
    }

    float life;
    Vec2 position;
    Vec2 velocity;
    float startSize;
    // Must stay declared after `startSize`, which its initialiser reads when the recipe has no end
    // size.
    float endSize;
    float rotation;
    float spin;
    float age = 0;
};

ParticleEffect::ParticleEffect(std::string_view plistPath)
    : recipe_(std::make_unique<ParticleRecipe>(ParticleRecipe::load(plistPath))) {}

// Defined here because destroying the members needs `ParticleRecipe` and `Particle` as complete
// types.
ParticleEffect::~ParticleEffect() = default;

void ParticleEffect::restart() {
    particles_.clear();
    elapsed_ = 0;
    owed_ = 0;
    emitting_ = true;
}

bool ParticleEffect::finished() const {
    return !emitting_ && particles_.empty();
}

size_t ParticleEffect::particleCount() const {
    return particles_.size();
}

void ParticleEffect::onEnter() {
    scheduleUpdate();
}

void ParticleEffect::update(float dt) {
    Node::update(dt);
    if (!particles_.empty() || emitting_)
        wantFrame();
    for (Particle& particle : particles_)
        particle.advance(*recipe_, dt);
    // Whatever survives has an age below its life, which keeps the progress in `draw` under 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting_)
        emit(dt);
    if (removeWhenFinished_ && finished())
        removeFromParent();
}

void ParticleEffect::emit(float dt) {
    const ParticleRecipe& recipe = *recipe_;
    const bool endless = recipe.duration < 0;
    // A burst owes its whole count at once and stops emitting in the same call. Otherwise the debt
    // grows with time: a rate of 10 over 0.25 seconds owes 2.5, so two particles appear and 0.5
    // carries over. The last frame counts just the time left of `duration`.
    if (recipe.duration == 0)
        owed_ = static_cast<float>(recipe.count);
    else
        owed_ += recipe.rate * (endless ? dt : std::min(dt, recipe.duration - elapsed_));
    elapsed_ += dt;
    emitting_ = endless || elapsed_ < recipe.duration;

    for (; owed_ >= 1 && particles_.size() < recipe.count; --owed_)
        particles_.emplace_back(recipe);
    // What found no room is not made up for later.
    owed_ = std::min(owed_, 1.0f);
}

void ParticleEffect::draw(Canvas& canvas, const DrawState& state) {
    for (const Particle& particle : particles_) {
        const SpriteFrame& picture = *recipe_->picture;
        // A particle just emitted has age 0 and perhaps a life of 0, and 0 / 0 must not reach the
        // sizes.
        const float progress = particle.age > 0 ? particle.age / particle.life : 0;
        const float width = std::lerp(particle.startSize, particle.endSize, progress);
        const float height = width * picture.size().height / picture.size().width;
        const Vec2 up = heading(particle.rotation);

        DrawState own = tinted(state, *recipe_, progress);
        // The x axis is `up` turned a quarter clockwise: at a rotation of 90 degrees, `up` is (1,
        // 0) and the x axis (0, -1).
        own.transform = state.transform * Transform{{up.y, -up.x}, up, particle.position};
        canvas.drawQuad(own, {-width / 2, -height / 2, width, height}, *picture.texture(), picture.rect(),
                        recipe_->blend);
    }
}

} // namespace engine
