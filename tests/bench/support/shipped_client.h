#pragma once

#include "bench/support/program.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace bench {

/// Where the programs under measure show their windows: a virtual X display of their own when Xvfb is
/// installed, which waits and draws as a desktop does, and otherwise SDL's offscreen driver.
class Display {
public:
    Display();

    /// "x11" or "offscreen".
    const std::string& kind() const { return kind_; }
    /// For a program that is to open its window here.
    Launch launch() const;

private:
    std::unique_ptr<Program> server_;
    std::string kind_;
    std::string name_;
};

/// The shipped client, in a process of its own with the frame probe. It counts the frames that it shows and
/// takes taps; its processor time and memory are read from the system. Failures are thrown.
class ShippedClient {
public:
    /// `watched` is "X Y R G B" for the probe, or empty.
    ShippedClient(const Display& display, const std::string& watched, std::vector<std::string> arguments);
    ShippedClient(const ShippedClient&) = delete;
    ShippedClient& operator=(const ShippedClient&) = delete;
    ~ShippedClient();

    /// In the window's points, from the top left.
    void tap(int x, int y);
    void turnWheel(int x, int y, float notches);
    int frames() const;
    /// From the start of the process to the frame with the watched colour; waits for it.
    double millisecondsToReady(double patienceSeconds);
    /// Waits until no frame has come for `stillSeconds`. False when that has not happened within `patience`.
    bool settle(double stillSeconds, double patienceSeconds);
    /// Of all its threads so far.
    double processorMilliseconds() const;
    double peakKilobytes() const;
    double privateKilobytes() const;

private:
    struct Seen;

    std::unique_ptr<Seen> seen_;
    std::unique_ptr<Program> program_;
};

/// Of a process, from /proc/ID/status or smaps_rollup: "VmHWM:", "Pss_Anon:".
double kilobytesOf(pid_t process, const std::string& file, const std::string& field);

} // namespace bench
