#include "app/controller.h"

#include "platform/engine/core/scheduler.h"
#include "platform/engine/scene/node.h"

#include <algorithm>

namespace {

constexpr std::string_view updateJob = "controller update";

int nextId = 0;

} // namespace

Controller::Controller() : id_(nextId++) {}

// No sub-controller can remain here: each would still hold this one.
Controller::~Controller() {
    engine::scheduler().cancelAll(this);
}

bool Controller::init() {
    return true;
}

void Controller::update(float) {}

void Controller::listen(Observer*, engine::Object*) {}

void Controller::onLinked() {}

void Controller::onRemove() {}

void Controller::setView(engine::Node* view) {
    view_ = view;
}

void Controller::setUserData(engine::Object* data) {
    userData_ = data;
}

void Controller::addSubController(Controller* child) {
    if (!child || child->parent_ == this)
        return;
    if (child->parent_)
        child->parent_->removeSubController(child, false);
    subControllers_.emplace_back(child);
    child->parent_ = this;
    child->onLinked();
}

void Controller::removeSubController(Controller* child, bool recursive) {
    // A hook may ask for the removal that is already under way.
    if (!child || child->parent_ != this || child->leaving_)
        return;
    keepForFrame();
    child->keepForFrame();

    child->leaving_ = true;
    if (recursive)
        child->removeSubtree();
    child->onRemove();
    child->leaving_ = false;

    child->parent_ = nullptr;
    std::erase(subControllers_, child);
}

void Controller::removeSubtree() {
    const auto staying = [](const Controller* child) { return !child->leaving_; };
    for (;;) {
        const auto last = std::find_if(subControllers_.rbegin(), subControllers_.rend(), staying);
        if (last == subControllers_.rend())
            return;
        removeSubController(*last, true);
    }
}

void Controller::removeSelf(bool recursive) {
    if (parent_)
        parent_->removeSubController(this, recursive);
}

Controller* Controller::getRoot() {
    return parent_ ? parent_->getRoot() : this;
}

void Controller::scheduleUpdate() {
    engine::scheduler().everyFrame(this, updateJob, [this](float dt) { update(dt); });
}

void Controller::unscheduleUpdate() {
    engine::scheduler().cancel(this, updateJob);
}
