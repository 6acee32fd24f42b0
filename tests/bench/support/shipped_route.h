#pragma once

#include "bench/support/player.h"
#include "bench/support/program.h"

#include <array>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace bench {

/// The shipped client's window in the benchmarks.
inline constexpr engine::Size shippedWindow{1200, 675};

/// Where a step of the way comes to, as the practice server sees it: found by the player in this process.
struct Checkpoint {
    /// Of the player's time, after the step, for what it has asked to reach the server.
    static constexpr float settlingSeconds = 1;

    /// "the lobby", for telling where the shipped client did not come.
    std::string what;
    Whereabouts where;
    /// Whether the step opens a room list, which the client asks the server for.
    bool listing = false;

    /// Of the player now, after a step that started at `before`.
    static Checkpoint of(Player& player, std::string what, const Whereabouts& before);
};

/// Lets the practice server's time pass, at its own pace, on a thread of its own.
class ServerClock {
public:
    ServerClock();
    ~ServerClock();
    void setPace(double pace) { pace_ = pace; }
    Whereabouts where();
    /// Waits until the player is where `checkpoint` says, having started the step at `before`. Empty when it
    /// came there; otherwise what was expected, and where it is instead.
    std::string awaitArrival(const Checkpoint& checkpoint, const Whereabouts& before, double patienceSeconds);

private:
    ServerProgram server_;
    std::mutex mutex_;
    std::atomic<double> pace_ = 1;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

/// In the shipped window's points, from the top left.
std::array<int, 2> toWindowPoints(engine::Vec2 point);

/// "X Y R G B" of the login button fully drawn, for the shipped client's probe: waits at the login until
/// its fades are over.
std::string watchedLoginButton(Player& player);

} // namespace bench
