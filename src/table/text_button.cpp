/*
 * Switches a button between enabled and disabled and sets its text, taking the opacities and the
 * text's index from numbers kept on its label.
 */
#include "table/text_button.h"

#include "platform/engine/core/log.h"
#include "platform/engine/widgets/widget.h"
#include "ui/view.h"
#include "ui/widgets.h"

namespace {

CustomRichText* labelOf(const Controller& button) {
    engine::Node* view = button.getView();
    // Without a view, or with a "label" of another type, this is null, and both callers leave the
    // text alone.
    auto* label = view ? dynamic_cast<CustomRichText*>(view->childNamed("label")) : nullptr;
    if (!label)
        engine::log::warning("A button of the table has no \"label\"");
    return label;
}

} // namespace

void TaLa_Button_Controller::setEnable(const bool& enabled) {
    enabled_ = enabled;
    CustomRichText* label = labelOf(*this);
    if (!label)
        return;
    const int opacity = static_cast<int>(ui::number(label, enabled ? "enable_opacity" : "disable_opacity"));
    // Only the low eight bits count: 255 stays 255, but 256 would become 0.
    label->setOpacity(static_cast<std::uint8_t>(opacity & 0xff));
    if (auto* widget = dynamic_cast<engine::Widget*>(getView()))
        widget->setTouchEnabled(enabled);
}

void TaLa_Button_Controller::setText(const std::string& text) {
    if (CustomRichText* label = labelOf(*this)) {
        label->setString(static_cast<int>(ui::number(label, "content_index", 0)), text);
        label->updateText(true);
    }
}
