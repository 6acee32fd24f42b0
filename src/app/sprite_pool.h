#pragma once

#include "platform/engine/render/sprite.h"

#include <vector>

/// Keeps sprites for reuse. Main thread only.
class SpritePool {
public:
    static SpritePool* getInstance();

    /// Fills the pool up to `count` sprites.
    void reserve(size_t count);
    /// A sprite with its looks reset, alive until the end of the frame unless somebody takes hold.
    engine::Sprite* get();
    void push(engine::Sprite* sprite);

private:
    SpritePool() = default;

    std::vector<engine::Ptr<engine::Sprite>> sprites_;
};
