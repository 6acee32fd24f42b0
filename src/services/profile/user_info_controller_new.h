#pragma once

#include "net/connection_object.h"
#include "screens/core/listening_controller.h"
#include "services/look_tabs.h"

#include <memory>
#include <string>
#include <vector>

namespace services {
class Fold;
}

/// A player's profile in three tabs: the account (picture, name, VIP card, coins, free chips, number), the
/// statistics of each game with the most played ones, and the history of recharges and exchanges. The
/// player's own profile also changes the password (account logins) and the picture (all but Facebook
/// logins); another's shows neither, nor the history, nor free chips. It asks for the statistics and the
/// history once it is in the tree, and each reply rebuilds what it shows.
class UserInfoController_New : public ListeningController {
public:
    enum Tab { infoTab, statisticsTab, historyTab };

    /// `own` for the player's own profile, which the opener knows: another player's name may read like the
    /// player's account.
    static UserInfoController_New* create(const std::string& accountName, const std::string& displayName,
                                          bool own);
    using ListeningController::init;
    virtual bool init(const std::string& accountName, const std::string& displayName, bool own);
    void onLinked() override;

    /// Shows the picture at `address`; one shorter than two characters is ignored.
    void loadAvatar(const std::string& address);

    void on_exit();
    void on_thong_tin();
    void on_thong_ke();
    void on_lich_su();
    void on_doi_mat_khau();
    void on_xem_giao_dich();
    void on_change_avatar();

    void on_get_user_statistic(const connection_object& reply);
    void on_get_transaction_log(const connection_object& reply);

    const std::string& accountName() const { return account_name; }
    bool isOwn() const { return own_; }
    int currentTab() const { return tabs_.current(); }
    /// The statistics rows' panels, in the rows' order.
    const std::vector<std::shared_ptr<services::Fold>>& folds() const { return folds_; }

private:
    void scrollLongName();
    void showStatisticRows(const std::vector<connection_object>& records);
    void showMostPlayed(const std::vector<connection_object>& records);
    void showEmptyHistory();

    std::string account_name;
    bool own_ = false;
    services::LookTabs tabs_;
    std::vector<std::shared_ptr<services::Fold>> folds_;
};
