#pragma once

#include "ui/constraints/constraints.h"

/// The constraints of one parsed tree, as a component of its root.
class UIConstraintManager : public engine::Component {
public:
    static constexpr const char* readerName = "constraintManager";

    using Component::Component;
    static UIConstraintManager* create(std::string name);

    void pushConstraint(UIConstraint* constraint) { entries_.push_back({constraint}); }
    void takeConstraintsOf(UIConstraintManager& other);

    /// Runs the constraints in the order pushed. One waits until its node enters the scene, and is dropped
    /// for good when the node has left it.
    virtual void custom_update(float dt);

private:
    struct Entry {
        engine::Ptr<UIConstraint> constraint;
        bool started = false;
    };

    std::vector<Entry> entries_;
};

namespace ui_parser_custom {

/// Runs the manager of every parsed tree once a frame.
class ui_parser_manager_update {
public:
    /// Makes and schedules the one instance, unless there is one.
    static void require();

    void update(float dt);
};

/// Null until the first parse.
inline ui_parser_manager_update* _instance_manager_update = nullptr;

} // namespace ui_parser_custom
