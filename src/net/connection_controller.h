#pragma once

#include "app/controller.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class NetworkWatchdog;
class connection_object;
struct connect_output;
struct extension_data;
struct join_room_output;
struct login_output;

namespace connection_controller {

/// Who the sequence under way is for.
struct custom_data {
    int loginType = 0;
    std::string userName;
    std::string password;
};

} // namespace connection_controller

/// Takes the player from nothing to logged in: connect, log in, then the request that the sequence was for.
/// It ends the application with a dialog when the line is lost. One for the process, under the root, without
/// a view. A sequence starts only while no other is under way and nobody is logged in.
class ConnectionController : public Controller {
public:
    enum class State {
        Idle = 0,
        ConnectingToLogIn = 1,
        ConnectingToRegister = 3,
        EnteringToRegister = 5,
        LoggingIn = 7,
        LoggedIn = 8,
        Registering = 9,
        LeavingAfterRegistering = 10,
        ConnectingForPassword = 11,
        EnteringForPassword = 13,
        AskingForPassword = 14,
    };

    /// A login that has had no usable answer by then is given up as a lost connection.
    static constexpr float loginAnswerSeconds = 15;

    static ConnectionController* getInstance();

    ConnectionController();
    ~ConnectionController() override;

    bool init() override;
    void onLinked() override;
    void onRemove() override;
    void listen(Observer* from, engine::Object* data) override;

    void login(int loginType, const std::string& userName, const std::string& password);
    /// `callback` hears only of a failure at Facebook's end.
    void loginFaceBook(std::function<void(bool)> callback);
    void registerAccount(const std::string& userName, const std::string& password);
    /// Asks how to get a new password. Whoever handles the reply calls `disconnect`.
    void get_change_pass_info();
    /// The reply fills the user cache.
    void get_user_info();

    /// Logs out and forgets the player.
    void disconnect();
    /// Disconnects and shows `text` in a dialog whose button ends the application.
    void exit(const std::string& text);

    /// Called with `app_string::__SUCCESS__` or `app_string::__FAIL__`.
    void setLoginCallback(std::function<void(const std::string&)> callback);
    void setMaintainanceCallback(std::function<void()> callback);

    State state() const { return state_; }
    bool hasJoined(const std::string& roomName) const;

    /// The rooms joined since the login, each once. Whoever leaves a room takes its name out.
    std::vector<std::string> joined_rooms;

private:
    void connect(State connecting);
    void sendLogin(const std::string& userName, const std::string& password);
    void completeLogin(const std::string& newLoginName);
    void sendRegistration();
    void abandonSequence();
    void reportLogin(const std::string& status);
    bool awaitsLoginAnswer() const;
    void giveUpLogin();
    void exitForLostConnection();
    void exitForMaintenance();

    void on_connect_output(const connect_output& result);
    void on_login_output(const login_output& result);
    void on_log_out_output();
    void on_join_room_output(const join_room_output& result);
    void on_extension_data_output(const extension_data& reply);
    void on_register(const connection_object& reply);

    connection_controller::custom_data credentials_;
    /// The watchdog's thread reads it.
    std::atomic<State> state_{State::Idle};
    std::function<void(const std::string&)> loginCallback_;
    std::function<void()> maintenanceCallback_;
    std::unique_ptr<NetworkWatchdog> watchdog_;
};
