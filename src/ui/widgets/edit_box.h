#pragma once

#include "platform/engine/widgets/edit_box.h"
#include "ui/custom_ui_data.h"

namespace engine {
class Sprite;
}

/// The input line of the "textfield" tag. Its background is hidden: the layout draws the frame.
class CustomUIEditBox : public engine::EditBox, public CustomUIData, public CustomUIInterface {
public:
    static CustomUIEditBox* create(engine::Size size, std::string_view backgroundFile);
    static CustomUIEditBox* create(engine::Size size, engine::Sprite* background);

    virtual void setString(std::string_view text) { setText(text); }
    /// What the box holds, whether set or typed.
    virtual std::string getString() const { return text(); }
    void attach_node(engine::Node* node) override { addChild(node); }
};
