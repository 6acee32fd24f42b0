/*
 * Leads the player through logging in, registering and asking about a password change, each a
 * chain of requests in which one answer triggers the next. state_ names the step that is awaited,
 * and handlers drop answers that do not fit it, so it must be set before the request goes out.
 * Each chain begins in connect(), goes on in on_connect_output() and sends a login. Registering
 * enters as a guest, creates the account, logs out and logs in again under the new name. Failures
 * end in abandonSequence(), giveUpLogin() or one of the exits.
 */
#include "net/connection_controller.h"

#include "app/app_configuration.h"
#include "app/app_string.h"
#include "app/device_info.h"
#include "app/facebook_bridge.h"
#include "app/game_registry.h"
#include "app/json_reader.h"
#include "app/navigation.h"
#include "app/preferences.h"
#include "app/user_cache.h"
#include "net/app_connector.h"
#include "net/network_watchdog.h"
#include "net/remote_documents.h"
#include "net/requests.h"
#include "platform/engine/core/log.h"
#include "platform/engine/core/scheduler.h"
#include "platform/engine/core/shutdown.h"
#include "platform/engine/loop/main_loop.h"

#include <algorithm>

namespace config = app_configuration;
namespace key = extparamskey;

namespace {

constexpr std::chrono::seconds watchdogInterval{5};
constexpr const char* firstAvatar = "0";
constexpr char loginGiveUpJob[] = "login_give_up";

std::string text(std::string_view name) {
    return app_string::text("config/connection.plist", name);
}

std::string platformText() {
    return DeviceInfo::getPlatform() + " - " + DeviceInfo::getDeviceName();
}

/// The hall's own words, which travel inside the error text as <<{"em": "…"}>>. Empty when there are none.
std::string refusalReason(std::string_view error) {
    const auto opening = error.find("<<");
    const auto closing = error.find(">>");
    // A missing "<<" gives npos, which is greater than any position found, so the second test
    // covers that case too.
    if (closing == error.npos || opening > closing)
        return {};
    std::string reason;
    // In `No<<{"em": "Full"}>>` the opening is at 2, so the JSON starts at 4 and the reason
    // becomes "Full". Text that does not parse leaves it empty.
    const auto start = opening + 2;
    if (const auto document = JsonReader::parse(error.substr(start, closing - start), "a refused login"))
        document->read("em", reason);
    return reason;
}

// Also saves the emptied cache, so the account is gone at the next start too. The login remembered
// in __login_pref__ is not touched.
void forgetPlayer() {
    auto& user = *game_model::__user_cache__;
    user.account.clear();
    user.password.clear();
    user.nick_name.clear();
    user.avatar.clear();
    user.money = 0;
    user.free_chip_money = 0;
    user.login_type = game_model::loggedOut;
    game_model::save_user_cache();
}

} // namespace

ConnectionController* ConnectionController::getInstance() {
    // detach() gives up the Ptr's ownership without releasing the object, which therefore lives as
    // long as the process.
    static auto* const instance = engine::Ptr(engine::createAndInit<ConnectionController>()).detach();
    return instance;
}

// Defined here, where network_watchdog.h is included, because destroying a unique_ptr needs the
// complete type.
ConnectionController::ConnectionController() = default;
ConnectionController::~ConnectionController() = default;

bool ConnectionController::init() {
    connection_controller::fetchDocuments([this] { exitForMaintenance(); });

    const auto loggedIn = [this] { return state_ == State::LoggedIn; };
    watchdog_ = std::make_unique<NetworkWatchdog>(watchdogInterval, loggedIn, [this, loggedIn] {
        // Alarms pile up while the window is minimised; only the first may open a dialog.
        if (loggedIn())
            exitForLostConnection();
    });
    // The instance is never destroyed, so its destructor cannot be relied on to end the watchdog.
    engine::atShutdown([this] { watchdog_.reset(); });
    return true;
}

void ConnectionController::onLinked() {
    net::attach(this);
}

void ConnectionController::onRemove() {
    net::detach(this);
}

void ConnectionController::setLoginCallback(std::function<void(const std::string&)> callback) {
    loginCallback_ = std::move(callback);
}

