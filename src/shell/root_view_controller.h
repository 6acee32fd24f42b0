#pragma once

#include "app/controller.h"
#include "app/updating.h"
#include "net/listening.h"

#include <optional>

/// The top of the controller tree. It owns the current screen and what outlasts screens (the connection
/// controller, the toast, the notice banner), and answers the server commands that may come on any screen.
class RootViewController : public Updating<Listening<Controller>> {
public:
    /// Null when the root layout is missing.
    static RootViewController* create();

    bool init() override;
    void update(float dt) override;

    /// Closes the login bonuses and forgets those still to come: a player who leaves the hall takes them
    /// along.
    void dropBonuses();

    /// The slot machines' jackpots; null until the server has sent them.
    std::shared_ptr<const connection_array> jackpot_list;

private:
    void addCommandHandlers();
    void onLoadingDone();
    void onLoginDone(const std::string& status);
    void openPendingBonus();
    void on_minigame_taixiu_finish_match(const connection_object& result);
    void on_recharge_card(const connection_object& result);

    std::optional<connection_object> dailyBonus_;
    std::optional<connection_object> weeklyBonus_;
    float sinceTexturePurge_ = 0;
    int framesAtPurge_ = 0;
    float sinceBonusCheck_ = 0;
};
