/*
 * Shows a password box and hands the typed text to the callback, from the ok button or the return
 * key alike. It does not join by itself or close on ok; listen() merely reports a refused join,
 * which leaves the box open.
 */
#include "lobby/rooms/ask_password_controller.h"

#include "net/messages.h"
#include "screens/core/form.h"
#include "ui/transitions.h"
#include "ui/view.h"

bool AskPasswordController::init() {
    setView(ui::load("xml/askpassword.xml"));
    ui::onTap(this, "exit", &AskPasswordController::on_exit_touch);
    ui::onTap(this, "ok", &AskPasswordController::on_ok_touch);
    ui::onReturn(this, "box", [this] { on_ok_touch(); });
    ui::fadeInPopup(getView());
    return true;
}

void AskPasswordController::listen(Observer*, engine::Object* data) {
    if (const auto* result = dynamic_cast<join_room_output*>(data); result && !result->success)
        form::tell("config/askpassword.plist", "ERROR");
}

void AskPasswordController::setPassword(const std::string& text) {
    ui::setText(this, "box", text);
}

void AskPasswordController::on_ok_touch() {
    // Without a callback, ok does nothing.
    if (onPassword_)
        onPassword_(ui::text(this, "box"));
}

void AskPasswordController::on_exit_touch() {
    removeSelf(true);
}
