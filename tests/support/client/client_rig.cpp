// The client's way in, and its lines to the server.
#include "support/client/client_rig.h"

#include "app/user_cache.h"
#include "net/connection_controller.h"
#include "platform/engine/http/http.h"
#include "screens/core/manage_user_controller.h"
#include "web/image_cache.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace test {
namespace {

// Real time, and only reached when something is wrong.
constexpr auto patience = std::chrono::seconds(20);
// Longer than the loading screen ever waits.
constexpr float secondsToStart = 12;
// The swap of screens, and the new screen's first few exchanges with the server.
constexpr int framesAfterLogin = 10;

} // namespace

// ClientSurroundings is the first base, so the server, the line and the application exist before
// EngineRig is built and outlive its closing of the main loop. The server's port can therefore be
// read here.
ClientRig::ClientRig(practice::Options options) : ClientSurroundings(std::move(options)) {
    setenv("KAVREL5_HOST", "127.0.0.1", 1);
    setenv("KAVREL5_PORT", std::to_string(server_.port()).c_str(), 1);
    setenv("KAVREL5_WEB_URL", server_.web().url("").c_str(), 1);
    // The hook runs ahead of each main loop step, so the client meets a frame with its mail
    // already delivered.
    setFrameHook([this](float dt) { deliver(dt); });
}

void ClientRig::deliver(float dt) {
    // The last frame's requests come before the server's timers, however late their thread sent them.
    line_.settle();
    // This is the one call that gives the server time; settling polls it with 0. The second settle
    // carries what its timers have just sent, so the coming frame sees it.
    server_.poll(dt);
    line_.settle();
    settleWeb();
}

// Waits until no more requests are pending than were stalled on purpose: with one stalled and
// three pending, it goes on yielding until two are answered. A timeout fails the test but returns
// from this function only.
void ClientRig::settleWeb() const {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    crosspromotion::waitForImageWorkers();
    while (engine::http::pendingCount() > stalledRequests_) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "A web request gets no answer";
        std::this_thread::yield();
    }
}

// A root controller means that the application already runs, which makes a second call harmless.
// The base's launch is named in full because this one hides it.
void ClientRig::launch() {
    if (!root())
        EngineRig::launch(application_);
}

void ClientRig::start() {
    launch();
    ASSERT_TRUE(waitFor<ManageUserController>(secondsToStart));
}

void ClientRig::logInAsGuest() {
    start();
    tap("guest_button");
    finishLogin();
}

void ClientRig::logIn(const std::string& name, const std::string& password) {
    server_.accounts().add(name, password);
    start();
    tap("login_button");
    fill("username", name);
    fill("password", password);
    tap("submit_button");
    finishLogin();
}

// The login gets one second, 60 frames at the default pace. When it fails, the assertion leaves
// this function before the further frames are stepped.
void ClientRig::finishLogin() {
    const auto loggedIn = [] {
        return ConnectionController::getInstance()->state() == ConnectionController::State::LoggedIn;
    };
    ASSERT_TRUE(await(loggedIn, 1, "the login"));
    step(framesAfterLogin);
}

// A Facebook login is looked up with a prefix, so account "42" is sought as "fb:42". An unknown
// account and one without a session end in the same exception, since a reference cannot be null.
practice::Session& ClientRig::session() {
    const auto& user = *game_model::__user_cache__;
    const std::string prefix = user.login_type == game_model::__FACEBOOK__ ? "fb:" : "";
    const practice::Account* own = server_.accounts().find(prefix + user.account);
    practice::Session* found = own ? server_.sessionOf(*own) : nullptr;
    if (!found)
        throw std::logic_error("The client is not logged in");
    return *found;
}

void ClientRig::push(const std::string& command, kit::Object params, const practice::Room* source) {
    session().send(command, std::move(params), source);
    // The first frame's hook brings the event to the client before that frame runs; the second's
    // delivers whatever the client sent in reply.
    step(2);
}

std::vector<kit::Object> ClientRig::requests(std::string_view name) {
    line_.settle();
    std::vector<kit::Object> found;
    for (auto& request : server_.tap().received(name))
        found.push_back(std::move(request.params));
    return found;
}

void ClientRig::stallDocument(const std::string& path) {
    server_.web().stall(path);
    // Raising the allowance keeps the next frame from waiting for this request. Each stall needs
    // its own release, or the count no longer matches.
    ++stalledRequests_;
}

void ClientRig::releaseDocument(const std::string& path) {
    server_.web().release(path);
    --stalledRequests_;
}

} // namespace test
