#include "table/text_button.h"

#include "platform/engine/widgets/widget.h"
#include "ui/view.h"
#include "ui/widgets/rich_text.h"

engine::Node* TextButtonController::caption() const {
    if (engine::Node* label = ui::findOptional(getView(), "label"))
        return label;
    return ui::findOptional(getView(), "text");
}

void TextButtonController::setText(const std::string& text) {
    if (auto* label = dynamic_cast<CustomRichText*>(caption()))
        label->setString(static_cast<int>(ui::number(label, "content_index", 0)), text);
}

void TextButtonController::setEnable(const bool& enabled) {
    enabled_ = enabled;
    if (engine::Node* label = caption()) {
        const float opacity = enabled ? ui::number(label, "enable_opacity", litOpacity)
                                      : ui::number(label, "disable_opacity", dimmedOpacity);
        // Written as a byte, as the layout's numbers wrap past 255.
        label->setOpacity(static_cast<std::uint8_t>(static_cast<int>(opacity) & 0xff));
    }
    if (auto* widget = dynamic_cast<engine::Widget*>(getView()))
        widget->setTouchEnabled(enabled);
}
