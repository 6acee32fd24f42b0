#pragma once

#include "platform/engine/effects/skeleton.h"
#include "platform/engine/widgets/widget.h"
#include "ui/custom_ui_data.h"

/// The widget of the "spine" tag: one skeletal animation at its centre.
class CustomUISpine : public engine::Widget, public CustomUIData, public CustomUIInterface {
public:
    static CustomUISpine* create() { return engine::createAndInit<CustomUISpine>(); }

    virtual void setSpine(std::string_view json, std::string_view atlas, float scale);
    /// Null before `setSpine`.
    engine::Skeleton* getSpine() const { return skeleton_; }
    /// Does nothing before `setSpine`.
    void run_anim(std::string_view name, bool loop);
    void attach_node(engine::Node* node) override { addChild(node); }

protected:
    void onSizeChanged() override;

private:
    engine::Ptr<engine::Skeleton> skeleton_;
};
