/*
 * Keeps the two lists of letters as they arrive and draws the one whose tab is chosen, each letter
 * as a row that mail_rows ties to its record. A tap on a row finds the record there and openMail
 * swaps the list for the reading panel; leaving the panel builds the list anew. system_tab decides
 * which list is drawn and whether opening a letter marks it read. A recharge starts from the open
 * letter and ends in on_recharge_card.
 */
#include "services/mail/mail_controller.h"

#include "app/media_cache.h"
#include "app/navigation.h"
#include "app/player_text.h"
#include "app/user_cache.h"
#include "platform/engine/scene/node.h"
#include "screens/core/active_button_controller.h"
#include "services/mail/mail_messages.h"
#include "services/payment/recharge.h"
#include "ui/view.h"

namespace key = extparamskey;
namespace mail = services::mail;

namespace {

/// A letter that has been read is listed faintly.
constexpr std::uint8_t readOpacity = 50;
constexpr float titleFallbackLength = 30;

} // namespace

MailController* MailController::create(bool allowRecharge) {
    return engine::createAndInit<MailController>(allowRecharge);
}

bool MailController::init(bool allowRecharge) {
    Controller::init();
    allow_recharge = allowRecharge;
    system_tab = true;
    setView(ui::load("xml/mail.xml"));
    ui::onTap(this, "exit", &MailController::on_exit);
    ui::onTap(this, "mail_exit", &MailController::on_mail_exit);
    ui::onTap(this, "mail_item_touch", &MailController::on_mail_touch);
    for (const auto& [name, system] :
         {std::pair{"he_thong_button", true}, std::pair{"tin_nhan_button", false}}) {
        engine::Node* node = ui::find(this, name);
        ActiveButtonController* button = ui::drive<ActiveButtonController>(this, node);
        // The order matters: the system button goes in first, and the lines after the loop rely on
        // it to light the tab that matches system_tab.
        tab_buttons.push_back(button);
        ui::onTap(this, node, "click", [this, button, system] { on_button_touch(button, system); });
    }
    tab_buttons.front()->on_active(true);
    tab_buttons.back()->on_active(false);

    command_handlers.add(cmd::__GET_ADMIN_MESSAGE__, [this](const connection_object& reply) {
        admin_messages = mail::lettersOf(reply, key::__ADMIN_MESSAGE__);
        // A list for the tab in view is drawn at once, which also shuts a letter being read; one
        // for the other tab is kept until that tab is chosen.
        if (system_tab)
            showSystemMails();
    });
    command_handlers.add(cmd::__GET_USER_MESSAGE__, [this](const connection_object& reply) {
        user_messages = mail::lettersOf(reply, key::__USER_MESSAGE__);
        if (!system_tab)
            showPrivateMails();
    });
    command_handlers.add(cmd::__RECHARGE_CARD__, this, &MailController::on_recharge_card);
    return true;
}

void MailController::onRemove() {
    // These are bare pointers to the tab controllers, so they are dropped before the base class's
    // own removal runs.
    tab_buttons.clear();
    ListeningController::onRemove();
}

void MailController::on_exit() {
    ui::close(this);
}

void MailController::on_mail_exit() {
    ui::setVisible(this, "mail_content_layout", false);
    // openMail emptied the list, so it has to be built again from the stored letters.
    system_tab ? showSystemMails() : showPrivateMails();
}

void MailController::on_button_touch(ActiveButtonController* chosen, bool system) {
    for (ActiveButtonController* button : tab_buttons)
        button->on_active(button == chosen);
    system_tab = system;
    system ? showSystemMails() : showPrivateMails();
}

void MailController::showSystemMails() {
    showMails(admin_messages);
}

void MailController::showPrivateMails() {
    showMails(user_messages);
}

void MailController::clearList() {
    ui::find(this, "mail_list")->removeAllChildren();
    // The keys are the bare pointers of the rows just removed, so the map must be emptied along
    // with the list.
    mail_rows.clear();
}

