#pragma once

#include "platform/engine/core/object.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/draw_state.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class ActionRunner;
class Canvas;

/// One member of the scene graph. A node owns its children, and its parts: the inner nodes that a widget is
/// made of, which draw like children but are not listed among them.
///
/// Its own space has the origin at the bottom left of its content; its position is where its anchor lies in
/// the parent's space. Its actions and jobs run only while it is in the scene. A node that is taken off its
/// parent lives to the end of the frame.
class Node : public Object {
public:
    static constexpr int noTag = -1;

    Node();
    ~Node() override;

    // The tree

    Node* parent() const { return parent_; }
    /// In the order added. Copy the list to add or remove while walking it.
    /// A node that keeps its children in an inner container gives that container's.
    virtual const std::vector<Ptr<Node>>& children() const { return children_; }
    Node* childNamed(std::string_view name) const;
    Node* childTagged(int tag) const;
    /// Children and parts, from back to front.
    const std::vector<Node*>& drawOrder() const;

    /// Takes the child from any parent that it had.
    virtual void addChild(Node* child);
    void addChild(Node* child, int localZ);
    /// Joins the stand-in's parent where the stand-in was, under and over the same siblings, and the
    /// stand-in leaves: a node made late draws as though it had been added in its stead.
    void takePlaceOf(Node* standIn);
    /// Also stops the actions and jobs of the child and of everything below it.
    void removeChild(Node* child);
    void removeAllChildren();
    void removeFromParent();
    /// Leaves the parent but keeps actions and jobs, which go on when the node is back in the scene.
    void detachFromParent();

    /// A part always takes on its owner's colour and opacity.
    void addPart(Node* part, int localZ = -1);
    void removeAllParts();
    const std::vector<Ptr<Node>>& parts() const { return parts_; }

    bool inScene() const { return inScene_; }
    /// For the root of a scene: starts or stops the whole tree.
    void setInScene(bool inScene);

    // Identity

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    Object* userObject() const { return userObject_; }
    void setUserObject(Object* object) { userObject_ = object; }

    /// Does nothing when the node has a component of that name.
    void addComponent(Component* component);
    Component* component(std::string_view name) const;
    const std::vector<Ptr<Component>>& components() const { return components_; }
    void removeAllComponents();

    // Place and size

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position);
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    /// Keeps the position at this fraction of the parent's size, until `setPosition`.
    void setNormalizedPosition(Vec2 fraction);
    /// The third coordinate. The view has no perspective, so it moves nothing.
    float depth() const { return depth_; }
    void setDepth(float depth) { depth_ = depth; }

    /// A fraction of the content size; (0, 0) unless a subclass says otherwise.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { change(anchor_, anchor); }
    /// When set, the position is that of the bottom left corner and the anchor is only the pivot.
    bool ignoresAnchor() const { return ignoresAnchor_; }
    void setIgnoresAnchor(bool ignores) { change(ignoresAnchor_, ignores); }

    Size contentSize() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    virtual void setContentSize(Size size);

    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y) { change(scale_, {x, y}); }
    void setScaleX(float x) { setScale(x, scale_.y); }
    void setScaleY(float y) { setScale(scale_.x, y); }

    float rotation() const { return rotation_.z; }
    void setRotation(float degrees) { setRotation3D({rotation_.x, rotation_.y, degrees}); }
    Vec3 rotation3D() const { return rotation_; }
    void setRotation3D(Vec3 degrees) { change(rotation_, degrees); }
    /// In degrees: x leans the vertical edges sideways, y tilts the horizontal ones; applied before the turn.
    Vec2 skew() const { return skew_; }
    void setSkew(Vec2 degrees) { change(skew_, degrees); }

    /// Mirrors the node within its own box.
    bool flippedX() const { return flippedX_; }
    bool flippedY() const { return flippedY_; }
    void setFlippedX(bool flipped) { change(flippedX_, flipped); }
    void setFlippedY(bool flipped) { change(flippedY_, flipped); }

    /// Among siblings the higher draws later; of equals, the one added or reordered last. Below 0 is behind
    /// the parent.
    int localZ() const { return localZ_; }
    void setLocalZ(int z);
    /// Orders across the whole scene, before local z. A node with 0 takes its parent's.
    float globalZ() const { return globalZ_; }
    void setGlobalZ(float z) { globalZ_ = z; }

    const Transform& toParentTransform() const;
    Transform toSceneTransform() const;
    Vec2 toScene(Vec2 local) const { return toSceneTransform().apply(local); }
    /// A point far outside the node when the node is scaled to nothing.
    Vec2 fromScene(Vec2 point) const;
    Rect boundsInParent() const { return toParentTransform().bounds(Rect::of(size_)); }
    Rect boundsInScene() const { return toSceneTransform().bounds(Rect::of(size_)); }

    // Appearance

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// In the scene, and visible with all its ancestors.
    bool visibleInScene() const;

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    std::uint8_t opacity() const { return opacity_; }
    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    /// Whether the children take on this node's colour or opacity, as it is drawn. Both are off at first.
    bool cascadesColor() const { return cascadesColor_; }
    bool cascadesOpacity() const { return cascadesOpacity_; }
    void setCascadeColor(bool cascades) { cascadesColor_ = cascades; }
    void setCascadeOpacity(bool cascades) { cascadesOpacity_ = cascades; }
    /// The opacity with which the node is drawn, after cascading.
    std::uint8_t displayedOpacity() const;

    // Actions and jobs

    /// The action takes its first step in the next frame. An empty action does nothing.
    void runAction(const Action& action, int tag = noTag);
    void stopAction(int tag);
    void stopAllActions();
    size_t runningActionCount() const;

    /// Scheduling a key again replaces its job.
    void schedule(std::string_view key, std::function<void(float dt)> everyFrame);
    void scheduleEvery(std::string_view key, float interval, std::function<void(float dt)> job);
    void scheduleOnce(std::string_view key, float delay, std::function<void()> job);
    /// Calls `update` every frame.
    void scheduleUpdate();
    bool isScheduled(std::string_view key) const;
    void unschedule(std::string_view key);
    void unscheduleAll();

    /// Holds this node's actions and jobs, not those of its children, until `resume`.
    void pause();
    void resume();
    bool running() const { return inScene_ && !paused_; }

    /// Updates the components.
    virtual void update(float dt);

    // Each frame: first `layOutTree`, then `visit`

    /// Calls `layOut` on every visible node from here down, parents first.
    virtual void layOutTree();
    /// Draws the node and all below it. `inherited` is the parent's transform with what cascades from it.
    virtual void visit(Canvas& canvas, const DrawState& inherited);

