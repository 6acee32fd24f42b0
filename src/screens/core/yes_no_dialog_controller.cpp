/*
 * Asks a question with two buttons, which both end in `answer`: it reports the choice together
 * with the state of the optional check box, then removes the dialog.
 */
#include "screens/core/yes_no_dialog_controller.h"

#include "screens/core/check_box_controller.h"
#include "screens/core/dialog_text.h"
#include "screens/core/layers.h"
#include "ui/view.h"

YesNoDialogController* YesNoDialogController::create(Callback onAnswer, const std::string& text,
                                                     bool showCheckBox) {
    return engine::createAndInit<YesNoDialogController>(std::move(onAnswer), text, showCheckBox);
}

bool YesNoDialogController::init(Callback onAnswer, const std::string& text, bool showCheckBox) {
    setView(ui::load("xml/yes_no_dialog.xml"));
    onAnswer_ = std::move(onAnswer);
    showDialogText(this, text);
    ui::onTap(this, "ok", [this] { answer(true); });
    ui::onTap(this, "no", [this] { answer(false); });
    if (showCheckBox)
        addCheckBox();
    else
        ui::setVisible(this, "checkbox_container", false);
    getView()->setLocalZ(layer::dialog);
    return true;
}

void YesNoDialogController::addCheckBox() {
    auto* box = CheckBoxController::addTo(this, ui::find(this, "checkbox"), false);
    // Copies the state on each tap, so `answer` need not know whether there is a box. Without one,
    // `checked_` stays false.
    ui::onTap(this, "check_box", [this, box] { checked_ = box->isChecked(); });
}

void YesNoDialogController::answer(bool yes) {
    // Reported before the removal, after which the dialog may no longer exist.
    if (onAnswer_)
        onAnswer_(yes, checked_);
    removeSelf(true);
}
