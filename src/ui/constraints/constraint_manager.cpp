/*
 * Runs size constraints once a frame. A single scheduled updater first drops managers that are no
 * longer shared, then lets the others run their entries. An entry goes from waiting to started
 * when its target enters the scene, and is removed once the target is gone or has left.
 */
#include "ui/constraints/constraint_manager.h"

#include "platform/engine/core/scheduler.h"
#include "ui/ui_parser.h"

UIConstraintManager* UIConstraintManager::create(std::string name) {
    return engine::create<UIConstraintManager>(std::move(name));
}

void UIConstraintManager::takeConstraintsOf(UIConstraintManager& other) {
    // These go behind the entries already here, in their old order. Clearing the other list keeps
    // them from running twice a frame.
    entries_.insert(entries_.end(), other.entries_.begin(), other.entries_.end());
    other.entries_.clear();
}

void UIConstraintManager::custom_update(float dt) {
    bool dropped = false;
    // The loop holds references into the list, so a constraint must not push another one to this
    // manager while it updates.
    for (Entry& entry : entries_) {
        const engine::Node* target = entry.constraint->target();
        if (target && target->inScene()) {
            entry.started = true;
            entry.constraint->update(dt);
        } else if (!target || entry.started) {
            // Only marked here, since erasing would upset the running loop. A target that has
            // never been in the scene does not get this far and goes on waiting.
            entry.constraint = nullptr;
            dropped = true;
        }
    }
    if (dropped)
        std::erase_if(entries_, [](const Entry& entry) { return !entry.constraint; });
}

namespace ui_parser_custom {

void ui_parser_manager_update::require() {
    if (!_instance_manager_update) {
        _instance_manager_update = new ui_parser_manager_update;
        engine::scheduler().everyFrame(_instance_manager_update, "constraints",
                                       [](float dt) { _instance_manager_update->update(dt); });
    }
}

void ui_parser_manager_update::update(float dt) {
    // This comes before the updates, so a manager dropped here does not run again.
    std::erase_if(UIParser::__totalManagers,
                  [](const auto& manager) { return manager->referenceCount() < 2; });
    for (UIConstraintManager* manager : UIParser::__totalManagers)
        manager->custom_update(dt);
}

} // namespace ui_parser_custom
