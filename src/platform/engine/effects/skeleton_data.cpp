/*
 * Turns a skeleton's JSON text into tracks of keys and samples them at a given time. `load` reads
 * the text, and `parse` runs one reader for the resting pose and one for each animation; all walk
 * the same bones and slots, so an index means the same bone in each of them. A problem met on the
 * way throws `Damage`, which `load` turns into a warning and empty data. Sampling checks nothing:
 * it counts on tracks with at least one key, in order of time, and on a picture at time 0.
 */
#include "platform/engine/effects/skeleton_data.h"

#include "platform/engine/core/log.h"
#include "platform/engine/files/files.h"
#include "platform/engine/render/atlas.h"

#include <rapidjson/document.h>

#include <limits>
#include <stdexcept>

namespace engine {
namespace {

using Json = rapidjson::Value;
using Animation = SkeletonData::Animation;
using Curve = SkeletonData::Curve;

struct Damage : std::runtime_error {
    using runtime_error::runtime_error;
};

void require(bool holds, std::string_view problem) {
    if (!holds)
        throw Damage(std::string(problem));
}

// Gives a shared null value when the object or the member is absent, so lookups can be chained: a
// bone without keys is just a null member of a null.
const Json& member(const Json& object, std::string_view name) {
    static const Json none;
    if (!object.IsObject())
        return none;
    const auto found = object.FindMember(Json(rapidjson::StringRef(name.data(), name.size())));
    return found == object.MemberEnd() ? none : found->value;
}

std::string_view textOf(const Json& value) {
    return value.IsString() ? value.GetString() : "";
}

// The range is checked on the double first, as narrowing one beyond a float's range is undefined.
float numberOf(const Json& value) {
    require(value.IsNumber() && std::abs(value.GetDouble()) < std::numeric_limits<float>::max(),
            "a bad number");
    return value.GetFloat();
}

Json::ConstArray listOf(const Json& value) {
    static const Json empty(rapidjson::kArrayType);
    require(value.IsArray() || value.IsNull(), "a list is expected");
    return (value.IsArray() ? value : empty).GetArray();
}

Curve curveOf(const Json& key) {
    const std::string_view word = key.Size() > 2 ? textOf(key[2]) : "";
    return word == "smooth" ? Curve::Smooth : word == "step" ? Curve::Step : Curve::Even;
}

/// Lays the keys of one animation over the file's bones and slots.
class AnimationReader {
public:
    // Bones come first because slots look them up by name. Keys are sought by the names in the
    // file's lists, so those for an unknown bone are passed over and do not lengthen the
    // animation.
    AnimationReader(const Json& file, const Json& keyed, const Atlas& atlas) : atlas_(atlas) {
        for (const Json& bone : listOf(member(file, "bones")))
            addBone(bone, member(member(keyed, "bones"), textOf(member(bone, "name"))));
        for (const Json& slot : listOf(member(file, "slots")))
            addSlot(slot, member(member(keyed, "slots"), textOf(member(slot, "name"))));
    }

    Animation take() { return std::move(animation_); }

private:
    void addBone(const Json& bone, const Json& keyed) {
        const auto track = [&](const char* name, float otherwise) {
            return trackOf(bone, keyed, name, otherwise);
        };
        const Json& parent = member(bone, "parent");
        animation_.bones.push_back({parent.IsNull() ? std::nullopt : std::optional(boneNamed(parent)),
                                    track("x", 0), track("y", 0), track("rotation", 0), track("scaleX", 1),
                                    track("scaleY", 1)});
        // Entered after the parent's lookup, so a parent has a lower index than its child. The
        // name is a view into the document, which `parse` keeps for longer than the reader.
        boneNumbers_[textOf(member(bone, "name"))] = animation_.bones.size() - 1;
    }

    void addSlot(const Json& slot, const Json& keyed) {
        const auto track = [&](const char* name) { return trackOf(slot, keyed, name, opaque); };
        animation_.slots.push_back(
            {boneNamed(member(slot, "bone")),
             member(slot, "additive").IsTrue() ? Blend::Additive : Blend::Premultiplied, track("red"),
             track("green"), track("blue"), track("opacity")});
        auto& pictures = animation_.slots.back().pictures;
        // Set before the keys, so that a key at 0 replaces it and a later one leaves it showing
        // until then.
        pictures[0] = pictureNamed(member(slot, "picture"));
        for (const Json& key : listOf(member(keyed, "picture"))) {
            const float time = timeOf(key);
            pictures[time] = pictureNamed(key[1]);
        }
    }