void ConnectionController::setMaintainanceCallback(std::function<void()> callback) {
    maintenanceCallback_ = std::move(callback);
}

bool ConnectionController::hasJoined(const std::string& roomName) const {
    return std::find(joined_rooms.begin(), joined_rooms.end(), roomName) != joined_rooms.end();
}

// Starting a sequence

void ConnectionController::login(int loginType, const std::string& userName, const std::string& password) {
    // While a sequence runs, or once the player is logged in, the call is dropped and no callback
    // hears of it.
    if (state_ != State::Idle)
        return;
    credentials_ = {loginType, userName, password};
    connect(State::ConnectingToLogIn);
}

void ConnectionController::loginFaceBook(std::function<void(bool)> callback) {
    if (state_ != State::Idle)
        return;
    FacebookBridge::loginFacebook([this, callback = std::move(callback)](const engine::ValueMap& answer) {
        const auto field = [&](const char* name) { return engine::valueAt(answer, name).asString(); };
        if (field("result") == "success") {
            // Stored now, because completeLogin() fills in only the account for this kind of
            // login, and leaves the avatar alone.
            game_model::__user_cache__->nick_name = field("name");
            game_model::__user_cache__->avatar = field("avatar");
            // The Facebook id serves as the user name, without a password.
            credentials_ = {game_model::__FACEBOOK__, field("id"), ""};
            connect(State::ConnectingToLogIn);
            return;
        }
        if (field("result") == "error")
            navigation::toast(text("FACEBOOK_ERROR"));
        // Reached for any answer but success. A login that gets through Facebook reports its
        // outcome to loginCallback_ instead.
        if (callback)
            callback(false);
    });
}

void ConnectionController::registerAccount(const std::string& userName, const std::string& password) {
    if (state_ != State::Idle)
        return;
    // Kept for the whole chain: the registration sends them, and the login that follows it uses
    // them again.
    credentials_ = {game_model::__USER__, userName, password};
    connect(State::ConnectingToRegister);
}

void ConnectionController::get_change_pass_info() {
    if (state_ == State::Idle)
        connect(State::ConnectingForPassword);
}

void ConnectionController::connect(State connecting) {
    // Set first, since without a network the next step calls listen() directly, and
    // on_connect_output() reads the state there. That made-up answer lets a missing network and a
    // failed connection share one path: back to Idle, with a toast.
    state_ = connecting;
    if (DeviceInfo::getNetwork() == DeviceInfo::NoNetwork)
        listen(this, engine::make<connect_output>(app_string::__LOST__));
    else
        net::send<connect_input>(this);
}

// Requests

void ConnectionController::sendLogin(const std::string& userName, const std::string& password) {
    net::send<login_input>(this, userName, password, credentials_.loginType, config::__PARTNER_ID__,
                           config::__REF_CODE__, DeviceInfo::getDeviceID(), config::__VERSION_CODE__);
    // Guest logins are timed as well. An answer need not cancel the job, because giveUpLogin()
    // looks at the state before it acts.
    engine::scheduler().after(this, loginGiveUpJob, loginAnswerSeconds, [this] { giveUpLogin(); });
}

void ConnectionController::sendRegistration() {
    net::sendToZone(this, cmd::__LOBBY__, cmd::__REGISTER__,
                    {{key::__USER_NAME__, credentials_.userName},
                     {key::__PASSWORD__, credentials_.password},
                     {key::__PARTNER_ID__, config::__PARTNER_ID__},
                     {key::__REF_CODE__, config::__REF_CODE__},
                     {key::__PLATFORM__, platformText()},
                     {key::__TYPE__, config::__APP_TYPE__},
                     {key::__IMEI__, DeviceInfo::getDeviceID()}});
}

void ConnectionController::get_user_info() {
    if (state_ != State::LoggedIn)
        return;
    const std::string protocol = AppConnectorBuilder::getInstance()->isUdp() ? "udp" : "tcp";
    net::sendToZone(this, cmd::__LOBBY__, cmd::__GET_USER_INFO__,
                    {{key::__NICK_NAME__, game_model::__user_cache__->nick_name},
                     {key::__AVATAR__, game_model::__user_cache__->avatar},
                     {key::__PACKAGE_GAME__, config::__PACKAGE_NAME__},
                     {key::__VERSION_, config::__VERSION_CODE__},
                     {key::__PLATFORM__, platformText()},
                     {key::__PARTNER_ID__, config::__PARTNER_ID__},
                     {key::__TYPE__, config::__APP_TYPE__},
                     {key::__PROTOCOL__, protocol}});
}

