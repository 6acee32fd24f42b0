#pragma once

#include "screens/core/listening_controller.h"

#include <vector>

/// The mail popup: personal letters and the hall's in two tabs, each letter a title bar that unfolds to its
/// text when tapped. Opening an unread letter tells the server it has been read; a letter that carries a
/// prepaid card offers to recharge it into the account, after a question. The lists are asked for once the
/// popup stands open, and every reply draws its list again.
class MailController_New : public ListeningController {
public:
    enum Tab { personalTab, hallTab };

    /// `allowRecharge` false keeps no card's button.
    static MailController_New* create(bool allowRecharge);
    using Controller::init;
    virtual bool init(bool allowRecharge);

    void on_get_admin_message(const connection_object& reply);
    void on_get_user_message(const connection_object& reply);
    void on_tin_nhan();
    void on_he_thong();
    void on_exit();

    Tab currentTab() const { return currentTab_; }

private:
    void showTab(Tab tab);
    void showMailList(Tab tab, const std::vector<connection_object>& letters);
    void addRow(engine::Node* list, const connection_object& letter, size_t index);

    bool allow_recharge = true;
    Tab currentTab_ = personalTab;
};