    SkeletonData::Track trackOf(const Json& owner, const Json& keyed, const char* name, float otherwise) {
        std::vector<SkeletonData::Key> keys;
        // Braces evaluate from left to right, so `timeOf` has checked the key's form before
        // `key[1]` is read.
        for (const Json& key : listOf(member(keyed, name)))
            keys.push_back({timeOf(key), numberOf(key[1]), curveOf(key)});
        require(std::ranges::is_sorted(keys, {}, &SkeletonData::Key::time), "keys are out of order");
        // Keys replace the resting number altogether, even for the time before the first of them.
        // Without keys it becomes the single key that holds throughout.
        if (const Json& resting = member(owner, name); keys.empty())
            keys.push_back({0, resting.IsNull() ? otherwise : numberOf(resting), Curve::Step});
        return {std::move(keys)};
    }

    /// Also checks the key's form, and makes the animation last until then.
    float timeOf(const Json& key) {
        require(key.IsArray() && key.Size() >= 2 && numberOf(key[0]) >= 0, "a key is not [seconds, value]");
        animation_.duration = std::max(animation_.duration, key[0].GetFloat());
        return key[0].GetFloat();
    }

    size_t boneNamed(const Json& name) const {
        const auto found = boneNumbers_.find(textOf(name));
        require(found != boneNumbers_.end(), fmt::format("no bone \"{}\"", textOf(name)));
        return found->second;
    }

    // A missing or empty name may find nothing and then shows no picture; any other name that the
    // atlas lacks is damage.
    SpriteFrame* pictureNamed(const Json& name) const {
        SpriteFrame* frame = atlas_.frame(textOf(name));
        require(frame || textOf(name).empty(), fmt::format("no picture \"{}\"", textOf(name)));
        return frame;
    }

    const Atlas& atlas_;
    Animation animation_;
    std::map<std::string_view, size_t> boneNumbers_;
};

SkeletonData parse(const std::optional<std::string>& text, std::string_view atlasPath) {
    require(text.has_value(), "it is missing");
    rapidjson::Document file;
    // The iterative parser keeps deep nesting off the call stack.
    file.Parse<rapidjson::kParseIterativeFlag>(text->data(), text->size());
    require(!file.HasParseError() && member(file, "bones").IsArray(), "it is no JSON with bones");

    const auto atlas = make<Atlas>(atlasPath);
    SkeletonData data{AnimationReader(file, Json(), *atlas).take()};
    if (const Json& animations = member(file, "animations"); animations.IsObject()) {
        for (const auto& animation : animations.GetObject())
            data.animations[animation.name.GetString()] =
                AnimationReader(file, animation.value, *atlas).take();
    }
    return data;
}

} // namespace

SkeletonData SkeletonData::load(std::string_view jsonPath, std::string_view atlasPath) {
    try {
        return parse(files::read(jsonPath), atlasPath);
    } catch (const Damage& damage) {
        log::warning("Cannot use the skeleton {}: {}", jsonPath, damage.what());
        return {};
    }
}

// Holds the first value before the first key and the last one after the end. From -20 at 0 to 20
// at 0.5, time 0.125 gives t = 0.25: -10 when even, and -13.75 when smooth, where t becomes
// 0.15625.
float SkeletonData::Track::at(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end() || last.curve == Curve::Step)
        return last.value;
    // `next` is later than `time` and `last` is not, so the divisor is above zero even when keys
    // share a time.
    const float t = (time - last.time) / (next->time - last.time);
    return std::lerp(last.value, next->value, last.curve == Curve::Smooth ? t * t * (3 - 2 * t) : t);
}

// At 0 degrees the axes are (1, 0) and (0, 1); at 90 they are (0, -1) and (1, 0), a clockwise turn
// where y points up.
Transform SkeletonData::Bone::toParentAt(float time) const {
    const float angle = radians(rotation.at(time));
    const Vec2 up{std::sin(angle), std::cos(angle)};
    return {Vec2{up.y, -up.x} * scaleX.at(time), up * scaleY.at(time), {x.at(time), y.at(time)}};
}

// Needs a time of 0 or more, for which the reader's entry at 0 exists. With pictures at 0 and 0.3,
// time 0.3 already gives the second.
SpriteFrame* SkeletonData::Slot::pictureAt(float time) const {
    return std::prev(pictures.upper_bound(time))->second;
}

} // namespace engine
