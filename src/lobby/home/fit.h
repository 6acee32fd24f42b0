#pragma once

#include "platform/engine/scene/node.h"

#include <algorithm>

/// Scales a node down, never up, to the room between the top row and the bottom bar of a screen.
inline void fitBetweenBars(engine::Node* node, const engine::Node* screen) {
    constexpr float barsHeight = 182;
    constexpr float smallestScale = 0.25f;
    node->setScale(std::clamp((screen->height() - barsHeight) / node->height(), smallestScale, 1.0f));
}
