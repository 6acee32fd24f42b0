#pragma once

#include "bench/support/player.h"
#include "bench/support/program.h"
#include "support/base/temporary_directory.h"

#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace bench {

/// The shipped client's window in the benchmarks.
inline constexpr engine::Size shippedWindow{1200, 675};

/// Where a step of the way comes to, as the practice server sees it: found by the player in this process.
struct Checkpoint {
    /// Of the player's time, after the step, for what it has asked to be done: as long as the shipped
    /// client is given after its last gesture.
    static constexpr float settlingSeconds = 4;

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

class ShippedClient;

/// A step of the way, found by the player in this process: its taps and turns of the wheel, in the shipped
/// window's points, and where they came to.
struct Way {
    struct Gesture {
        std::array<int, 2> at;
        float notches = 0;
    };

    /// Between one gesture and the next: long enough for the entrance of a screen, or a turn of the wheel.
    static constexpr double pauseSeconds = 4;
    /// After the last pause, for the server to see the client where it should be.
    static constexpr double arrivalPatience = 15;

    std::vector<Gesture> gestures;
    Checkpoint arrival;

    /// The way that `take` leads the player from where it is.
    static Way taken(Player& player, std::string what, const std::function<void(Player&)>& take);
    /// Sends the client the same way. Empty when it came there; otherwise where it is instead.
    std::string follow(ShippedClient& client, ServerClock& server) const;
};

/// A folder of its own for the files of the clients started meanwhile: one that has started a few times
/// asks for a rating, in the way of the route, and one that has never started shows the first lessons.
class FreshHome {
public:
    FreshHome();
    FreshHome(const FreshHome&) = delete;
    FreshHome& operator=(const FreshHome&) = delete;
    ~FreshHome();

private:
    test::TemporaryDirectory folder_;
    std::string before_;
};

/// In the shipped window's points, from the top left.
std::array<int, 2> toWindowPoints(engine::Vec2 point);

/// "X Y R G B" of the login button fully drawn, for the shipped client's probe: waits at the login until
/// its fades are over.
std::string watchedLoginButton(Player& player);

} // namespace bench
