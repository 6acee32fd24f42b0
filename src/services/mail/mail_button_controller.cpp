/*
 * Keeps the latest copy of both mail lists as their replies come, and turns them into a badge
 * every frame, writing the text and size only when the count has changed.
 */
#include "services/mail/mail_button_controller.h"

#include "services/mail/mail_messages.h"
#include "ui/view.h"

#include <fmt/core.h>

namespace key = extparamskey;

namespace {

/// The badge is round around one digit, and grows by this much for each further digit.
constexpr float badgeHeight = 28;
constexpr float badgeGrowth = 9;

} // namespace

bool MailButtonController::init() {
    Controller::init();
    command_handlers.add(cmd::__GET_ADMIN_MESSAGE__, [this](const connection_object& reply) {
        admin_messages = services::mail::lettersOf(reply, key::__ADMIN_MESSAGE__);
    });
    command_handlers.add(cmd::__GET_USER_MESSAGE__, [this](const connection_object& reply) {
        user_messages = services::mail::lettersOf(reply, key::__USER_MESSAGE__);
    });
    return true;
}

void MailButtonController::onLinked() {
    Updating::onLinked();
    // Makes the next count above zero be written again after each linking.
    last_unread = 0;
}

void MailButtonController::update(float) {
    const int unread =
        services::mail::unreadCount(admin_messages) + services::mail::unreadCount(user_messages);
    engine::Node* hint = ui::find(this, "hint");
    if (hint->visible() != (unread > 0))
        hint->setVisible(unread > 0);
    // At zero the badge is only hidden and last_unread stays: if the same count returns, the text
    // is still right.
    if (unread == 0 || unread == last_unread)
        return;
    last_unread = unread;
    const std::string count = fmt::format("{}", unread);
    ui::setText(this, "content", count);
    // One digit gives a width of 28, a count of 12 gives 28 + 9 = 37.
    hint->setContentSize({badgeHeight + badgeGrowth * static_cast<float>(count.size() - 1), badgeHeight});
}
