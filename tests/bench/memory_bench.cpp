// What the shipped client holds at its heaviest: its peak resident size over a match at each of the heaviest
// tables and machines, each in a process of its own, over that of a bare window. Each is reached by the taps
// and turns of the wheel that a player would make, found by playing the same way in this process first.
#include "bench/support/player.h"
#include "bench/support/shipped_client.h"
#include "bench/support/shipped_route.h"
#include "bench/support/ways.h"
#include "lobby/home/lobby_controller.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <functional>
#include <thread>

namespace {

using bench::Player;

constexpr double loginPatience = 30;
/// Of the practice server's time: deals, turns that run out, results, at this many times its pace.
constexpr double matchSeconds = 240;
constexpr double matchPace = 8;
/// Of real time: a spin runs on the client's clock.
constexpr double spinSeconds = 15;
/// How often the server is asked whether a match is under way.
constexpr auto matchPolling = std::chrono::milliseconds(250);

struct Visit {
    std::string name;
    std::function<void(Player&)> reach;
    /// To the lobby again.
    std::function<void(Player&)> leave;
    /// Of real time, and how fast the server's runs meanwhile.
    double seconds = matchSeconds / matchPace;
    double pace = matchPace;
};

void spinDearestSlotMachine(Player& player) {
    bench::ways::openDearestSlotMachine(player);
    player.tap("button_play");
}

std::vector<Visit> visits() {
    using namespace bench::ways;
    return {
        {"tienlen", [](Player& player) { sitAtTable(player, "tlmn"); }, leaveTable},
        {"xocdia", [](Player& player) { sitAtTable(player, "xocdia"); }, leaveTable},
        {"roulette", [](Player& player) { sitAtTable(player, "roulette"); }, leaveTable},
        {"slot_machine", spinDearestSlotMachine, leaveSlotMachine, spinSeconds, 1},
    };
}

/// From the login, the way to the lobby and the way from there.
struct Route {
    std::string loginButton;
    bench::Way toLobby;
    bench::Way toTable;
};

/// The client's state is the process's, so one player finds every way, each from a fresh lobby.
std::vector<std::pair<Visit, Route>> findRoutes() {
    Player player(false, bench::shippedWindow);
    const std::string loginButton = bench::watchedLoginButton(player);
    const bench::Way toLobby = bench::Way::taken(player, "the lobby", [](Player& player) {
        player.tap("guest_button");
        player.waitFor<LobbyController>("the lobby");
    });
    std::vector<std::pair<Visit, Route>> routes;
    for (const Visit& visit : visits()) {
        try {
            routes.emplace_back(
                visit, Route{loginButton, toLobby, bench::Way::taken(player, visit.name, visit.reach)});
            visit.leave(player);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}: {}\n", visit.name, error.what());
            break;
        }
    }
    return routes;
}

struct Peak {
    double kilobytes = 0;
    double privateKilobytes = 0;
};

/// Throws when the client did not come to the table or machine, or played nothing there.
Peak measure(const bench::Display& display, const Visit& visit, const Route& route) {
    const bench::FreshHome home;
    bench::ServerClock server;
    bench::ShippedClient client(display, route.loginButton, {"--size", "1200x675"});
    client.millisecondsToReady(loginPatience);
    if (const std::string missed = route.toLobby.follow(client, server); !missed.empty())
        throw std::runtime_error(missed);
    // The way may end with a spin.
    const bench::Whereabouts inLobby = server.where();
    if (const std::string missed = route.toTable.follow(client, server); !missed.empty())
        throw std::runtime_error(missed);
    server.setPace(visit.pace);
    // A match ran when one was counted to the player, money moved, or the table was seen dealing or turning.
    bool played = false;
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(visit.seconds);
         std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(matchPolling);
        const bench::Whereabouts now = server.where();
        played = played || now.matches != inLobby.matches || now.money != inLobby.money ||
                 (now.phase != "still" && now.phase != "none");
    }
    const Peak peak{client.peakKilobytes(), client.privateKilobytes()};
    if (!played)
        throw std::runtime_error("nothing was played: " + server.where().text());
    return peak;
}

Peak measureBareWindow(const bench::Display& display) {
    bench::Launch launch = display.launch();
    launch.arguments = {fmt::format("{}", bench::shippedWindow.width),
                        fmt::format("{}", bench::shippedWindow.height)};
    const bench::WindowProgram bare("bare_window", launch);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    return {bench::kilobytesOf(bare.id(), "status", "VmHWM:"),
            bench::kilobytesOf(bare.id(), "smaps_rollup", "Pss_Anon:")};
}

void heaviestTable(benchmark::State& state) {
    const auto routes = findRoutes();
    const bench::Display display;
    auto& counters = state.counters;
    for ([[maybe_unused]] auto iteration : state) {
        Peak heaviest;
        std::string heaviestName;
        size_t measured = 0;
        bool failed = routes.size() != visits().size();
        for (const auto& [visit, route] : routes) {
            try {
                const Peak peak = measure(display, visit, route);
                counters[visit.name + "_memory_kb"] = peak.kilobytes;
                ++measured;
                if (peak.kilobytes > heaviest.kilobytes)
                    heaviest = peak, heaviestName = visit.name;
            } catch (const std::exception& error) {
                fmt::print("{}_memory_kb: missing\n", visit.name);
                fmt::print(stderr, "{}: {}\n", visit.name, error.what());
            }
        }
        if (measured < visits().size())
            fmt::print(stderr, "table_memory_ratio: over the tables measured only\n");
        const Peak bare = measureBareWindow(display);
        fmt::print("table_memory_window: {}\ntable_memory_heaviest: {}\n", display.kind(), heaviestName);
        std::fflush(stdout);
        counters["bare_memory_kb"] = bare.kilobytes;
        counters["bare_private_kb"] = bare.privateKilobytes;
        counters["table_memory_kb"] = heaviest.kilobytes;
        counters["table_private_kb"] = heaviest.privateKilobytes;
        counters["table_memory_ratio"] = heaviest.kilobytes / bare.kilobytes;
        if (failed)
            state.SkipWithError("Some tables could not be measured");
    }
}
BENCHMARK(heaviestTable)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
