#pragma once

#include "screens/core/listening_controller.h"

#include <map>
#include <vector>

class ActiveButtonController;

/// The older mail screen, of the coin-and-chip room list: the hall's letters and the personal ones in two
/// tabs, listed by title and date. A letter opens in a reading panel in the list's place, and a card that it
/// carries can be recharged from there; this screen tells the result itself, as the root does. It asks for
/// nothing when it opens: its opener asks for the mail.
class MailController : public ListeningController {
public:
    static MailController* create(bool allowRecharge);
    using Controller::init;
    virtual bool init(bool allowRecharge);
    void onRemove() override;

    void showSystemMails();
    void showPrivateMails();
    void openMail(connection_object letter);

    void on_exit();
    void on_mail_exit();
    void on_mail_touch(engine::Widget* sender);
    void on_button_touch(ActiveButtonController* button, bool system);
    void on_recharge_card(const connection_object& reply);

    bool systemTab() const { return system_tab; }

private:
    void showMails(const std::optional<std::vector<connection_object>>& letters);
    engine::Node* createMailItem(const connection_object& letter);
    void clearList();

    std::vector<ActiveButtonController*> tab_buttons;
    std::optional<std::vector<connection_object>> user_messages;
    std::optional<std::vector<connection_object>> admin_messages;
    std::map<const engine::Node*, connection_object> mail_rows;
    bool system_tab = true;
    bool allow_recharge = true;
};
