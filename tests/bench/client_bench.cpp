// The shipped client as a player's machine runs it: its own process, in a window, against the practice
// server. Each figure first asks the server whether the client is where it should be, and is given as
// missing when it is not; it waits for the screen to settle, says how many frames it saw, and leaves the
// others be if it fails.
//
// The moving table is the busiest of the hall's moving machines, each in a client of its own, settled and
// then set moving: Xèng's lamps, the slot machine's and the mini poker's reels, each playing by itself, the
// roulette wheel and ball, the Xóc đĩa bowl's shake, and the dice shakes of Tài xỉu, in its own room and on
// its board over the lobby, and of the Bầu cua board, each measured while the server says it runs, from the
// start of that phase.
//
// KAVREL5_TEST_MACHINES, a list of machines' names parted by commas, measures only those, and none of
// the other screens.
#include "bench/support/measures.h"
#include "bench/support/player.h"
#include "bench/support/shipped_client.h"
#include "bench/support/shipped_route.h"
#include "bench/support/ways.h"
#include "games/dice/bau_cua_board.h"
#include "games/dice/tai_xiu_controllers.h"
#include "lobby/home/lobby_controller.h"
#include "support/view/shown.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <thread>

namespace {

using bench::Player;
using bench::Way;
using benchmark::UserCounters;

/// Long enough for the entrance of a screen to end.
constexpr double arrivalSeconds = 4;
constexpr double stillSeconds = 2;
constexpr double settlingPatience = 20;
constexpr double measuredSeconds = 10;
/// The system counts processor time in hundredths of a second: a still screen is watched long enough that
/// one more of them changes its figure by no more than 0.05.
constexpr double stillMeasuredSeconds = 20;
constexpr double loginPatience = 30;
/// For a table's phase to come round: a whole match of roulette or Xóc đĩa, and some.
constexpr double phasePatience = 60;
constexpr auto phasePolling = std::chrono::milliseconds(50);

double steadyMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// A moving machine, each in a client of its own: the way there from the lobby, and what sets it moving.
struct Machine {
    std::string name;
    std::function<void(Player&)> reach;
    std::function<void(Player&)> leave;
    /// The tap that has it play by itself, once the screen has settled; none for a table that moves on
    /// the server's time.
    std::string start;
    /// The server's phase while it moves, for such a table or board: "wheel", "shake".
    std::string phase;
};

/// The names in KAVREL5_TEST_MACHINES, or none when it is not set.
std::vector<std::string> chosenMachines() {
    std::vector<std::string> names;
    const char* list = std::getenv("KAVREL5_TEST_MACHINES");
    for (std::string_view rest = list ? list : ""; !rest.empty();) {
        const auto comma = std::min(rest.find(','), rest.size());
        if (comma > 0)
            names.emplace_back(rest.substr(0, comma));
        rest.remove_prefix(std::min(comma + 1, rest.size()));
    }
    return names;
}

std::vector<Machine> everyMachine() {
    using namespace bench::ways;
    return {
        {"xeng",
         [](Player& player) {
             player.openRoomList();
             player.join(Player::nobody);
             bench::ways::openXeng(player);
             player.tap("betitem_1");
         },
         [](Player& player) {
             // A machine that is playing by itself closes once its light has stopped.
             closeXeng(player);
             leaveTable(player);
         },
         "autoButton"},
        {"slot_machine", openDearestSlotMachine, leaveSlotMachine, "button_auto"},
        {"minipoker", openMiniPoker, leaveMiniPoker, "auto_button"},
        {"roulette", [](Player& player) { sitAtTable(player, "roulette"); }, leaveTable, "", "wheel"},
        {"xocdia", [](Player& player) { sitAtTable(player, "xocdia"); }, leaveTable, "", "shake"},
        {"taixiu", openTaiXiuRoom, leaveTaiXiuRoom, "", "shake"},
        {"taixiu_board",
         [](Player& player) { openFloatingBoard<MiniTaiXiu_TaiXiu_Controller>(player, "tai_xiu_arm"); },
         [](Player& player) { closeFloatingBoard<MiniTaiXiu_TaiXiu_Controller>(player, "exit_button"); }, "",
         "shake"},
        {"baucua_board", [](Player& player) { openFloatingBoard<TomCuaCaController>(player, "bau_cua_arm"); },
         [](Player& player) { closeFloatingBoard<TomCuaCaController>(player, "close_button"); }, "", "shake"},
    };
}

/// Every machine, or those chosen.
std::vector<Machine> machines() {
    const std::vector<std::string> chosen = chosenMachines();
    std::vector<Machine> machines = everyMachine();
    if (!chosen.empty())
        std::erase_if(machines, [&](const Machine& machine) {
            return std::ranges::find(chosen, machine.name) == chosen.end();
        });
    return machines;
}

/// The main client's way: the lobby, the room list, a still table. And each machine's, from a fresh lobby,
/// with the tap that sets it moving.
struct Route {
    std::string loginButton;
    Way toLobby;
    Way toRoomList;
    Way toStillTable;
    struct Moving {
        Machine machine;
        Way way;
        /// None for a table that moves on the server's time.
        std::optional<std::array<int, 2>> start;
    };
    std::vector<Moving> moving;
};

Route findRoute() {
    Player player(false, bench::shippedWindow);
    Route route{bench::watchedLoginButton(player)};
    route.toLobby = Way::taken(player, "the lobby", [](Player& player) {
        player.tap("guest_button");
        player.waitFor<LobbyController>("the lobby");
    });
    route.toRoomList = Way::taken(player, "the room list", [](Player& player) { player.openRoomList(); });
    route.toStillTable =
        Way::taken(player, "the still table", [](Player& player) { player.join(Player::nobody); });
    bench::ways::leaveTable(player);
    for (const Machine& machine : machines()) {
        try {
            Route::Moving moving{machine, Way::taken(player, machine.name, machine.reach)};
            if (!machine.start.empty()) {
                moving.start = bench::toWindowPoints(player.reach(machine.start));
                player.tap(machine.start);
            }
            route.moving.push_back(std::move(moving));
            machine.leave(player);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}: {}\n", machine.name, error.what());
            break;
        }
    }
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

