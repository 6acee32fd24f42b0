/*
 * Plays one animation of a loaded skeleton at a time. `play` chooses the name and resets the
 * clock, `update` moves the clock on and reports completion, and `draw` works out the pose for
 * that moment afresh, keeping nothing between frames. An unknown name falls back to the data's
 * `rest` in both.
 */
#include "platform/engine/effects/skeleton.h"

#include "platform/engine/core/frames.h"
#include "platform/engine/core/log.h"
#include "platform/engine/effects/skeleton_data.h"
#include "platform/engine/render/canvas.h"

namespace engine {
namespace {

const SkeletonData::Animation& animationNamed(const SkeletonData& data, std::string_view name) {
    const auto found = data.animations.find(name);
    return found == data.animations.end() ? data.rest : found->second;
}

DrawState tinted(DrawState state, const SkeletonData::Slot& slot, float time) {
    const auto tint = [time](std::uint8_t& value, const SkeletonData::Track& track) {
        // Tracks run from 0 to 255 and act as a share: a value of 200 under a track at 127.5
        // becomes 100. The clamp keeps the product within a byte.
        value = static_cast<std::uint8_t>(std::lround(value * std::clamp(track.at(time) / 255, 0.0f, 1.0f)));
    };
    tint(state.color.r, slot.red);
    tint(state.color.g, slot.green);
    tint(state.color.b, slot.blue);
    tint(state.opacity, slot.opacity);
    return state;
}

} // namespace

Skeleton::Skeleton(std::string_view jsonPath, std::string_view atlasPath, float scale)
    : data_(std::make_unique<SkeletonData>(SkeletonData::load(jsonPath, atlasPath))), dataScale_(scale) {}

Skeleton::~Skeleton() = default;

void Skeleton::play(std::string_view animation, bool loop) {
    // An empty skeleton has been warned of already.
    if (!data_->animations.contains(animation) && !data_->rest.bones.empty())
        log::warning("The skeleton has no animation \"{}\"", animation);
    animation_ = animation;
    time_ = 0;
    loop_ = loop;
    playing_ = true;
    scheduleUpdate();
}

void Skeleton::update(float dt) {
    Node::update(dt);
    if (!playing_)
        return;
    wantFrame();
    const float duration = animationNamed(*data_, animation_).duration;
    time_ += dt;
    if (time_ < duration)
        return;
    // A loop of zero length ends like a single play, since `fmod` by 0 gives NaN. The state is
    // settled before the callback, which may call `play`.
    playing_ = loop_ && duration > 0;
    // With a duration of 2 and a time of 2.25, a loop goes on at 0.25, while a single play rests
    // on its last pose at 2.
    time_ = playing_ ? std::fmod(time_, duration) : duration;
    // A copy, since the callback may replace itself.
    if (const auto callback = onComplete_)
        callback();
}

void Skeleton::draw(Canvas& canvas, const DrawState& state) {
    const auto& animation = animationNamed(*data_, animation_);
    const Transform root = state.transform * Transform::scaling(dataScale_, dataScale_);
    std::vector<Transform> bones;
    bones.reserve(animation.bones.size());
    // Parents must come before their children in the list, because `bones[*bone.parent]` reads an
    // entry pushed earlier. The scale sits in `root` alone and reaches the other bones through
    // their parents.
    for (const auto& bone : animation.bones)
        bones.push_back((bone.parent ? bones[*bone.parent] : root) * bone.toParentAt(time_));

    for (const auto& slot : animation.slots) {
        const SpriteFrame* picture = slot.pictureAt(time_);
        if (!picture)
            continue;
        const auto [width, height] = picture->size();
        DrawState own = tinted(state, slot, time_);
        own.transform = bones[slot.bone];
        // The picture is centred on its bone's origin, and later slots are drawn after earlier
        // ones.
        canvas.drawQuad(own, {-width / 2, -height / 2, width, height}, *picture->texture(), picture->rect(),
                        slot.blend);
    }
}

} // namespace engine
