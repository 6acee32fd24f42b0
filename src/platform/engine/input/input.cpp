/*
 * Routes touches, wheel turns, keys and text to nodes of the scene. A new touch is offered from
 * front to back, and the nodes that claim it are kept in `contacts_`, through which its moves and
 * its end reach them without a new search. Keys and text go to the focused node by way of
 * `typable`, and a fresh press that it does not consume goes to the event listeners. Handlers may
 * change scene, focus or touches as they run, so the loops check again before each call.
 */
#include "platform/engine/input/input.h"

#include "platform/engine/input/events.h"
#include "platform/engine/input/stacking.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Null for a node that takes no touches or is not in the scene.
Touchable* touchable(Node* node) {
    return node && node->inScene() ? dynamic_cast<Touchable*>(node) : nullptr;
}

} // namespace

// Never deleted, so it can still be reached while static objects are destroyed at exit.
Input& input() {
    static auto* const instance = new Input;
    return *instance;
}

void Input::setScene(Node* scene) {
    // Comes before `scene_` changes, and `MainLoop::runScene` calls this before it takes the old
    // scene out: `touchable` would hold the cancel back from claimants no longer in the scene.
    cancelTouches();
    setFocus(nullptr);
    scene_ = scene;
}

void Input::beginTouch(Vec2 point, int id) {
    finishTouch(id, &Touchable::onTouchCancelled);
    if (const auto reached = touchablesAt(point); std::ranges::count(reached, focus()) == 0)
        setFocus(nullptr);

    const Touch touch{id, point, point, point};
    // Stored before the offers, so that a handler can already find the touch through `touch`, or
    // cancel it.
    contacts_[id] = {touch, {}};
    for (Node* node : allTouchablesAt(point)) {
        Touchable* target = touchable(node);
        if (!target || !target->onTouchBegan(touch))
            continue;
        // The handler may have replaced the scene, which cancels the touch.
        const auto contact = contacts_.find(id);
        if (contact == contacts_.end())
            return;
        contact->second.claimants.emplace_back(node);
        if (target->swallowsTouches())
            return;
    }
}

void Input::moveTouch(Vec2 point, int id) {
    const auto found = contacts_.find(id);
    if (found == contacts_.end() || found->second.touch.position == point)
        return;
    found->second.touch.previous = std::exchange(found->second.touch.position, point);
    // A copy, since a handler may finish the touch and so destroy the stored contact.
    const Contact contact = found->second;
    for (const auto& claimant : contact.claimants) {
        if (Touchable* target = touchable(claimant.get()); target && contacts_.contains(id))
            target->onTouchMoved(contact.touch);
    }
}

void Input::endTouch(Vec2 point, int id) {
    // Stores the last point first, so that the end carries it as the touch's position.
    moveTouch(point, id);
    finishTouch(id, &Touchable::onTouchEnded);
}

void Input::cancelTouches() {
    while (!contacts_.empty())
        finishTouch(contacts_.begin()->first, &Touchable::onTouchCancelled);
}

const Touch* Input::touch(int id) const {
    const auto found = contacts_.find(id);
    return found == contacts_.end() ? nullptr : &found->second.touch;
}

void Input::finishTouch(int id, void (Touchable::*handler)(const Touch&)) {
    // Taken out before the handlers run, so one that cancels touches cannot finish this one twice.
    const auto contact = contacts_.extract(id);
    if (!contact)
        return;
    for (const auto& claimant : contact.mapped().claimants) {
        if (Touchable* target = touchable(claimant.get()))
            (target->*handler)(contact.mapped().touch);
    }
}

void Input::turnWheel(Vec2 point, Vec2 notches) {
    for (Node* node : touchablesAt(point)) {
        if (Touchable* target = touchable(node); target && target->onWheel(notches))
            return;
    }
}

std::vector<Ptr<Node>> Input::allTouchablesAt(Vec2 point) const {
    return frontToBack(scene(), HiddenNodes::Skip, [&](Node& node) {
        const Touchable* target = touchable(&node);
        return target && target->takesTouchAt(point);
    });
}

std::vector<Node*> Input::touchablesAt(Vec2 point) const {
    std::vector<Node*> nodes;
    for (Node* node : allTouchablesAt(point)) {
        nodes.push_back(node);
        if (touchable(node)->swallowsTouches())
            break;
    }
    return nodes;
}

void Input::pressKey(Key key, bool repeated) {
    if (!repeated)
        consumedKeys_.erase(key);
    else if (key == Key::Return)
        return;
    if (Typable* target = typable(); target && target->onKeyPressed(key))
        consumedKeys_.insert(key);
    else if (!repeated)
        events::dispatch(KeyEvent{key, true});
}

void Input::releaseKey(Key key) {
    if (consumedKeys_.erase(key) == 0)
        events::dispatch(KeyEvent{key, false});
}

void Input::typeText(std::string_view text) {
    if (Typable* target = typable())
        target->onTextTyped(text);
}

void Input::composeText(std::string_view text) {
    if (Typable* target = typable())
        target->onTextComposed(text);
}

void Input::setFocus(Node* node) {
    Node* previous = focus();
    if (previous == node)
        return;
    // Set before either handler runs: if the loser moves the focus elsewhere, the winner is not
    // told that it has it.
    focus_ = node;
    if (auto* loser = dynamic_cast<Typable*>(previous))
        loser->onFocusChanged(false);
    if (auto* winner = dynamic_cast<Typable*>(node); winner && focus() == node)
        winner->onFocusChanged(true);
}

Typable* Input::typable() {
    // A node out of sight loses the focus for good; a covered one keeps it and only goes without
    // input meanwhile.
    if (focus_ && !focus_->visibleInScene())
        setFocus(nullptr);
    return focus_ && !isCovered(*focus()) ? dynamic_cast<Typable*>(focus()) : nullptr;
}

// From end to end, as by a popup; a button that lies on a part of the node does not count.
bool Input::isCovered(const Node& node) const {
    return std::ranges::all_of(std::array{0.1f, 0.5f, 0.9f}, [&](float along) {
        // An unscaled node of 200 by 40 is probed at x 20, 100 and 180, with y 20. A button over
        // its right end hides only the last point, so the node is not covered.
        const Vec2 point = node.toScene({node.width() * along, node.height() / 2});
        return std::ranges::count(allTouchablesAt(point), &node, &Ptr<Node>::get) > 0 &&
               std::ranges::count(touchablesAt(point), &node) == 0;
    });
}

} // namespace engine
