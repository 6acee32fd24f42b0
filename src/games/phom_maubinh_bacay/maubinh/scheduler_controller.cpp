/*
 * Each delayed call becomes a throwaway node whose action sequence ends by removing it, so
 * cancelling means removing children. Untagged steps hang directly under the view, tagged ones
 * under one group node per tag.
 */
#include "games/phom_maubinh_bacay/maubinh/scheduler_controller.h"

#include "platform/engine/actions/actions.h"
#include "platform/engine/scene/node.h"

namespace act = engine::act;

bool SchedulerController::init() {
    setView(engine::create<engine::Node>());
    return true;
}

void SchedulerController::schedule(float delay, Function function) {
    addStep(getView(), delay, std::move(function));
}

// The group node is made on first use and stays once empty. The tag must not be Node::noTag, or
// pendingCount would take the whole group for one step.
void SchedulerController::schedule(int tag, float delay, Function function) {
    engine::Node* group = getView()->childTagged(tag);
    if (group == nullptr) {
        group = engine::create<engine::Node>();
        group->setTag(tag);
        getView()->addChild(group);
    }
    addStep(group, delay, std::move(function));
}

void SchedulerController::clearAllActions() {
    getView()->removeAllChildren();
}

void SchedulerController::clearActionsByTag(int tag) {
    if (engine::Node* group = getView()->childTagged(tag))
        group->removeAllChildren();
}

int SchedulerController::pendingCount() const {
    int count = 0;
    // Two untagged steps and a group of three give 5; an emptied group adds 0.
    for (const auto& child : getView()->children())
        count += child->tag() == engine::Node::noTag ? 1 : static_cast<int>(child->children().size());
    return count;
}

void SchedulerController::addStep(engine::Node* parent, float delay, Function function) {
    auto* step = engine::create<engine::Node>();
    parent->addChild(step);
    step->runAction(act::sequence({act::delay(delay), act::call(std::move(function)), act::removeSelf()}));
}
