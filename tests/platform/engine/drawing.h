/*
 * Gives drawing tests plain colours, a tolerant colour matcher and short ways to build shapes,
 * images and sprites. Images are painted pixel by pixel in memory, then wrapped in a texture and a
 * frame to become a sprite at a given place.
 */
#pragma once

#include "platform/engine/render/shape.h"
#include "platform/engine/render/sprite.h"
#include "support/engine/engine_rig.h"

#include <gmock/gmock.h>

/// What the tests of drawing share.
namespace test {

constexpr engine::Color red{255, 0, 0};
constexpr engine::Color green{0, 255, 0};
constexpr engine::Color blue{0, 0, 255};

// The channels are bytes but are subtracted as int, so 0 against 3 gives -3 and still matches.
// Alpha is not compared.
MATCHER_P(IsAbout, color, "") {
    constexpr int tolerance = 3;
    return std::abs(arg.r - color.r) <= tolerance && std::abs(arg.g - color.g) <= tolerance &&
           std::abs(arg.b - color.b) <= tolerance;
}

template <class T>
T* placed(T* node, const engine::Rect& area) {
    // With the anchor cleared, the position is the area's origin.
    node->setAnchor({});
    node->setPosition(area.origin());
    node->setContentSize(area.size());
    return node;
}

inline engine::Shape* box(const engine::Rect& area, engine::Color color) {
    auto* shape = placed(engine::create<engine::Shape>(), area);
    shape->setColor(color);
    return shape;
}

/// Paints pixels of a picture, from its top left.
inline void paint(engine::Image& image, const engine::Rect& area, engine::Color color,
                  std::uint8_t alpha = 255) {
    // Nothing is clipped here, so the area has to lie within the image.
    for (int y = static_cast<int>(area.y); y < area.maxY(); ++y) {
        for (int x = static_cast<int>(area.x); x < area.maxX(); ++x)
            std::ranges::copy(std::array{color.r, color.g, color.b, alpha}, image.at(x, y));
    }
}

inline engine::Image filled(int side, engine::Color color, std::uint8_t alpha = 255) {
    auto image = engine::Image::blank(side, side);
    paint(image, {0, 0, static_cast<float>(side), static_cast<float>(side)}, color, alpha);
    return image;
}

inline engine::Sprite* spriteOf(engine::Image image, const engine::Rect& area) {
    auto* texture = engine::create<engine::Texture>(std::move(image));
    // The frame covers the whole texture, while the sprite takes the size of the area, whatever
    // the image measures.
    auto* frame = engine::create<engine::SpriteFrame>(texture, engine::Rect::of(texture->size()));
    return placed(engine::create<engine::Sprite>(frame), area);
}

} // namespace test
