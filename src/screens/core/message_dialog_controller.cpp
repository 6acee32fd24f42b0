/*
 * Shows a text with an OK button above the screens, and on a tap runs the callback and then
 * removes itself.
 */
#include "screens/core/message_dialog_controller.h"

#include "screens/core/dialog_text.h"
#include "screens/core/layers.h"
#include "ui/view.h"

MessageDialogController* MessageDialogController::create(Callback onOk, const std::string& text) {
    return engine::createAndInit<MessageDialogController>(std::move(onOk), text);
}

bool MessageDialogController::init(Callback onOk, const std::string& text) {
    setView(ui::load("xml/message_dialog.xml"));
    onOk_ = std::move(onOk);
    showDialogText(this, text);
    ui::onTap(this, "ok", &MessageDialogController::on_ok);
    getView()->setLocalZ(layer::dialog);
    return true;
}

void MessageDialogController::on_ok() {
    // The callback may be empty. It runs before the removal, which comes last because the dialog
    // may not outlive it.
    if (onOk_)
        onOk_();
    removeSelf(true);
}
