#pragma once

#include "app/observer.h"
#include "platform/engine/core/object.h"

#include <vector>

namespace engine {
class Node;
}

/// Base of every screen, popup, table and widget. Controllers form a tree in which parent and child hold
/// each other until the child is removed; each also holds its view, but placing views in the scene is the
/// caller's work. Make one with `engine::createAndInit`. Main thread only.
class Controller : public engine::Object, public Observer, public Observable {
public:
    ~Controller() override;

    /// Builds the view. Returning false makes the creation fail.
    virtual bool init();
    /// Runs every frame between `scheduleUpdate` and `unscheduleUpdate`.
    virtual void update(float dt);
    void listen(Observer* from, engine::Object* data) override;
    /// Runs once the controller has been added to a parent.
    virtual void onLinked();
    /// Runs as it is removed, while it still has its parent.
    virtual void onRemove();

    engine::Node* getView() const { return view_; }
    virtual void setView(engine::Node* view);
    engine::Object* getUserData() const { return userData_; }
    virtual void setUserData(engine::Object* data);
    int getId() const { return id_; }

    virtual void addSubController(Controller* child);
    /// With `recursive`, the child's subtree goes first, the latest first. A removed controller lives to the
    /// end of the frame, so it may remove itself inside its own handler.
    virtual void removeSubController(Controller* child, bool recursive);
    virtual void removeSelf(bool recursive);

    Controller* getParent() const { return parent_; }
    /// A copy, so that the caller may add and remove while walking it.
    std::vector<engine::Ptr<Controller>> getSubControllers() const { return subControllers_; }
    /// The top of this controller's tree; itself when it has no parent.
    Controller* getRoot();

    /// The first direct sub-controller that is a `T`, or null.
    template <class T>
    T* findSubController() const {
        for (Controller* child : subControllers_) {
            if (auto* found = dynamic_cast<T*>(child))
                return found;
        }
        return nullptr;
    }

    /// The first `T` at any depth below, or null. `getRoot()->findDescendant<T>()` searches the whole tree.
    template <class T>
    T* findDescendant() const {
        T* found = findSubController<T>();
        for (size_t i = 0; !found && i < subControllers_.size(); ++i)
            found = subControllers_[i]->findDescendant<T>();
        return found;
    }

    /// The nearest `T` above, or null.
    template <class T>
    T* findAncestor() const {
        if (!parent_)
            return nullptr;
        auto* found = dynamic_cast<T*>(parent_.get());
        return found ? found : parent_->findAncestor<T>();
    }

    void scheduleUpdate();
    void unscheduleUpdate();

protected:
    Controller();

private:
    void removeSubtree();

    engine::Ptr<engine::Node> view_;
    std::vector<engine::Ptr<Controller>> subControllers_;
    engine::Ptr<engine::Object> userData_;
    engine::Ptr<Controller> parent_;
    int id_;
    bool leaving_ = false;
};