protected:
    /// Measures and places what the node holds. It must be cheap when nothing has changed.
    virtual void layOut() {}
    /// Draws the node's own picture, over what lies below local z 0.
    virtual void draw(Canvas&, const DrawState&) {}
    /// Draws the node with its parts and children. A node that clips wraps this.
    virtual void drawContents(Canvas& canvas, const DrawState& state);

    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onSizeChanged() {}
    virtual void onChildRemoved(Node*) {}
    virtual void onChildResized(Node*) {}

private:
    template <class T>
    void change(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        transformStale_ = true;
    }

    /// Parts, then children. When `step` takes one away the walk starts over, so it may come twice to a node
    /// but misses none.
    template <class Step>
    void forEachBelow(Step step) {
        for (const auto* list : {&parts_, &children_}) {
            for (size_t i = 0; i < list->size();) {
                Node* node = (*list)[i];
                step(*node);
                i = i < list->size() && (*list)[i] == node ? i + 1 : 0;
            }
        }
    }

    bool canAdopt(const Node* node) const;
    void adopt(Node* node, bool asPart);
    void stopTree();
    void followParentSize();
    void syncJobs();

    Node* parent_ = nullptr;
    std::vector<Ptr<Node>> children_;
    std::vector<Ptr<Node>> parts_;
    mutable std::vector<Node*> drawOrder_;
    std::vector<Ptr<Component>> components_;
    Ptr<ActionRunner> actions_;
    Ptr<Object> userObject_;
    std::string name_;
    int tag_ = noTag;

    Vec2 position_;
    std::optional<Vec2> normalizedPosition_;
    Vec2 anchor_;
    Size size_;
    Vec2 scale_{1, 1};
    Vec3 rotation_;
    Vec2 skew_;
    float depth_ = 0;
    mutable Transform transform_;

    int localZ_ = 0;
    std::uint64_t arrival_ = 0;
    float globalZ_ = 0;
    Color color_ = white;
    std::uint8_t opacity_ = opaque;

    bool visible_ = true;
    bool ignoresAnchor_ = false;
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool cascadesColor_ = false;
    bool cascadesOpacity_ = false;
    bool isPart_ = false;
    bool inScene_ = false;
    bool paused_ = false;
    bool hasJobs_ = false;
    mutable bool transformStale_ = false;
    mutable bool drawOrderStale_ = false;
};

} // namespace engine
