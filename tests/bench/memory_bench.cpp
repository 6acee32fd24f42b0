// What the shipped client holds at its heaviest: its peak resident size over a match at each of the heaviest
// tables and machines, each in a process of its own, over that of a bare window. Each is reached by the taps
// and turns of the wheel that a player would make, found by playing the same way in this process first.
#include "bench/support/player.h"
#include "bench/support/shipped_client.h"
#include "bench/support/shipped_route.h"
#include "games/slots/slot_controller.h"
#include "lobby/home/lobby_controller.h"
#include "lobby/rooms/room_list_controller.h"
#include "lobby/slot_chooser/slot_machine_choice_room_controller.h"
#include "platform/engine/loop/main_loop.h"
#include "platform/engine/widgets/scroll_view.h"
#include "support/view/shown.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

namespace {

using bench::Player;
using engine::Vec2;

/// Long enough for a screen's entrance, or a turn of the wheel, to end.
constexpr double arrivalSeconds = 4;
constexpr double loginPatience = 30;
/// After the last gesture, for the server to see the client where it should be.
constexpr double arrivalPatience = 15;
/// Of the practice server's time: deals, turns that run out, results, at this many times its pace.
constexpr double matchSeconds = 240;
constexpr double matchPace = 8;
/// Of real time: a spin runs on the client's clock.
constexpr double spinSeconds = 15;
/// The lobby's games are in sight when this far inside its edges.
constexpr float sightMargin = 20;

struct Visit {
    std::string name;
    std::function<void(Player&)> reach;
    /// To the lobby again.
    std::function<void(Player&)> leave;
    /// Of real time, and how fast the server's runs meanwhile.
    double seconds = matchSeconds / matchPace;
    double pace = matchPace;
};

/// As a player would, by the wheel over the lobby's list of games, until the tile is wholly in sight.
void bringIntoSight(Player& player, const std::string& tile) {
    player.waitFor<LobbyController>("the lobby");
    player.waitUntil([&] { return !test::findShown("loading_game_view") && test::findShown(tile); },
                     "the games on offer");
    const auto bounds = [&] { return test::findShown(tile)->boundsInScene(); };
    const float width = engine::mainLoop().visibleSize().width;
    const auto inSight = [&] { return bounds().x >= sightMargin && bounds().maxX() <= width - sightMargin; };
    float notches = -1;
    for (int turn = 0; turn < 40 && !inSight(); ++turn) {
        const float before = bounds().center().x;
        const bool rightward = bounds().center().x > width / 2;
        player.turnWheel({width / 2, bounds().center().y}, notches);
        for (int frame = 0; frame < 2 / Player::stride; ++frame)
            player.step();
        // Which way a notch turns the list is found by trying.
        if ((bounds().center().x < before) != rightward)
            notches = -notches;
    }
    if (!inSight())
        throw std::runtime_error("The wheel did not bring " + tile + " into sight");
}

void sitAtTable(Player& player, const std::string& tile) {
    bringIntoSight(player, tile);
    player.tap(tile);
    player.waitFor<RoomListController>("the room list");
    player.join(Player::threeBots);
    player.tap("seat_1");
}

void spinDearestSlotMachine(Player& player) {
    player.waitFor<LobbyController>("the lobby");
    player.tap("jackpot_button");
    player.waitFor<SlotMachineChoiceRoomController>("the slot chooser");
    const auto dearest = [&]() -> engine::Node* {
        auto* pages = dynamic_cast<CustomUIPageView*>(
            ui::findOptional(player.controller<SlotMachineChoiceRoomController>(), "slot_layout"));
        return pages && pages->pageCount() > 1 ? pages->children().at(1).get() : nullptr;
    };
    player.tap(dearest, "the dearest machine");
    const auto machine = [&] { return player.controller<SlotController>(); };
    player.waitUntil([&] { return machine() && machine()->getBetCurrent() > 0; }, "the slot machine");
    player.tap("button_play");
}

/// The lobby keeps its place in the list of games, where a new client's starts at the beginning.
void rewindLobby(Player& player) {
    player.waitUntil([] { return test::findShown("tlmn") != nullptr; }, "the lobby's games");
    for (engine::Node* above = test::findShown("tlmn"); above; above = above->parent()) {
        if (auto* list = dynamic_cast<engine::ScrollView*>(above))
            list->jumpTo(0);
    }
    player.step();
}

void leaveTable(Player& player) {
    player.leaveTable();
    player.leaveRoomList();
    rewindLobby(player);
}

void leaveSlotMachine(Player& player) {
    player.waitUntil([&] { return player.controller<SlotController>()->state() == SHOW_LINES; }, "the lines");
    player.tap("exit");
    player.waitFor<SlotMachineChoiceRoomController>("the slot chooser again");
    player.tap("back_button");
    player.waitFor<LobbyController>("the lobby again");
    rewindLobby(player);
}

std::vector<Visit> visits() {
    return {
        {"tienlen", [](Player& player) { sitAtTable(player, "tlmn"); }, leaveTable},
        {"xocdia", [](Player& player) { sitAtTable(player, "xocdia"); }, leaveTable},
        {"roulette", [](Player& player) { sitAtTable(player, "roulette"); }, leaveTable},
        {"slot_machine", spinDearestSlotMachine, leaveSlotMachine, spinSeconds, 1},
    };
}

struct Route {
    struct Gesture {
        std::array<int, 2> at;
        float notches;
    };
    std::string loginButton;
    /// In the window's points.
    std::vector<Gesture> gestures;
    /// Where the gestures come to: the seat, or the machine's room.
    bench::Checkpoint arrival;
};

/// The client's state is the process's, so one player finds every way, each from a fresh lobby.
std::vector<std::pair<Visit, Route>> findRoutes() {
    Player player(false, bench::shippedWindow);
    const std::string loginButton = bench::watchedLoginButton(player);
    player.tap("guest_button");
    std::vector<std::pair<Visit, Route>> routes;
    for (const Visit& visit : visits()) {
        const size_t start = player.gestures().size();
        try {
            const bench::Whereabouts before = player.where();
            visit.reach(player);
            for (float waited = 0; waited < bench::Checkpoint::settlingSeconds; waited += Player::stride)
                player.step();
            // The login's tap, then the way from the lobby.
            const auto& gestures = player.gestures();
            Route route{loginButton,
                        {{bench::toWindowPoints(gestures.front().point), 0}},
                        bench::Checkpoint::of(player, visit.name, before)};
            for (size_t step = start; step < gestures.size(); ++step)
                route.gestures.push_back(
                    {bench::toWindowPoints(gestures[step].point), gestures[step].notches});
            routes.emplace_back(visit, std::move(route));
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

/// A folder of its own for the files of the client started meanwhile: one that has started a few times asks
/// for a rating, in the way of the route.
class FreshHome {
public:
    FreshHome() : folder_((std::filesystem::temp_directory_path() / "kavrel5-memory-XXXXXX").string()) {
        if (!mkdtemp(folder_.data()))
            throw std::runtime_error("No folder for the client's files");
        setenv("XDG_DATA_HOME", folder_.c_str(), 1);
    }
    FreshHome(const FreshHome&) = delete;
    FreshHome& operator=(const FreshHome&) = delete;
    ~FreshHome() { std::filesystem::remove_all(folder_); }

private:
    std::string folder_;
};

/// Throws when the client did not come to the table or machine, or played nothing there.
Peak measure(const bench::Display& display, const Visit& visit, const Route& route) {
    const FreshHome home;
    bench::ServerClock server;
    bench::ShippedClient client(display, route.loginButton, {"--size", "1200x675"});
    client.millisecondsToReady(loginPatience);
    const bench::Whereabouts before = server.where();
    for (const Route::Gesture& gesture : route.gestures) {
        std::this_thread::sleep_for(std::chrono::duration<double>(arrivalSeconds));
        const auto [x, y] = gesture.at;
        if (gesture.notches != 0)
            client.turnWheel(x, y, gesture.notches);
        else
            client.tap(x, y);
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(arrivalSeconds));
    if (const std::string missed = server.awaitArrival(route.arrival, before, arrivalPatience);
        !missed.empty())
        throw std::runtime_error(missed);
    const bench::Whereabouts seated = server.where();
    server.setPace(visit.pace);
    // A match ran when one was counted to the player, money moved, or the table was seen dealing or turning.
    bool played = false;
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(visit.seconds);
         std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        const bench::Whereabouts now = server.where();
        played = played || now.matches != seated.matches || now.money != seated.money ||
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
