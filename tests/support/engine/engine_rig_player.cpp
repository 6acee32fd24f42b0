// What the rig does in the player's place.
#include "support/engine/engine_rig.h"

#include "platform/engine/input/input.h"
#include "platform/engine/loop/main_loop.h"
#include "platform/engine/text/utf8.h"
#include "platform/engine/widgets/scroll_view.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace test {
namespace {

using engine::input;
using engine::Node;
using engine::Vec2;
using engine::Widget;

Vec2 centerOf(const Node* node) {
    return node->toScene(node->contentSize().center());
}

// A node counts as within itself. The climb ends with false at the null parent above the root.
bool isWithin(const Node* node, const Node* ancestor) {
    return node && (node == ancestor || isWithin(node->parent(), ancestor));
}

// The node itself when it takes touches, or else the nearest widget above it that does.
const Node* touchOwnerOf(const Node* node) {
    // Null comes back when nothing up to the root takes touches.
    const auto* widget = dynamic_cast<const Widget*>(node);
    return !node || (widget && widget->touchEnabled()) ? node : touchOwnerOf(node->parent());
}

// The search begins at the parent, since a node's own clipping cuts its children and not itself.
// One clipping ancestor that the point misses is enough.
bool isClippedAway(const Node* node, Vec2 point) {
    for (const Node* above = node->parent(); above; above = above->parent()) {
        const auto* widget = dynamic_cast<const Widget*>(above);
        if (widget && widget->clipsChildren() && !widget->hitTest(point))
            return true;
    }
    return false;
}

std::string describe(const Node* node) {
    const engine::Rect box = node->boundsInScene();
    return fmt::format("\"{}\" ({:.0f} x {:.0f} at {:.0f}, {:.0f})", node->name(), box.width, box.height,
                       box.x, box.y);
}

} // namespace

// The checks run from the plainest reason to the subtlest, and the first that applies is returned.
// The layout is brought up to date before anything is measured, or the centre could be that of an
// earlier arrangement.
std::string EngineRig::whyUnreachable(Node* node) const {
    if (!node)
        return "there is no such node";
    if (!node->visibleInScene())
        return describe(node) + (node->inScene() ? " is hidden" : " is not in the scene");
    engine::mainLoop().layOutScene();
    const Vec2 point = centerOf(node);
    if (!engine::Rect::of(visibleSize()).contains(point))
        return describe(node) + " is off the screen";
    if (isClippedAway(node, point))
        return describe(node) + " is clipped away";

    const auto reached = input().touchablesAt(point);
    // Two cases count as a hit: a widget inside the node, and the widget whose face the node is. A
    // label without touch inside a button is reached through the button, its touch owner.
    const auto belongs = [&](const Node* target) {
        return isWithin(target, node) || target == touchOwnerOf(node);
    };
    if (std::ranges::any_of(reached, belongs))
        return {};
    // With nothing touchable at the point, or only something that contains the node, nothing lies
    // over it; the node simply does not react. Otherwise the last widget in the list is named as
    // the cover.
    if (reached.empty() || isWithin(node, reached.back()))
        return describe(node) + " takes no touch";
    return describe(node) + " is covered by " + describe(reached.back());
}

// The reach check has just laid the scene out, so the centre taken afterwards is current.
void EngineRig::tap(Node* node) {
    if (const std::string reason = whyUnreachable(node); !reason.empty())
        FAIL() << "Cannot tap: " << reason;
    tapAt(centerOf(node));
}

// Press and release step a frame each, so the client sees the two phases in separate frames.
void EngineRig::tapAt(Vec2 point) {
    press(point);
    release(point);
}

// The number of moves follows the pace: 0.3 s is 18 moves at 1/60 s a frame, but 3 at 0.1 s, and
// there is at least one. The last move lands on the end point and the release follows without a
// pause, which leaves the drag its speed.
void EngineRig::drag(Vec2 from, Vec2 to, float seconds) {
    const float frames = std::max(std::round(seconds / pace_), 1.0f);
    press(from);
    for (float frame = 1; frame <= frames; ++frame)
        moveTo(from + (to - from) * (frame / frames));
    release(to);
}

void EngineRig::press(Vec2 point) {
    // The touch is placed by the layout, so changes made since the last frame have to be applied
    // first.
    engine::mainLoop().layOutScene();
    input().beginTouch(point);
    step();
}

void EngineRig::moveTo(Vec2 point) {
    input().moveTouch(point);
    step();
}

void EngineRig::release(Vec2 point) {
    input().endTouch(point);
    step();
}

void EngineRig::wheel(Vec2 point, float notches) {
    engine::mainLoop().layOutScene();
    input().turnWheel(point, {0, notches});
    step();
}

void EngineRig::scrollIntoView(Node* node) {
    ASSERT_NE(node, nullptr);
    engine::mainLoop().layOutScene();
    // Goes outward from the innermost list and measures the node's centre anew for each, since
    // scrolling an inner list can move it.
    for (Node* above = node->parent(); above; above = above->parent()) {
        if (auto* view = dynamic_cast<engine::ScrollView*>(above)) {
            // The distance from the list's middle to the node. Its sign is turned for a vertical
            // list, so a node 100 points below the middle raises the offset by 100.
            const Vec2 away = view->fromScene(centerOf(node)) - view->contentSize().center();
            view->jumpTo(view->offset() +
                         (view->direction() == engine::Direction::Vertical ? -away.y : away.x));
        }
    }
    step();
}

void EngineRig::type(std::string_view text) {
    ASSERT_NE(input().focus(), nullptr) << "Cannot type: no edit box has the focus";
    // Sends one character at a time, however many bytes it takes: "né" is three bytes but two
    // calls. The whole text arrives within a single frame.
    for (const char32_t character : engine::utf8::decode(text))
        input().typeText(engine::utf8::encode(character));
    step();
}

void EngineRig::pressKey(engine::Key key) {
    input().pressKey(key);
    input().releaseKey(key);
    step();
}

} // namespace test
