/*
 * Finds a route with the player in this process and repeats it on the shipped client. `Way::taken`
 * records the player's gestures together with the place that the server reports afterwards;
 * `Way::follow` sends the same gestures to the client and waits for the server to report the same
 * place. Meanwhile `ServerClock` keeps the server's time moving on its own thread, behind a mutex
 * that its queries share.
 */
#include "bench/support/shipped_route.h"

#include "bench/support/shipped_client.h"
#include "platform/engine/loop/main_loop.h"
#include "platform/engine/loop/window.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdlib>

namespace bench {

// The thread is the last member, so the server, the mutex and the flags exist before it runs. It
// passes on the time measured, not the nominal 20 ms: 0.021 seconds at pace 2 become a step of
// 0.042.
ServerClock::ServerClock()
    : thread_([this] {
          auto last = std::chrono::steady_clock::now();
          while (!stopping_) {
              std::this_thread::sleep_for(std::chrono::milliseconds(20));
              const auto now = std::chrono::steady_clock::now();
              // A step and a query each write a line and read one back over the same pipes.
              // Without the lock, one could take the other's reply.
              const std::lock_guard lock(mutex_);
              server_.step(static_cast<float>(std::chrono::duration<double>(now - last).count() * pace_));
              last = now;
          }
      }) {}

ServerClock::~ServerClock() {
    stopping_ = true;
    // The thread must be over before `server_` is destroyed. It sees the flag after at most one
    // more sleep and step.
    thread_.join();
}

Whereabouts ServerClock::where() {
    const std::lock_guard lock(mutex_);
    return server_.where();
}

std::string ServerClock::awaitArrival(const Checkpoint& checkpoint, const Whereabouts& before,
                                      double patienceSeconds) {
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        const Whereabouts now = where();
        // `samePlace` does not look at room lists, so for a step that opens one the count must
        // also have grown, say from 3 to 4.
        if (now.samePlace(checkpoint.where) && (!checkpoint.listing || now.lists > before.lists))
            return {};
        // Comes after the look at the server, so even with no patience the place is checked once.
        if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(patienceSeconds))
            return fmt::format("not at {}: {} (expected {}{})", checkpoint.what, now.text(),
                               checkpoint.where.place(), checkpoint.listing ? ", a room list asked for" : "");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

Checkpoint Checkpoint::of(Player& player, std::string what, const Whereabouts& before) {
    Whereabouts where = player.where();
    // Worked out here because `where` is moved from in the next line.
    const bool listing = where.lists > before.lists;
    return {std::move(what), std::move(where), listing};
}

Way Way::taken(Player& player, std::string what, const std::function<void(Player&)>& take) {
    const Whereabouts before = player.where();
    // The player's list also holds the gestures of earlier steps; only those from this index on
    // belong to the new way.
    const size_t start = player.gestures().size();
    take(player);
    for (float waited = 0; waited < Checkpoint::settlingSeconds; waited += Player::stride)
        player.step();
    Way way{.arrival = Checkpoint::of(player, std::move(what), before)};
    for (size_t step = start; step < player.gestures().size(); ++step) {
        const Player::Gesture& gesture = player.gestures()[step];
        way.gestures.push_back({toWindowPoints(gesture.point), gesture.notches});
    }
    return way;
}

std::string Way::follow(ShippedClient& client, ServerClock& server) const {
    // Asked before the first gesture, since a room list opened on the way is recognised by the
    // count rising above this one.
    const Whereabouts before = server.where();
    for (const Gesture& gesture : gestures) {
        const auto [x, y] = gesture.at;
        // Zero notches mark a tap. Every gesture is followed by the full pause, so three of them
        // take at least 12 seconds before the wait for arrival begins.
        if (gesture.notches != 0)
            client.turnWheel(x, y, gesture.notches);
        else
            client.tap(x, y);
        std::this_thread::sleep_for(std::chrono::duration<double>(pauseSeconds));
    }
    return server.awaitArrival(arrival, before, arrivalPatience);
}

// Programs copy the environment as they start, so this must exist before the clients that are to
// use the folder.
FreshHome::FreshHome() {
    if (const char* home = std::getenv("XDG_DATA_HOME"))
        before_ = home;
    setenv("XDG_DATA_HOME", folder_.path().c_str(), 1);
}

FreshHome::~FreshHome() {
    // A variable that was set but empty comes back unset, which means the same for
    // `XDG_DATA_HOME`.
    if (before_.empty())
        unsetenv("XDG_DATA_HOME");
    else
        setenv("XDG_DATA_HOME", before_.c_str(), 1);
}

// The scene counts y from the bottom, the window from the top. With 600 units visible across, the
// scale is 2, and the point (100, 50) becomes (200, 575).
std::array<int, 2> toWindowPoints(engine::Vec2 point) {
    const float scale = shippedWindow.width / engine::mainLoop().visibleSize().width;
    return {static_cast<int>(point.x * scale), static_cast<int>(shippedWindow.height - point.y * scale)};
}

std::string watchedLoginButton(Player& player) {
    const engine::Vec2 button = player.reach("guest_button");
    // Three seconds of the player's time, for the fades to end before the colour is taken.
    for (int frame = 0; frame < 3 / Player::stride; ++frame)
        player.step();
    const engine::Color color = player.colorAt(button);
    const float pixelsPerUnit =
        engine::mainLoop().window()->pixelSize().width / engine::mainLoop().visibleSize().width;
    // In pixels, and with y still counted from the bottom as in the scene, unlike
    // `toWindowPoints`.
    return fmt::format("{} {} {} {} {}", static_cast<int>(button.x * pixelsPerUnit),
                       static_cast<int>(button.y * pixelsPerUnit), color.r, color.g, color.b);
}

} // namespace bench
