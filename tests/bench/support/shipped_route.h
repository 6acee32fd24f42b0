#pragma once

#include "bench/support/player.h"
#include "bench/support/program.h"

#include <array>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace bench {

/// The shipped client's window in the benchmarks.
inline constexpr engine::Size shippedWindow{1200, 675};

/// Lets the practice server's time pass, at its own pace, on a thread of its own.
class ServerClock {
public:
    ServerClock();
    ~ServerClock();
    void setPace(double pace) { pace_ = pace; }

private:
    ServerProgram server_;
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
