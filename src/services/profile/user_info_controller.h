#pragma once

#include "net/connection_object.h"
#include "screens/core/listening_controller.h"

#include <string>

/// The older profile: the account with its coins in short, the statistics of each game as pages, and buttons
/// for mail, the rankings, the trade history and the password. With `editable` false the picture cannot be
/// changed. Nothing opens it.
class UserInfoController : public ListeningController {
public:
    static UserInfoController* create(const std::string& accountName, const std::string& displayName,
                                      bool editable);
    using ListeningController::init;
    virtual bool init(const std::string& accountName, const std::string& displayName, bool editable);
    void onLinked() override;

    void loadAvatar(const std::string& address);

    void on_exit();
    void on_mail();
    void on_ranking();
    void on_trade_history();
    void on_password();
    void on_change_avatar();

    void on_get_user_statistic(const connection_object& reply);

private:
    std::string account_name;
};
