// The shipped client as a player's machine runs it: its own process, in a window, against the practice
// server. Each figure waits for the screen to settle, says how many frames it saw, and leaves the others be
// if it fails. The moving table is Xèng playing by itself over a table, whose lamps run round the board.
#include "bench/support/player.h"
#include "bench/support/shipped_client.h"
#include "bench/support/shipped_route.h"
#include "games/slots/xeng_controller.h"
#include "lobby/home/lobby_controller.h"
#include "platform/engine/loop/main_loop.h"
#include "platform/engine/loop/window.h"
#include "support/view/shown.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <atomic>
#include <optional>
#include <thread>

namespace {

using benchmark::UserCounters;
using engine::Vec2;

/// Long enough for the entrance of a screen to end.
constexpr double arrivalSeconds = 4;
constexpr double stillSeconds = 2;
constexpr double settlingPatience = 20;
constexpr double measuredSeconds = 10;
/// The system counts processor time in hundredths of a second: a still screen is watched long enough that
/// one more of them changes its figure by no more than 0.05.
constexpr double stillMeasuredSeconds = 20;
constexpr double loginPatience = 30;
/// After a step's taps, for the server to see the client where it should be.
constexpr double arrivalPatience = 15;
constexpr engine::Size windowSize = bench::shippedWindow;
/// The tag of Xèng's button on the launcher's ring.
constexpr int xengOnTheRing = 15;

/// Where the taps go, found by playing the same way in this process with a window of the same size: one list
/// of taps for each step of the way, and where the step comes to.
struct Route {
    enum Step { toLobby, toRoomList, toStillTable, toMovingTable, steps };

    std::string loginButton;
    std::array<std::vector<std::array<int, 2>>, steps> taps;
    std::array<bench::Checkpoint, steps> checkpoints;
};

/// Xèng from the launcher at a table, playing by itself: its lamps run round, stop, and run again.
void startXeng(bench::Player& player) {
    player.tap("hover");
    player.tap(
        [] {
            engine::Node* ring = test::findShown("buttons_mini_game");
            return ring ? ring->childTagged(xengOnTheRing) : nullptr;
        },
        "Xèng on the ring");
    player.waitUntil(
        [&] {
            const auto* machine = player.controller<XengController>();
            return machine && machine->stake() > 0;
        },
        "the Xèng table");
    player.tap("betitem_1");
    player.tap("autoButton");
}

Route findRoute() {
    bench::Player player(false, windowSize);
    Route route{bench::watchedLoginButton(player)};
    size_t taken = 0;
    bench::Whereabouts before = player.where();
    const auto endStep = [&](Route::Step step, const std::string& what) {
        for (; taken < player.taps().size(); ++taken)
            route.taps[step].push_back(bench::toWindowPoints(player.taps()[taken]));
        for (float waited = 0; waited < bench::Checkpoint::settlingSeconds; waited += bench::Player::stride)
            player.step();
        route.checkpoints[step] = bench::Checkpoint::of(player, what, before);
        before = route.checkpoints[step].where;
    };
    player.tap("guest_button");
    player.waitFor<LobbyController>("the lobby");
    endStep(Route::toLobby, "the lobby");
    player.openRoomList();
    endStep(Route::toRoomList, "the room list");
    player.join(bench::Player::nobody);
    endStep(Route::toStillTable, "the still table");
    startXeng(player);
    endStep(Route::toMovingTable, "Xèng");
    return route;
}

class Figures {
public:
    Figures(bench::ShippedClient& client, UserCounters& counters) : client_(client), counters_(counters) {}

    /// Runs `measure`, which names its figures, unless the client is not where it should be (`missing` says
    /// why), when the figure is given as missing; an error is told, and the others go on.
    void take(const std::string& what, const std::function<void()>& measure,
              const std::string& missing = {}) {
        if (!missing.empty()) {
            fmt::print("{}: missing\n", what);
            fmt::print(stderr, "{}: {}\n", what, missing);
            std::fflush(stdout);
            return;
        }
        try {
            measure();
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}: {}\n", what, error.what());
            failed_ = true;
        }
    }

    /// The share of a core that the client takes, after waiting for the screen to settle if it is to be
    /// still.
    double processorPercent(const std::string& name, bool still) {
        if (still && !client_.settle(stillSeconds, settlingPatience))
            fmt::print(stderr, "{}: the screen did not settle\n", name);
        const int framesBefore = client_.frames();
        const double before = client_.processorMilliseconds();
        const double seconds = still ? stillMeasuredSeconds : measuredSeconds;
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        const double percent = (client_.processorMilliseconds() - before) / (10 * seconds);
        counters_[name + "_frames"] = client_.frames() - framesBefore;
        counters_[name + "_percent"] = percent;
        return percent;
    }

    bool failed() const { return failed_; }

private:
    bench::ShippedClient& client_;
    UserCounters& counters_;
    bool failed_ = false;
};

void arrive() {
    std::this_thread::sleep_for(std::chrono::duration<double>(arrivalSeconds));
}

void shippedClient(benchmark::State& state) {
    Route route;
    try {
        route = findRoute();
    } catch (const std::exception& error) {
        return state.SkipWithError(error.what());
    }
    const bench::Display display;
    fmt::print("client_window: {}\n", display.kind());
    std::fflush(stdout);
    for ([[maybe_unused]] auto iteration : state) {
        bench::ServerClock server;
        bench::ShippedClient client(display, route.loginButton, {"--size", "1200x675"});
        Figures figures(client, state.counters);
        // What did not come as it should, which leaves the figures of its screen missing.
        const auto follow = [&](Route::Step step) {
            const bench::Whereabouts before = server.where();
            for (const auto& [x, y] : route.taps[step]) {
                client.tap(x, y);
                arrive();
            }
            return server.awaitArrival(route.checkpoints[step], before, arrivalPatience);
        };
        auto& counters = state.counters;

        figures.take("login_ready_ms",
                     [&] { counters["login_ready_ms"] = client.millisecondsToReady(loginPatience); });
        arrive();
        const bool loggedOut = !server.where().loggedIn;
        figures.take(
            "moving_login_cpu_percent", [&] { figures.processorPercent("moving_login_cpu", false); },
            loggedOut ? "" : "logged in already");
        figures.take(
            "moving_lobby_cpu_percent", [&] { figures.processorPercent("moving_lobby_cpu", false); },
            follow(Route::toLobby));
        std::optional<double> stillRoomList, stillTable;
        figures.take(
            "still_room_list_cpu_percent",
            [&] { stillRoomList = figures.processorPercent("still_room_list_cpu", true); },
            follow(Route::toRoomList));
        figures.take(
            "still_table_cpu_percent",
            [&] { stillTable = figures.processorPercent("still_table_cpu", true); },
            follow(Route::toStillTable));
        if (stillRoomList && stillTable)
            counters["still_cpu_percent"] = std::max(*stillRoomList, *stillTable);
        else
            fmt::print("still_cpu_percent: missing\n");
        figures.take(
            "moving_table_cpu_percent", [&] { figures.processorPercent("moving_table_cpu", false); },
            follow(Route::toMovingTable));
        if (figures.failed())
            state.SkipWithError("Some figures could not be taken");
    }
}
BENCHMARK(shippedClient)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
