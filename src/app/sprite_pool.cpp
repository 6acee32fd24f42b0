/*
 * Hands out the sprite returned last, making one when the pool is empty, and resets it on the way
 * out rather than on its return.
 */
#include "app/sprite_pool.h"

SpritePool* SpritePool::getInstance() {
    static auto* instance = new SpritePool;
    return instance;
}

void SpritePool::reserve(size_t count) {
    while (sprites_.size() < count)
        sprites_.push_back(engine::make<engine::Sprite>());
}

engine::Sprite* SpritePool::get() {
    reserve(1);
    engine::Sprite* sprite = sprites_.back();
    // Must precede `pop_back`, which drops the pool's reference, possibly the last one.
    sprite->keepForFrame();
    sprites_.pop_back();

    sprite->unscheduleAll();
    sprite->setColor(engine::white);
    sprite->setRotation3D({});
    sprite->setScale(1);
    sprite->setOpacity(engine::opaque);
    sprite->setVisible(true);
    return sprite;
}

void SpritePool::push(engine::Sprite* sprite) {
    if (sprite)
        sprites_.emplace_back(sprite);
}