void MailController::showMails(const std::optional<std::vector<connection_object>>& letters) {
    clearList();
    ui::setVisible(this, "mail_loading", false);
    ui::setVisible(this, "mail_content_layout", false);
    // A list that has not come yet and one that came empty both lead to "nomail".
    const bool any = letters && !letters->empty();
    if (any) {
        engine::Node* list = ui::find(this, "mail_list");
        for (const connection_object& letter : *letters)
            list->addChild(createMailItem(letter));
    }
    ui::setVisible(this, "mail_listview", any);
    ui::setVisible(this, "nomail", !any);
    ui::refresh(2);
}

engine::Node* MailController::createMailItem(const connection_object& letter) {
    engine::Node* row = ui::buildRow(this, "mail_item");
    if (!mail::isUnread(letter))
        row->setOpacity(readOpacity);
    engine::Node* title = ui::find(row, "mail_title");
    const auto longest = static_cast<size_t>(ui::number(title, "max_character", titleFallbackLength));
    // The line breaks go first, then the title is cut to the layout's "max_character", or to 30
    // without one, and what remains is fitted to its node.
    ui::setFittedText(row, "mail_title", shortName(onOneLine(letter.textOr(key::__TITLE__, "")), longest));
    ui::setText(row, "mail_time", mail::sentOn(letter));
    mail_rows.insert_or_assign(row, letter);
    return row;
}

void MailController::on_mail_touch(engine::Widget* sender) {
    // Found only if the touched widget is the very node that createMailItem entered as a key; a
    // touch from elsewhere opens nothing.
    const auto found = mail_rows.find(sender);
    if (found != mail_rows.end())
        openMail(found->second);
}

// Taken by value, because on_mail_touch passes an entry of mail_rows and clearList destroys that
// entry halfway through; a reference would be left dangling.
void MailController::openMail(connection_object letter) {
    // Only a personal letter counts as read once it is opened here.
    if (!system_tab && mail::isUnread(letter))
        mail::markRead(this, letter);
    clearList();
    ui::setVisible(this, "mail_listview", false);
    ui::setVisible(this, "nomail", false);
    ui::setVisible(this, "mail_content_layout", true);
    // Hidden first, so that the button of a letter opened earlier does not stay for one without a
    // rechargeable card.
    ui::setVisible(this, "mail_nap_tien_button", false);
    if (mail::cardOf(letter, allow_recharge) == mail::Card::rechargeable) {
        ui::setVisible(this, "mail_nap_tien_button", true);
        // The tap holds its own copy of the letter, as the row's record is gone by then. The
        // callback raises "touch_prevent", and on_recharge_card lowers it when the reply comes,
        // whether or not the recharge succeeded.
        ui::onTap(this, "mail_nap_tien_touch", [this, letter] {
            mail::offerRecharge(this, letter, [this] { ui::setVisible(this, "touch_prevent", true); });
        });
    }
    ui::setText(this, "mail_content", letter.textOr(key::__CONTENT__, ""));
    media_cache::play("MO_THU");
    ui::refresh(2);
}

void MailController::on_recharge_card(const connection_object& reply) {
    ui::setVisible(this, "touch_prevent", false);
    // A reply without the flag counts as a failure: the recharge button stays, and the VIP flag is
    // not touched here.
    const bool success = reply.boolOr(key::__IS_SUCCESS__, false);
    const std::string result = services::payment::takeRechargeResult(reply);
    if (success) {
        // The server's word on the player's standing: a recharge that it calls no VIP's takes the flag away.
        if (reply.containsKey(key::__IS_VIP__))
            game_model::__user_cache__->is_vip = reply.intOr(key::__IS_VIP__, 0) == 1;
        ui::setVisible(this, "mail_nap_tien_button", false);
    }
    services::payment::tellRechargeResult(this, services::payment::Teller::classicMail, result);
}
