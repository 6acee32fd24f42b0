/*
 * Turns a property list into a `ParticleRecipe`. Numeric values are read as text and split, so a
 * number, a range and a colour take the same path, and a value without numbers falls back to the
 * default given with its key. The picture is the one thing required: without it `load` returns a
 * recipe whose count and duration are 0, which emits nothing.
 */
#include "platform/engine/effects/particle_recipe.h"

#include "platform/engine/core/log.h"
#include "platform/engine/core/random.h"
#include "platform/engine/files/plist.h"
#include "platform/engine/render/atlas.h"

#include <algorithm>
#include <numeric>
#include <sstream>

namespace engine {
namespace {

constexpr float maxCount = 2000;

/// Reads the numbers in a property list's values, be those numbers or texts.
struct Numbers {
    // Held by reference, so the list must outlive this reader.
    const ValueMap& list;

    std::vector<float> all(std::string_view key) const {
        std::istringstream text(valueAt(list, key).asString());
        std::vector<float> numbers;
        // Stops at the first thing that is no number: "10 20 x 30" gives 10 and 20.
        for (float number = 0; text >> number;)
            numbers.push_back(number);
        return numbers;
    }

    std::optional<ParticleRecipe::Range> rangeIfAny(std::string_view key) const {
        const auto numbers = all(key);
        if (numbers.empty())
            return std::nullopt;
        // The order in the text does not matter: "20 10" gives low 10 and high 20, and a single
        // number gives both ends.
        return ParticleRecipe::Range{std::ranges::min(numbers), std::ranges::max(numbers)};
    }

    ParticleRecipe::Range range(std::string_view key, float otherwise = 0) const {
        return rangeIfAny(key).value_or(ParticleRecipe::Range{otherwise, otherwise});
    }

    float one(std::string_view key, float otherwise = 0) const { return range(key, otherwise).low; }

    // Channels that the text leaves out keep the value passed in: "255 0 0" over white gives red
    // with alpha 1.
    ParticleRecipe::Tint tint(std::string_view key, ParticleRecipe::Tint tint) const {
        const auto numbers = all(key);
        for (size_t i = 0; i < std::min(numbers.size(), tint.size()); ++i)
            tint[i] = std::clamp(numbers[i] / 255, 0.0f, 1.0f);
        return tint;
    }
};

Ptr<SpriteFrame> pictureOf(const ValueMap& list, std::string_view plistPath) {
    if (const std::string file = valueAt(list, "texture").asString(); !file.empty())
        return SpriteFrame::load(file);
    const std::string atlas = valueAt(list, "atlas").asString();
    // The `Ptr` holds the frame itself, since the atlas made by `create` belongs to the release
    // pool.
    const Ptr<SpriteFrame> frame =
        atlas.empty() ? nullptr : create<Atlas>(atlas)->frame(valueAt(list, "frame").asString());
    if (!frame)
        log::warning("The particle effect {} has no picture", plistPath);
    return frame;
}

} // namespace

float ParticleRecipe::Range::pick() const {
    // A range of one value draws no random number.
    return low < high ? std::lerp(low, high, random::real(0, 1)) : low;
}

ParticleRecipe ParticleRecipe::load(std::string_view plistPath) {
    const ValueMap list = plist::read(plistPath);
    ParticleRecipe recipe;
    recipe.picture = list.empty() ? nullptr : pictureOf(list, plistPath);
    if (!recipe.picture)
        return recipe;

    const Numbers numbers{list};
    recipe.blend = valueAt(list, "additive").asBool() ? Blend::Additive : Blend::Premultiplied;
    // Clamped while still a float, because converting a negative or too large float to `size_t` is
    // undefined.
    recipe.count = static_cast<size_t>(std::clamp(numbers.one("count"), 0.0f, maxCount));
    recipe.duration = numbers.one("duration");
    recipe.life = numbers.range("life", 1);
    const float meanLife = std::midpoint(recipe.life.low, recipe.life.high);
    // By default the rate replaces particles as they die: a count of 100 with lives of 1 to 3
    // seconds gives 50 a second.
    recipe.rate = numbers.one("rate", meanLife > 0 ? recipe.count / meanLife : 0);
    recipe.gravity = {numbers.one("gravityX"), numbers.one("gravityY")};
    recipe.drag = numbers.one("drag");
    recipe.startColor = numbers.tint("startColor", {1, 1, 1, 1});
    // Read after `startColor`, which is its default and means no change.
    recipe.endColor = numbers.tint("endColor", recipe.startColor);
    recipe.fadeIn = numbers.one("fadeIn");
    recipe.fadeOut = numbers.one("fadeOut");
    recipe.x = numbers.range("x");
    recipe.y = numbers.range("y");
    recipe.angle = numbers.range("angle");
    recipe.speed = numbers.range("speed");
    recipe.startSize = numbers.range("startSize", recipe.picture->size().width);
    // Stays empty when absent, as no fixed default could match the start size that each particle
    // picks for itself.
    recipe.endSize = numbers.rangeIfAny("endSize");
    recipe.rotation = numbers.range("rotation");
    recipe.spin = numbers.range("spin");
    return recipe;
}

} // namespace engine