// Reports

void ConnectionController::listen(Observer*, engine::Object* data) {
    const auto* message = dynamic_cast<const network_data*>(data);
    if (!message)
        return;
    // typeId names the concrete type, and the static casts below rely on it.
    switch (message->typeId) {
    case connect_output::id:
        return on_connect_output(static_cast<const connect_output&>(*message));
    case login_output::id:
        return on_login_output(static_cast<const login_output&>(*message));
    case log_out_output::id:
        return on_log_out_output();
    case join_room_output::id:
        return on_join_room_output(static_cast<const join_room_output&>(*message));
    case extension_data::id:
        return on_extension_data_output(static_cast<const extension_data&>(*message));
    }
}

void ConnectionController::on_connect_output(const connect_output& result) {
    const State state = state_;
    // After disconnect() the state is Idle, so a late report about the line is not taken for a new
    // loss.
    if (state == State::Idle)
        return;
    // Past the connecting steps, any report about the line counts as its loss, whatever the status
    // says. A logged-in player gets the message and the client ends.
    if (state != State::ConnectingToLogIn && state != State::ConnectingToRegister &&
        state != State::ConnectingForPassword) {
        exitForLostConnection();
    } else if (result.status != app_string::__CONNECTED__) {
        state_ = State::Idle;
        navigation::toast(text("NETWORK_ERROR"));
    } else if (state == State::ConnectingToLogIn) {
        state_ = State::LoggingIn;
        sendLogin(credentials_.userName, credentials_.password);
    } else {
        state_ =
            state == State::ConnectingToRegister ? State::EnteringToRegister : State::EnteringForPassword;
        // Empty name and password enter as a guest, since the registration and the password
        // question are sent over a logged-in connection.
        sendLogin("", "");
    }
}

void ConnectionController::on_login_output(const login_output& result) {
    const State state = state_;
    if (state != State::LoggingIn && state != State::EnteringToRegister &&
        state != State::EnteringForPassword)
        return;
    // A refusal ends all three chains alike, including the guest logins that were only a step on
    // the way.
    if (result.status != app_string::__SUCCESS__) {
        navigation::toast(refusalReason(result.errorMessage));
        abandonSequence();
    } else if (state == State::LoggingIn) {
        completeLogin(result.newLoginName);
    } else if (state == State::EnteringToRegister) {
        state_ = State::Registering;
        sendRegistration();
    } else {
        state_ = State::AskingForPassword;
        net::sendToZone(this, cmd::__LOBBY__, cmd::__GET_CHANGE_PASS_INFO__,
                        {{key::__PARTNER_ID__, config::__PARTNER_ID__}});
    }
}

void ConnectionController::completeLogin(const std::string& newLoginName) {
    auto& user = *game_model::__user_cache__;
    const int type = credentials_.loginType;
    // A quick login takes its name from the server. If none came, the method returns with the
    // state still LoggingIn, and giveUpLogin() ends the attempt when its time is up.
    if (type == game_model::__QUICK__ && !newLoginName.empty())
        user.nick_name = user.account = newLoginName;
    else if (type == game_model::__USER__ || type == game_model::__FACEBOOK__)
        user.account = credentials_.userName;
    else
        return;

    user.login_type = type;
    // Only an account with a name of its own keeps a password; for the other kinds an old one is
    // wiped.
    user.password = type == game_model::__USER__ ? credentials_.password : "";
    if (type != game_model::__FACEBOOK__)
        user.avatar = firstAvatar;
    // Set before the callback runs, so that get_user_info(), which needs LoggedIn, works from
    // inside it.
    state_ = State::LoggedIn;
    game_model::save_user_cache();
    reportLogin(app_string::__SUCCESS__);
}

