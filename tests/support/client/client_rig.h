#pragma once

#include "app/app_string.h"
#include "shell/app_delegate.h"
#include "shell/root_view_controller.h"
#include "support/base/log_watch.h"
#include "support/engine/engine_rig.h"
#include "support/line/line.h"

#include <gmock/gmock.h>

namespace test {

/// What has to be there before the engine starts and until it has stopped.
struct ClientSurroundings {
    explicit ClientSurroundings(practice::Options options) : server_(std::move(options)) {}

    practice::Server server_;
    Line line_{server_};
    AppDelegate application_;
};

/// The real client and a practice server in one process, joined by TCP and HTTP on free ports. Before each
/// frame the server is given the frame's time and everything under way is delivered, so a run is the same
/// however busy the machine is. The client's state is process-wide: one rig to a test.
///
/// A key is a layout's "hashkey", or "a/b" for "b" inside the style embedded as "a". Of several nodes that
/// show under one key, the one in the front-most view is meant.
class ClientRig : private ClientSurroundings, public EngineRig {
public:
    /// The client is not running yet, so that the test can prepare the server.
    explicit ClientRig(practice::Options options = {});

    // Getting in. Each takes the steps before it, unless the test has.

    /// Stops at the first frame of the loading screen.
    void launch();
    /// Goes on to the account chooser.
    void start();
    /// These two go on from the chooser to whatever a login opens. The account is made if need be.
    void logInAsGuest();
    void logIn(const std::string& name, const std::string& password);

    // The client

    RootViewController* root() const { return application_.root(); }
    /// The first `T` in the controller tree, or null.
    template <class T>
    T* controller() const {
        return root()->findDescendant<T>();
    }

    // The server

    practice::Server& server() { return server_; }
    Line& line() { return line_; }
    /// The server's end of the client, which must be logged in.
    practice::Session& session();
    practice::Account& account() { return session().account(); }
    /// Sends the client an event, from the zone or from a room, and lets it be handled.
    void push(const std::string& command, kit::Object params = {}, const practice::Room* source = nullptr);
    /// The parameters of the requests of that "group.command", the peers' included, oldest first.
    std::vector<kit::Object> requests(std::string_view name);
    /// Leaves one request for this path of the web side unanswered, and does not wait for it.
    void stallDocument(const std::string& path);
    /// Answers the stalled request, and waits for it again like any other.
    void releaseDocument(const std::string& path);

    // What the player sees

    /// Null when nothing shows under the key.
    engine::Node* find(std::string_view key) const;
    /// The front-most label that shows and contains `text`; null when there is none.
    engine::Node* findText(std::string_view text) const;
    bool shows(std::string_view key) const { return find(key) != nullptr; }
    bool showsText(std::string_view text) const { return findText(text) != nullptr; }
    /// What a label, a style around one or an edit box says.
    std::string textOf(std::string_view key) const;
    /// The toast's message; empty when none shows.
    std::string toast() const;
    /// What the message dialogs that are open say, in the order of the controller tree.
    std::vector<std::string> messages() const;
    /// From the back to the front.
    std::vector<std::string> shownTexts() const;

    /// For `ASSERT_TRUE`: a failure lists what does show.
    [[nodiscard]] testing::AssertionResult waitFor(std::string_view key, float seconds = 10);
    [[nodiscard]] testing::AssertionResult waitForText(std::string_view text, float seconds = 10);
    template <class T>
    [[nodiscard]] testing::AssertionResult waitFor(float seconds = 10) {
        return await([this] { return controller<T>() != nullptr; }, seconds, "that controller");
    }

    // What the player does. Each waits a moment for its target to come within reach, and fails the test if it
    // does not; afterwards the server's immediate answer has been handled.

    using EngineRig::tap;
    void tap(std::string_view key);
    void tapText(std::string_view text);
    /// Replaces what an edit box holds by typing.
    void fill(std::string_view key, std::string_view text);

    /// Lets popups finish opening, then writes build/screens/NAME.png.
    void snap(std::string_view name);

private:
    void deliver(float dt);
    void settleWeb() const;
    void finishLogin();
    void tapWhenReachable(const std::function<engine::Node*()>& target, std::string_view name);
    testing::AssertionResult await(const std::function<bool()>& condition, float seconds,
                                   std::string_view what);

    int stalledRequests_ = 0;
};

/// A fixture whose tests speak as the rig.
class Scenario : public testing::Test, public ClientRig {
protected:
    /// A text of the string table "config/`table`.plist".
    static std::string text(const std::string& table, std::string_view key) {
        return app_string::text("config/" + table + ".plist", key);
    }
};

} // namespace test
