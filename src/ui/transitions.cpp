/*
 * Builds the fades and exits of nodes from delays, fades and sequences, with `reveal` as the
 * shared start of popups and rows.
 */
#include "ui/transitions.h"

#include "platform/engine/actions/actions.h"
#include "platform/engine/scene/node.h"

#include <algorithm>

namespace act = engine::act;

namespace ui {
namespace {

constexpr float popupDelay = 0.1f;
constexpr float popupFadeSeconds = 0.25f;
/// Whoever scrolls down a long list must not find it blank.
constexpr float longestRowDelay = 1.5f;

engine::Action fadeInAfter(float delay, float seconds) {
    return act::sequence({act::delay(delay), act::fadeIn(seconds)});
}

} // namespace

void reveal(engine::Node* node, const engine::Action& fade) {
    // Comes first, or an exit still running could hide the node again after it is shown.
    node->stopAllActions();
    node->setVisible(true);
    node->setOpacity(0);
    node->runAction(fade);
}

void conceal(engine::Node* node, const engine::Action& exit) {
    node->stopAllActions();
    node->runAction(act::sequence({exit, act::hide()}));
}

void fadeInPopup(engine::Node* view) {
    reveal(view, fadeInAfter(popupDelay, popupFadeSeconds));
}

void fadeInRow(engine::Node* row, int position, float stagger, float seconds) {
    // With a stagger of 0.1, row 3 waits 0.3; row 40 would wait 4 and is held to 1.5.
    reveal(row, fadeInAfter(std::min(static_cast<float>(position) * stagger, longestRowDelay), seconds));
}

engine::Action removeAfter(float seconds) {
    return act::sequence({act::delay(seconds), act::removeSelf()});
}

} // namespace ui