void ConnectionController::on_extension_data_output(const extension_data& reply) {
    if (reply.command == cmd::__REGISTER__)
        on_register(reply.params);
    else if (reply.command == cmd::__GET_USER_INFO__)
        connection_controller::on_user_info(reply.params);
}

void ConnectionController::on_register(const connection_object& reply) {
    if (!reply.getBool(key::__IS_SUCCESS__))
        return abandonSequence();
    // Marks the coming log-out as part of the registration; on_log_out_output() ignores any other.
    state_ = State::LeavingAfterRegistering;
    net::send<log_out_input>(this);
    FacebookBridge::log_register_success();
}

void ConnectionController::on_log_out_output() {
    if (state_ != State::LeavingAfterRegistering)
        return;
    // Remembered only now that the server has accepted the account, so a refused registration
    // leaves the earlier entry in place.
    Preferences& remembered = *game_model::__login_pref__;
    remembered.putBool("remember", true);
    remembered.putString("account", credentials_.userName);
    remembered.putString("password", credentials_.password);
    remembered.flush();

    // The guest has left, and the new account logs in over the same connection. From here on it is
    // an ordinary login that ends in completeLogin().
    state_ = State::LoggingIn;
    sendLogin(credentials_.userName, credentials_.password);
}

void ConnectionController::on_join_room_output(const join_room_output& result) {
    if (!result.success)
        return;
    // Keeps each name once, however often the room is joined.
    if (!hasJoined(result.roomName))
        joined_rooms.push_back(result.roomName);
    // The join of a game's own room leaves the lobby's room, whichever screen shows by now. The next lobby
    // must join it again.
    if (game_model::gameWithOwnRoom(result.roomName))
        std::erase(joined_rooms, app_configuration::__LOBBY_ROOM__);
}

// Endings

void ConnectionController::reportLogin(const std::string& status) {
    if (loginCallback_)
        loginCallback_(status);
}

// Milder than disconnect(): the credentials, the joined rooms and the cached player stay.
void ConnectionController::abandonSequence() {
    state_ = State::Idle;
    reportLogin(app_string::__FAIL__);
    net::send<disconnect_input>(this);
}

void ConnectionController::disconnect() {
    // Idle comes before the request, so a report that the line has closed is dropped by
    // on_connect_output() and does not open the lost-connection message.
    state_ = State::Idle;
    engine::scheduler().cancel(this, loginGiveUpJob);
    net::send<disconnect_input>(this);
    credentials_ = {};
    joined_rooms.clear();
    forgetPlayer();
}

void ConnectionController::exit(const std::string& text) {
    disconnect();
    // The quit is posted, so the dialog's callback returns before the loop is told to stop.
    navigation::openMessage(this, text, [] { engine::postToMainThread([] { engine::mainLoop().quit(); }); });
}

bool ConnectionController::awaitsLoginAnswer() const {
    const State state = state_;
    // The three states in which sendLogin() has been called and its answer is still out.
    // Registering is not among them, so a slow registration is not cut off by the guest login's
    // timer.
    return state == State::LoggingIn || state == State::EnteringToRegister ||
           state == State::EnteringForPassword;
}

// A server that never answers, or answers a guest without a name, would leave the player waiting for good.
// The player is told as of a lost connection, and may then try again.
void ConnectionController::giveUpLogin() {
    if (!awaitsLoginAnswer())
        return;
    engine::log::info("The login had no usable answer in {} s", loginAnswerSeconds);
    // Back to Idle before anyone is told, so that a new login() is accepted afterwards.
    disconnect();
    // Whatever waits for the login hears that the line is gone.
    net::send<connect_output>(AppConnectorBuilder::getInstance(), app_string::__LOST__);
    // Opened without a quit, unlike in exit(), so the player stays in the client.
    navigation::openMessage(this, text("CONNECTION_LOST"));
}

void ConnectionController::exitForLostConnection() {
    exit(text("CONNECTION_LOST"));
}

void ConnectionController::exitForMaintenance() {
    exit(text("MAIN_TAIN"));
    // Runs when the line has been given up and the message opened, so the callback finds the state
    // Idle and the player forgotten.
    if (maintenanceCallback_)
        maintenanceCallback_();
}
