// The tree of nodes: who holds whom, and in which order.
#include "platform/engine/scene/node.h"

#include "platform/engine/actions/action_runner.h"
#include "platform/engine/core/log.h"

#include <algorithm>

namespace engine {
namespace {

// One counter serves all nodes, so of two siblings with equal local z the one numbered later draws
// later.
std::uint64_t nextArrival() {
    static std::uint64_t count = 0;
    return ++count;
}

template <class T, class Test>
T* firstThat(const std::vector<Ptr<T>>& list, Test test) {
    const auto found = std::ranges::find_if(list, test);
    return found == list.end() ? nullptr : found->get();
}

} // namespace

Node::Node() = default;

Node::~Node() {
    stopAllActions();
    unscheduleAll();
    removeAllComponents();
    for (const auto* list : {&children_, &parts_}) {
        // A child that someone else still holds outlives this node, so its raw parent pointer must
        // not be left behind.
        for (Node* node : *list)
            node->parent_ = nullptr;
    }
}

Node* Node::childNamed(std::string_view name) const {
    return firstThat(children(), [&](const Node* child) { return child->name_ == name; });
}

Node* Node::childTagged(int tag) const {
    return firstThat(children(), [&](const Node* child) { return child->tag_ == tag; });
}

const std::vector<Node*>& Node::drawOrder() const {
    if (drawOrderStale_) {
        drawOrder_.assign(parts_.begin(), parts_.end());
        drawOrder_.insert(drawOrder_.end(), children_.begin(), children_.end());
        // Parts lie closest to their owner: over the children behind it and under those in front.
        const auto rank = [](const Node* node) {
            // Compared before z: a child at -1 gets layer 0, a part 1 whatever its z, and a child
            // at 0 gets 2, so they draw in that order.
            const int layer = node->isPart_ ? 1 : node->localZ_ < 0 ? 0 : 2;
            return std::tuple(layer, node->localZ_, node->arrival_);
        };
        std::ranges::sort(drawOrder_, {}, rank);
        drawOrderStale_ = false;
    }
    return drawOrder_;
}

void Node::addChild(Node* child) {
    if (canAdopt(child))
        adopt(child, false);
}

void Node::addChild(Node* child, int localZ) {
    if (child)
        child->setLocalZ(localZ);
    addChild(child);
}

void Node::takePlaceOf(Node* standIn) {
    Node* parent = standIn ? standIn->parent_ : nullptr;
    if (!parent || standIn == this)
        return;
    parent->addChild(this);
    if (parent_ != parent)
        return;
    // Written directly, because setLocalZ would hand out a new arrival number and put the node
    // over siblings of equal z.
    localZ_ = standIn->localZ_;
    arrival_ = standIn->arrival_;
    parent->drawOrderStale_ = true;
    standIn->removeFromParent();
}

void Node::addPart(Node* part, int localZ) {
    if (!canAdopt(part))
        return;
    part->setLocalZ(localZ);
    adopt(part, true);
}

void Node::removeChild(Node* child) {
    // The second test accepts a child of an inner container, recognised by its list being the very
    // one that children() returns.
    if (child && child->parent_ && (child->parent_ == this || &child->parent_->children_ == &children()))
        child->removeFromParent();
}

void Node::removeAllChildren() {
    while (!children().empty())
        children().back()->removeFromParent();
}

void Node::removeAllParts() {
    while (!parts_.empty())
        parts_.back()->removeFromParent();
}

void Node::removeFromParent() {
    if (!parent_)
        return;
    // Detaching comes first because it runs onExit: whatever that hook starts is then stopped too.
    detachFromParent();
    stopTree();
}

void Node::detachFromParent() {
    Node* parent = std::exchange(parent_, nullptr);
    if (!parent)
        return;
    // The list may hold the last reference, and the lines after the erase still use this node.
    keepForFrame();
    // From the back, so that emptying a long list takes linear time.
    auto& siblings = isPart_ ? parent->parts_ : parent->children_;
    // base() of a reverse iterator points one past the element found, hence the step back.
    siblings.erase(std::prev(std::find(siblings.rbegin(), siblings.rend(), this).base()));
    parent->drawOrderStale_ = true;
    setInScene(false);
    if (!isPart_)
        parent->onChildRemoved(this);
}

void Node::setInScene(bool inScene) {
    if (inScene_ == inScene)
        return;
    inScene_ = inScene;
    syncJobs();
    if (inScene)
        onEnter();
    // Passes the member, not the argument: if onEnter took this node out of the scene again, the
    // nodes below must follow the newer state. Parents thus enter before what lies below them and
    // leave after it.
    forEachBelow([this](Node& node) { node.setInScene(inScene_); });
    if (!inScene)
        onExit();
}

bool Node::visibleInScene() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->visible_)
            return false;
    }
    return inScene_;
}

void Node::setLocalZ(int z) {
    if (localZ_ == z)
        return;
    localZ_ = z;
    // With A and B both at 0, moving A to 1 and back to 0 leaves it drawn over B.
    arrival_ = nextArrival();
    if (parent_)
        parent_->drawOrderStale_ = true;
}

void Node::addComponent(Component* added) {
    if (!added || added->owner_ || (!added->name().empty() && component(added->name())))
        return;
    added->owner_ = this;
    components_.emplace_back(added);
}

Component* Node::component(std::string_view name) const {
    return firstThat(components_, [&](const Component* component) { return component->name() == name; });
}

void Node::removeAllComponents() {
    // The list is emptied first, which ends a walk in update that is under way, and a component
    // that is removed during its own update lives on until the frame ends.
    for (Component* component : std::exchange(components_, {})) {
        component->owner_ = nullptr;
        component->keepForFrame();
    }
}

bool Node::canAdopt(const Node* node) const {
    // Walks from this node up to the root; meeting the candidate there means that adopting it
    // would close a loop. Null is refused without a warning.
    for (const Node* above = this; above && node; above = above->parent_) {
        if (above == node) {
            log::warning("Node \"{}\" cannot be added below itself", node->name_);
            return false;
        }
    }
    return node != nullptr;
}

void Node::adopt(Node* node, bool asPart) {
    // Must precede the change of isPart_, which tells detachFromParent which of the old parent's
    // lists to search.
    node->detachFromParent();
    (asPart ? parts_ : children_).emplace_back(node);
    drawOrderStale_ = true;
    node->parent_ = this;
    node->isPart_ = asPart;
    node->arrival_ = nextArrival();
    node->followParentSize();
    // Last, so that onEnter finds the parent, order and size already in place.
    node->setInScene(inScene_);
}

void Node::stopTree() {
    stopAllActions();
    unscheduleAll();
    for (const auto* list : {&parts_, &children_}) {
        for (Node* node : *list)
            node->stopTree();
    }
}

} // namespace engine
