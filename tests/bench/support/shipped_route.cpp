#include "bench/support/shipped_route.h"

#include "platform/engine/loop/main_loop.h"
#include "platform/engine/loop/window.h"

#include <fmt/core.h>

#include <chrono>

namespace bench {

ServerClock::ServerClock()
    : thread_([this] {
          auto last = std::chrono::steady_clock::now();
          while (!stopping_) {
              std::this_thread::sleep_for(std::chrono::milliseconds(20));
              const auto now = std::chrono::steady_clock::now();
              const std::lock_guard lock(mutex_);
              server_.step(static_cast<float>(std::chrono::duration<double>(now - last).count() * pace_));
              last = now;
          }
      }) {}

ServerClock::~ServerClock() {
    stopping_ = true;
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
        if (now.sameRoomsAndSeat(checkpoint.where) && (!checkpoint.listing || now.lists > before.lists))
            return {};
        if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(patienceSeconds))
            return fmt::format("not at {}: {} (expected {}{})", checkpoint.what, now.text(),
                               checkpoint.where.place(), checkpoint.listing ? ", a room list asked for" : "");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

Checkpoint Checkpoint::of(Player& player, std::string what, const Whereabouts& before) {
    Whereabouts where = player.where();
    const bool listing = where.lists > before.lists;
    return {std::move(what), std::move(where), listing};
}

std::array<int, 2> toWindowPoints(engine::Vec2 point) {
    const float scale = shippedWindow.width / engine::mainLoop().visibleSize().width;
    return {static_cast<int>(point.x * scale), static_cast<int>(shippedWindow.height - point.y * scale)};
}

std::string watchedLoginButton(Player& player) {
    const engine::Vec2 button = player.reach("guest_button");
    for (int frame = 0; frame < 3 / Player::stride; ++frame)
        player.step();
    const engine::Color color = player.colorAt(button);
    const float pixelsPerUnit =
        engine::mainLoop().window()->pixelSize().width / engine::mainLoop().visibleSize().width;
    return fmt::format("{} {} {} {} {}", static_cast<int>(button.x * pixelsPerUnit),
                       static_cast<int>(button.y * pixelsPerUnit), color.r, color.g, color.b);
}

} // namespace bench
