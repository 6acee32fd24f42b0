/*
 * Checks the length of the typed name, sends it to the lobby and waits for the reply. A refusal
 * shows the server's message and leaves the dialog open for another try; acceptance updates the
 * cached user and closes it.
 */
#include "screens/core/change_nick_name_controller.h"

#include "app/navigation.h"
#include "app/user_cache.h"
#include "net/connection_controller.h"
#include "net/requests.h"
#include "platform/engine/core/scheduler.h"
#include "screens/core/form.h"
#include "ui/view.h"

namespace {

constexpr const char* texts = "config/changenick.plist";
// Both limits are inclusive and count bytes, not letters: in UTF-8, seven letters of three bytes
// each make 21 and are too many.
constexpr size_t fewestBytes = 4;
constexpr size_t mostBytes = 20;

} // namespace

bool ChangeNickNameController::init() {
    setView(ui::load("xml/change_nick_name_dialog.xml"));
    ui::onTap(this, "ok", &ChangeNickNameController::on_ok);
    ui::onReturn(this, "username", [this] { on_ok(); });
    command_handlers.add(cmd::__CHANGE_NICK__, this, &ChangeNickNameController::on_change_nick);
    return true;
}

void ChangeNickNameController::on_ok() {
    const std::string nick = form::field(this, "username");
    if (nick.size() < fewestBytes || nick.size() > mostBytes)
        return form::tell(texts, "ERROR_SIZE");
    net::sendToZone(this, cmd::__LOBBY__, cmd::__CHANGE_NICK__, {{extparamskey::__NEW_NICK__, nick}});
}

void ChangeNickNameController::on_change_nick(const connection_object& reply) {
    if (!reply.getBool(extparamskey::__IS_SUCCESS__))
        return navigation::toast(*reply.getString(extparamskey::__MESSAGE__));
    game_model::__user_cache__->nick_name = *reply.getString(extparamskey::__NEW_NICK__);
    ConnectionController::getInstance()->get_user_info();
    // Removal is posted rather than done inside the reply's own handler; `whileAlive` ties the
    // task to this controller's lifetime.
    engine::postToMainThread(engine::whileAlive(this, [this] { removeSelf(true); }));
    form::tell(texts, "SUCCESS");
}
