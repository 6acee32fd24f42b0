#pragma once

#include "platform/engine/scene/node.h"

namespace engine {

struct SkeletonData;

/// Pictures on a tree of animated bones, around the node's origin. Its file is JSON:
///
///     {"bones": [{"name": "arm", "parent": "body", "x": 0, "y": 0, "rotation": 0,
///                 "scaleX": 1, "scaleY": 1}],
///      "slots": [{"name": "hand", "bone": "arm", "picture": "hand.png", "additive": false,
///                 "red": 255, "green": 255, "blue": 255, "opacity": 255}],
///      "animations": {"wave": {"bones": {"arm": {"rotation": [[0, -20, "smooth"], [0.5, 20]]}},
///                              "slots": {"hand": {"opacity": [[0, 0], [0.2, 255]],
///                                                 "picture": [[0.3, "fist.png"]]}}}}}
///
/// Parents come before their children, slots from back to front; a slot centres a frame of the atlas on its
/// bone. Any number of a bone or slot can be keyed as [seconds, value], and moves evenly to the next key
/// unless marked "smooth" or "step". An animation lasts until its last key.
class Skeleton : public Node {
public:
    /// A missing or damaged file is warned of and leaves the skeleton empty.
    Skeleton(std::string_view jsonPath, std::string_view atlasPath, float scale = 1);
    ~Skeleton() override;

    /// Starts from the beginning; without `loop` the last pose stays. An unknown name is warned of, and ends
    /// at once.
    void play(std::string_view animation, bool loop);
    bool playing() const { return playing_; }
    /// Called whenever the animation reaches its end. It may remove the node or play another.
    void setOnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }

    void update(float dt) override;

protected:
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    std::unique_ptr<const SkeletonData> data_;
    float dataScale_;
    std::function<void()> onComplete_;
    std::string animation_;
    float time_ = 0;
    bool loop_ = false;
    bool playing_ = false;
};

} // namespace engine
