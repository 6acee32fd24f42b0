#pragma once

#include "app/navigation.h"
#include "app/user_cache.h"
#include "lobby/home/lobby_controller.h"
#include "net/connection_controller.h"
#include "platform/device/java_methods.h"
#include "screens/core/account_screen.h"
#include "support/client/client_rig.h"

namespace test {

/// A scenario about getting into the hall and out of it.
class AccountScenario : public Scenario {
protected:
    using State = ConnectionController::State;

    static ConnectionController& connection() { return *ConnectionController::getInstance(); }
    static game_model::UserCache& user() { return *game_model::__user_cache__; }

    static void unplugNetwork() {
        device::java::define(device::java::isWifi, {});
        device::java::define(device::java::is3G, {});
    }

    /// Fills the form's fields, presses its button and lets the exchanges with the server run their course.
    void submit(std::initializer_list<std::pair<const char*, std::string>> fields,
                const char* button = "submit_button") {
        for (const auto& [key, typed] : fields)
            fill(key, typed);
        tap(button);
        step(exchangeFrames);
    }

    void expectLobby() {
        EXPECT_EQ(connection().state(), State::LoggedIn);
        EXPECT_TRUE(controller<LobbyController>());
        EXPECT_FALSE(controller<AccountScreen>());
    }

    void logOut() {
        tap("exit_button");
        stepSeconds(1);
        tap("back_panel/log_out_button");
        step(exchangeFrames);
    }

    static constexpr int exchangeFrames = 10;
};

} // namespace test