    /// Waits for the screen to settle; says so when it does not.
    void settle(const std::string& name) {
        if (!client_.settle(stillSeconds, settlingPatience))
            fmt::print(stderr, "{}: the screen did not settle\n", name);
    }

    /// The share of a core that the client takes, after waiting for the screen to settle if it is to be
    /// still.
    double processorPercent(const std::string& name, bool still) {
        if (still)
            settle(name);
        const double seconds = still ? stillMeasuredSeconds : measuredSeconds;
        return processorPercentWhile(name, seconds, [] { return true; });
    }

    /// The same, for as long as `moving` holds but no longer than `seconds`.
    double processorPercentWhile(const std::string& name, double seconds,
                                 const std::function<bool()>& moving) {
        const double start = steadyMilliseconds();
        const int framesBefore = client_.frames();
        const double before = client_.processorMilliseconds();
        const bench::Stopwatch watch;
        while (watch.milliseconds() < 1000 * seconds && moving())
            std::this_thread::sleep_for(phasePolling);
        const double percent = (client_.processorMilliseconds() - before) / (watch.milliseconds() / 100);
        // For the frame probe's file of areas, which counts time by the same clock.
        if (std::getenv("KAVREL5_TEST_AREAS"))
            fmt::print(stderr, "{}: measured from {:.1f} to {:.1f} ms\n", name, start, steadyMilliseconds());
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

/// The login, the lobby, the room list and a still table, in one client.
void measureScreens(const bench::Display& display, const Route& route, UserCounters& counters, bool& failed) {
    bench::ServerClock server;
    bench::ShippedClient client(display, route.loginButton, {"--size", "1200x675"});
    Figures figures(client, counters);
    figures.take("login_ready_ms",
                 [&] { counters["login_ready_ms"] = client.millisecondsToReady(loginPatience); });
    arrive();
    figures.take(
        "moving_login_cpu_percent", [&] { figures.processorPercent("moving_login_cpu", false); },
        server.where().loggedIn ? "logged in already" : "");
    figures.take(
        "moving_lobby_cpu_percent", [&] { figures.processorPercent("moving_lobby_cpu", false); },
        route.toLobby.follow(client, server));
    std::optional<double> stillRoomList, stillTable;
    figures.take(
        "still_room_list_cpu_percent",
        [&] { stillRoomList = figures.processorPercent("still_room_list_cpu", true); },
        route.toRoomList.follow(client, server));
    figures.take(
        "still_table_cpu_percent", [&] { stillTable = figures.processorPercent("still_table_cpu", true); },
        route.toStillTable.follow(client, server));
    if (stillRoomList && stillTable)
        counters["still_cpu_percent"] = std::max(*stillRoomList, *stillTable);
    else
        fmt::print("still_cpu_percent: missing\n");
    failed = failed || figures.failed();
}

/// One machine in a client of its own, from a fresh home: settled, then moving. None, and the figure given
/// as missing, when the client did not come there or the machine did not move.
std::optional<double> measureMoving(const bench::Display& display, const Route& route,
                                    const Route::Moving& moving, UserCounters& counters) {
    const bench::FreshHome home;
    bench::ServerClock server;
    bench::ShippedClient client(display, route.loginButton, {"--size", "1200x675"});
    Figures figures(client, counters);
    const std::string name = moving.machine.name + "_moving_cpu";
    std::optional<double> percent;
    std::string missing;
    try {
        client.millisecondsToReady(loginPatience);
        missing = route.toLobby.follow(client, server);
        if (missing.empty())
            missing = moving.way.follow(client, server);
    } catch (const std::exception& error) {
        missing = error.what();
    }
    figures.take(
        name + "_percent",
        [&] {
            figures.settle(name);
            const bench::Whereabouts before = server.where();
            if (moving.start) {
                client.tap((*moving.start)[0], (*moving.start)[1]);
                const double measured = figures.processorPercent(name, false);
                // Playing by itself, it has staked and been paid.
                if (server.where().money == before.money)
                    throw std::runtime_error("it did not play: " + server.where().text());
                percent = measured;
                return;
            }
            const std::string& phase = moving.machine.phase;
            const auto inPhase = [&] { return server.where().phase == phase; };
            // From its start, where the machine is busiest: one under way is waited out.
            const auto awaitPhase = [&](bool in) {
                const bench::Stopwatch waiting;
                while (inPhase() != in && waiting.milliseconds() < 1000 * phasePatience)
                    std::this_thread::sleep_for(phasePolling);
                return inPhase() == in;
            };
            if (!awaitPhase(false) || !awaitPhase(true))
                throw std::runtime_error("no " + phase + " came: " + server.where().text());
            percent = figures.processorPercentWhile(name, measuredSeconds, inPhase);
        },
        missing);
    if (!percent && missing.empty()) {
        counters.erase(name + "_percent");
        fmt::print("{}_percent: missing\n", name);
    }
    return percent;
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
    auto& counters = state.counters;
    for ([[maybe_unused]] auto iteration : state) {
        bool failed = route.moving.size() != machines().size();
        if (chosenMachines().empty())
            measureScreens(display, route, counters, failed);
        std::optional<std::pair<double, std::string>> busiest;
        for (const Route::Moving& moving : route.moving) {
            const auto percent = measureMoving(display, route, moving, counters);
            if (percent && (!busiest || *percent > busiest->first))
                busiest = std::pair(*percent, moving.machine.name);
        }
        if (busiest) {
            counters["moving_table_cpu_percent"] = busiest->first;
            fmt::print("moving_table_busiest: {}\n", busiest->second);
        } else {
            fmt::print("moving_table_cpu_percent: missing\n");
        }
        std::fflush(stdout);
        if (failed)
            state.SkipWithError("Some figures could not be taken");
    }
}
BENCHMARK(shippedClient)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
