/*
 * Hides a node at once and fades it in later; popups and list rows differ just in their timing.
 */
#include "lobby/fade_in.h"

#include "platform/engine/actions/actions.h"
#include "platform/engine/scene/node.h"

#include <algorithm>

namespace act = engine::act;

namespace {

constexpr float popupDelay = 0.1f;
constexpr float popupFadeTime = 0.25f;
/// Whoever scrolls down a long list must not find it blank.
constexpr float longestRowDelay = 1.5f;

} // namespace

void fadeInAfter(engine::Node* node, float delay, float seconds) {
    // An earlier fade still running would go on changing the opacity.
    node->stopAllActions();
    node->setOpacity(0);
    node->runAction(act::sequence({act::delay(delay), act::fadeIn(seconds)}));
}

void fadeInPopup(engine::Node* view) {
    fadeInAfter(view, popupDelay, popupFadeTime);
}

void fadeInRow(engine::Node* row, int position, float stagger, float seconds) {
    // With a stagger of 0.05, row 10 waits 0.5 seconds, and row 40 waits 1.5 instead of 2.
    fadeInAfter(row, std::min(static_cast<float>(position) * stagger, longestRowDelay), seconds);
}
