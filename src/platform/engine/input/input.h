#pragma once

#include "platform/engine/input/key.h"
#include "platform/engine/input/touch.h"
#include "platform/engine/scene/node.h"

#include <map>
#include <set>
#include <vector>

namespace engine {

/// Carries what the player does to the nodes of the running scene. Points are in the scene's space.
class Input {
public:
    void setScene(Node* scene);
    Node* scene() const { return scene_.get(); }

    void beginTouch(Vec2 point, int id = 0);
    void moveTouch(Vec2 point, int id = 0);
    void endTouch(Vec2 point, int id = 0);
    void cancelTouches();
    /// Null unless that touch is down.
    const Touch* touch(int id) const;
    void turnWheel(Vec2 point, Vec2 notches);
    /// The nodes that a touch at the point would be offered to: from the front to the first that swallows.
    std::vector<Node*> touchablesAt(Vec2 point) const;

    void pressKey(Key key, bool repeated = false);
    void releaseKey(Key key);
    void typeText(std::string_view text);
    void composeText(std::string_view text);

    /// The `Typable` node that gets the keyboard, or null. A touch anywhere else takes the focus away.
    /// While a popup covers the node, the keys pass it by.
    Node* focus() const { return focus_.get(); }
    void setFocus(Node* node);

private:
    struct Contact {
        Touch touch;
        std::vector<Weak<Node>> claimants;
    };

    std::vector<Ptr<Node>> allTouchablesAt(Vec2 point) const;
    void finishTouch(int id, void (Touchable::*handler)(const Touch&));
    Typable* typable();
    bool isCovered(const Node& node) const;

    Weak<Node> scene_;
    Weak<Node> focus_;
    std::map<int, Contact> contacts_;
    std::set<Key> consumedKeys_;
};

Input& input();

} // namespace engine
