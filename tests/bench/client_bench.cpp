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
constexpr engine::Size windowSize = bench::shippedWindow;
/// The tag of Xèng's button on the launcher's ring.
constexpr int xengOnTheRing = 15;

/// Where the taps go, found by playing the same way in this process with a window of the same size: one list
/// of taps for each step of the way.
struct Route {
    enum Step { toLobby, toRoomList, toStillTable, toMovingTable, steps };

    std::string loginButton;
    std::array<std::vector<std::array<int, 2>>, steps> taps;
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
    const auto endStep = [&](Route::Step step) {
        for (; taken < player.taps().size(); ++taken)
            route.taps[step].push_back(bench::toWindowPoints(player.taps()[taken]));
    };
    player.tap("guest_button");
    player.waitFor<LobbyController>("the lobby");
    endStep(Route::toLobby);
    player.openRoomList();
    endStep(Route::toRoomList);
    player.join(bench::Player::nobody);
    endStep(Route::toStillTable);
    startXeng(player);
    endStep(Route::toMovingTable);
    return route;
}

class Figures {
public:
    Figures(bench::ShippedClient& client, UserCounters& counters) : client_(client), counters_(counters) {}

    /// Runs `measure`, which names its figures; an error is told, and the others go on.
    void take(const std::string& what, const std::function<void()>& measure) {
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
        const auto follow = [&](Route::Step step) {
            for (const auto& [x, y] : route.taps[step]) {
                client.tap(x, y);
                arrive();
            }
        };
        auto& counters = state.counters;

        figures.take("login_ready_ms",
                     [&] { counters["login_ready_ms"] = client.millisecondsToReady(loginPatience); });
        arrive();
        figures.take("moving_login", [&] { figures.processorPercent("moving_login_cpu", false); });
        follow(Route::toLobby);
        figures.take("moving_lobby", [&] { figures.processorPercent("moving_lobby_cpu", false); });
        double still = 0;
        follow(Route::toRoomList);
        figures.take("still_room_list",
                     [&] { still = figures.processorPercent("still_room_list_cpu", true); });
        follow(Route::toStillTable);
        figures.take("still_table", [&] {
            still = std::max(still, figures.processorPercent("still_table_cpu", true));
            counters["still_cpu_percent"] = still;
        });
        follow(Route::toMovingTable);
        figures.take("moving_table", [&] { figures.processorPercent("moving_table_cpu", false); });
        if (figures.failed())
            state.SkipWithError("Some figures could not be taken");
    }
}
BENCHMARK(shippedClient)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
